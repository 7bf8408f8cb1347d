/*
 * Lets marked component fields be read and changed through rows of UI controls. AddBehaviour takes
 * a component's marked fields, gives each supported one a row from a shared pool, fills in its
 * value and connects the buttons. Plus and minus change only the text in the row; apply parses
 * that text and writes it to the field. While the container is visible, each late frame refreshes
 * titles and current values, and takes back the rows of destroyed components. RemoveBehaviour
 * returns rows to the pool at once.
 */
#include "devtools/TweakableManager.h"

#include <stdexcept>

#include "devtools/Tweakable.h"
#include "devtools/TweakableDisplayer.h"
#include "devtools/TweakableRowAuthoring.h"
#include "devtools/TweakableValues.h"
#include "platform/log/Log.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace Core {
namespace {

using Platform::Component;
using Platform::FieldInfo;

constexpr size_t kShownCharacters = 10;

// Counts decoded characters, not bytes, so a multi-byte character is never cut in half. With a
// count of 10, "PlayerCharacter" becomes "PlayerChar".
std::string FirstCharacters(std::string_view text, size_t count) {
    const std::u32string points = Platform::Utf8Decode(text);
    if (points.size() <= count) return std::string(text);
    std::string out;
    for (size_t i = 0; i < count; ++i) Platform::Utf8Append(out, points[i]);
    return out;
}

std::string Title(const Component& component, const TweakableManager::CustomFieldInfo& field) {
    return "<color=#7a0000>(" + FirstCharacters(component.Object().Name(), kShownCharacters) + ")</color>\n" +
           field.declaringTypeStr + ".<color=#ff00ff>" + field.fieldInfo.Name() + "</color>";
}

// Null when the component does not derive from HasFields; such a component gets no rows, so
// ValueText is not reached for it from here.
const Platform::HasFields* FieldsOwner(const Component& component) {
    return dynamic_cast<const Platform::HasFields*>(&component);
}

std::string ValueText(const FieldInfo& field, const Component& component) {
    return TweakableValues::ToText(field, field.GetValue(FieldsOwner(component)));
}

}  // namespace

const std::map<std::type_index, std::string>& TweakableManager::typesDict() { return TweakableValues::TypesDict(); }

// The first instance created keeps the shared reference; a later one destroys its whole object,
// not just this component.
void TweakableManager::OnCreate() {
    if (TweakableManager* first = _inst.Get(); first && first != this) {
        Platform::Destroy(Object());
        return;
    }
    _inst = this;
}

void TweakableManager::OnDestroyed() {
    // A duplicate being destroyed must not clear the reference to the first instance.
    if (_inst.Get() == this) _inst.Reset();
}

void TweakableManager::Init(ICoreGame& manager) { _game = &manager; }

// Connect dereferences the Tweakable mark without a test and relies on this filter having kept
// only marked fields.
std::vector<FieldInfo> TweakableManager::GetFields(const Platform::HasFields& component, Platform::FieldSelection flags) {
    std::vector<FieldInfo> marked;
    for (FieldInfo& f : Platform::FieldsOf(component, flags))
        if (f.Mark<Tweakable>()) marked.push_back(std::move(f));
    return marked;
}

void TweakableManager::ChangeFieldValue(const FieldInfo& field, Component& component, const std::string& text) {
    // A scene-object reference is shown for reading only.
    if (TweakableValues::FieldTypeStr(field) == "gameObject") return;
    const std::any value = TweakableValues::Parse(field, text);
    field.SetValue(dynamic_cast<Platform::HasFields*>(&component), value);
}

// With no container set, the row is created without a parent. The row's object is returned as
// instantiated; AddBehaviour hides it before pooling it.
TweakableDisplayer* TweakableManager::MakeRow() {
    Platform::Transform* parent = UIContainer.Get() ? &UIContainer->Tf() : nullptr;
    Platform::SceneObject& made = Platform::Instantiate(rowTemplate.IsSet() ? rowTemplate : TweakableRow::Template(), parent);
    TweakableDisplayer* row = made.Get<TweakableDisplayer>();
    if (!row)
        throw std::logic_error("[TweakableManager] the row template " + rowTemplate.Name() + " holds no TweakableDisplayer");
    ++_rowsMade;
    return row;
}

void TweakableManager::AddBehaviour(Component& component) {
    // Registering twice would give the component a second set of rows, so a repeated call does
    // nothing.
    if (Find(component)) return;
    const Platform::HasFields* owner = FieldsOwner(component);
    const std::vector<FieldInfo> fields = owner ? GetFields(*owner) : std::vector<FieldInfo>{};

    // Rows whose objects went with their scene are no use any more.
    std::erase_if(_uiPool, [](const Platform::Ref<TweakableDisplayer>& r) { return !r.Get(); });
    // Filling the pool up front means the loop below can take the front row without testing for an
    // empty pool. With three marked fields and one pooled row, two are made.
    while (_uiPool.size() < fields.size()) {
        TweakableDisplayer* row = MakeRow();
        row->Object().SetActive(false);
        _uiPool.emplace_back(row);
    }

    Registered entry{Platform::Ref<Component>(&component), {}};
    for (const FieldInfo& field : fields) {
        const std::string typeStr = TweakableValues::FieldTypeStr(field);
        // An unsupported type is logged and skipped before a row is taken, so its spare row stays
        // hidden in the pool.
        if (typeStr.empty()) {
            Platform::Log::Error("type " + field.ValueTypeName() + kMsgNotTweakable);
            continue;
        }
        TweakableDisplayer* row = _uiPool.front().Get();
        _uiPool.pop_front();
        row->Object().SetActive(true);
        CustomFieldInfo info{field, FirstCharacters(field.DeclaringType(), kShownCharacters), typeStr};

        // Enumerations are tested first, whatever their type text is. In each branch the input is
        // chosen, and any options filled, before SetInputValue below, which depends on both.
        if (const Platform::EnumMembers* members = field.Enumeration()) {
            row->ChooseInput(EnumTweakableInputType::dropDown, false);
            row->SetUpDropdown(members->names);
        } else if (typeStr == "bool") {
            row->ChooseInput(EnumTweakableInputType::toggleButton, false);
        } else {
            row->ChooseInput(EnumTweakableInputType::inputField, typeStr == "int" || typeStr == "float");
        }
        // An empty reference or text reads as an empty text: the row stays usable.
        row->SetInputValue(ValueText(field, component));
        // Has to come before the next line, which moves `info` away.
        Connect(*row, info, component);
        entry.rows.push_back({std::move(info), Platform::Ref<TweakableDisplayer>(row)});
    }
    // A component with no marked fields is still recorded, with no rows, so IsRegistered is true
    // for it.
    _fieldDisplayerDict.push_back(std::move(entry));
}

// The handlers outlive this call, so they capture references and copies instead of the parameters.
// Each looks its targets up again on click and does nothing if the row, or for apply the
// component, is gone.
void TweakableManager::Connect(TweakableDisplayer& row, const CustomFieldInfo& info, Component& component) {
    const Platform::Ref<Component> target(&component);
    const Platform::Ref<TweakableDisplayer> self(&row);
    const FieldInfo field = info.fieldInfo;
    if (Platform::Button* apply = row.applyButton.Get())
        apply->OnClick().AddListener([target, self, field] {
            Component* c = target.Get();
            TweakableDisplayer* r = self.Get();
            if (c && r) ChangeFieldValue(field, *c, r->GetInputValue());
        });
    // Only numbers have steps; other types keep just the apply button. The test matches the one
    // that shows plus and minus in AddBehaviour.
    if (info.fieldTypeStr != "int" && info.fieldTypeStr != "float") return;
    const Tweakable mark = *field.Mark<Tweakable>();
    const bool isInt = info.fieldTypeStr == "int";
    // The step starts from the text in the box, so several clicks add up before apply. With a mark
    // of 2.5, plus adds 2.5 to a float and 2 to an int.
    auto step = [self, isInt, mark](int sign) {
        TweakableDisplayer* r = self.Get();
        if (!r) return;
        r->SetInputValue(isInt ? TweakableValues::StepInt(r->GetInputValue(), sign * mark.intDelta)
                               : TweakableValues::StepFloat(r->GetInputValue(), static_cast<float>(sign) * mark.floatDelta));
    };
    if (Platform::Button* plus = row.addButton.Get()) plus->OnClick().AddListener([step] { step(1); });
    if (Platform::Button* minus = row.substractButton.Get()) minus->OnClick().AddListener([step] { step(-1); });
}

void TweakableManager::RemoveBehaviour(Component& component) {
    for (auto it = _fieldDisplayerDict.begin(); it != _fieldDisplayerDict.end(); ++it) {
        if (it->component.Get() != &component) continue;
        ReleaseRows(*it);
        // Erasing invalidates `it`, so the loop must end here; a component has at most one entry
        // anyway.
        _fieldDisplayerDict.erase(it);
        return;
    }
}

// Handlers are removed before a row goes back to the pool, so its next field starts with none.
// Rows already destroyed are dropped instead of pooled.
void TweakableManager::ReleaseRows(Registered& entry) {
    for (Row& r : entry.rows) {
        if (TweakableDisplayer* row = r.row.Get()) {
            row->ClearValues();
            row->Object().SetActive(false);
            _uiPool.push_back(r.row);
        }
    }
    entry.rows.clear();
}

TweakableManager::Registered* TweakableManager::Find(const Component& component) {
    for (Registered& r : _fieldDisplayerDict)
        if (r.component.Get() == &component) return &r;
    return nullptr;
}

const TweakableManager::Registered* TweakableManager::Find(const Component& component) const {
    for (const Registered& r : _fieldDisplayerDict)
        if (r.component.Get() == &component) return &r;
    return nullptr;
}

bool TweakableManager::IsRegistered(const Component& component) const { return Find(component) != nullptr; }

std::vector<TweakableDisplayer*> TweakableManager::RowsOf(const Component& component) const {
    std::vector<TweakableDisplayer*> rows;
    if (const Registered* r = Find(component))
        for (const Row& row : r->rows)
            if (TweakableDisplayer* d = row.row.Get()) rows.push_back(d);
    return rows;
}

void TweakableManager::OnLateFrame() {
    // The container counts as hidden when any of its parents is hidden. Entries of destroyed
    // components then wait until it shows again.
    if (const Platform::SceneObject* container = UIContainer.Get(); container && container->IsActiveInHierarchy()) Refresh();
}

void TweakableManager::Refresh() {
    // A component destroyed without unregistering gives its rows back here.
    std::erase_if(_fieldDisplayerDict, [this](Registered& entry) {
        // The reference no longer resolves once its component is destroyed, which marks the entry
        // for removal.
        if (entry.component.Get()) return false;
        ReleaseRows(entry);
        return true;
    });
    for (const Registered& entry : _fieldDisplayerDict) {
        // Not null here, because the pass above has just removed the entries whose component is
        // gone.
        const Component* component = entry.component.Get();
        for (const Row& r : entry.rows) {
            TweakableDisplayer* row = r.row.Get();
            if (!row) continue;
            if (Platform::Text* title = row->descripion.Get()) title->SetText(Title(*component, r.field));
            if (Platform::TextField* input = row->inputField.Get())
                if (Platform::Text* placeholder = input->Placeholder()) placeholder->SetText(r.field.fieldTypeStr);
            // Only the current value is rewritten; the input is left alone, so a value being typed
            // survives the refresh.
            if (Platform::Text* value = row->currentValue.Get()) value->SetText(ValueText(r.field.fieldInfo, *component));
        }
    }
}

}  // namespace Core
