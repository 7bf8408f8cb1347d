#pragma once
// The tweakables: chosen fields of live components that a tester reads and changes from the
// developer panel's tweakables tab. A component whose fields carry the Tweakable mark (see
// platform/fields/HasFields.h and devtools/Tweakable.h) registers itself on its first frame and
// unregisters when destroyed (Register and Unregister below); the manager gives each marked field a row
// under `UIContainer`, shows the field's value every frame while the container is shown, and
// writes the row's input into the field when its apply button is pressed.
#include <deque>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/fields/HasFields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Template.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class ICoreGame;
class TweakableDisplayer;

class TweakableManager : public Platform::Component {
public:
    // A marked field as the list shows it.
    struct CustomFieldInfo {
        Platform::FieldInfo fieldInfo;
        std::string declaringTypeStr;  // the first 10 characters of the declaring type's full name
        std::string fieldTypeStr;      // "enum" or the name of the value type
    };

    // Authored: the rows' parent (the tweakables tab's list) and the row template.
    Platform::Ref<Platform::SceneObject> UIContainer;
    Platform::Template rowTemplate;

    // The one manager of the process; null when there is none.
    static TweakableManager* inst() { return _inst.Get(); }
    static const std::map<std::type_index, std::string>& typesDict();

    // What a component with tweakables calls on its first frame and when it is destroyed: the
    // shared manager's AddBehaviour and RemoveBehaviour, nothing when there is no manager.
    static void Register(Platform::Component& component) {
        if (TweakableManager* m = inst()) m->AddBehaviour(component);
    }
    static void Unregister(Platform::Component& component) {
        if (TweakableManager* m = inst()) m->RemoveBehaviour(component);
    }

    void Init(ICoreGame& manager);
    // Lists the component's marked fields, one row each.
    void AddBehaviour(Platform::Component& component);
    // Frees the component's rows; nothing for a component that is not registered.
    void RemoveBehaviour(Platform::Component& component);
    // The fields of `component` with the Tweakable mark, in declaration order.
    static std::vector<Platform::FieldInfo> GetFields(const Platform::HasFields& component,
                                                      Platform::FieldSelection flags = Platform::FieldSelection::All);
    // Writes the parsed `text` into the field; the parse error (std::invalid_argument or
    // std::out_of_range) goes to the caller and the field keeps its value.
    static void ChangeFieldValue(const Platform::FieldInfo& field, Platform::Component& component, const std::string& text);

    // What the list holds, for the tab and for tests.
    bool IsRegistered(const Platform::Component& component) const;
    std::vector<TweakableDisplayer*> RowsOf(const Platform::Component& component) const;
    size_t PoolSize() const { return _uiPool.size(); }
    size_t RowsMade() const { return _rowsMade; }
    // Writes every row's title and value now (done after each frame while the container shows).
    void Refresh();

    static constexpr const char* kMsgNotTweakable = " cannot be set as tweakable";

protected:
    void OnCreate() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    struct Row {
        CustomFieldInfo field;
        Platform::Ref<TweakableDisplayer> row;
    };
    struct Registered {
        Platform::Ref<Platform::Component> component;
        std::vector<Row> rows;
    };

    void ReleaseRows(Registered& entry);
    Registered* Find(const Platform::Component& component);
    const Registered* Find(const Platform::Component& component) const;
    TweakableDisplayer* MakeRow();
    void Connect(TweakableDisplayer& row, const CustomFieldInfo& field, Platform::Component& component);

    static inline Platform::Ref<TweakableManager> _inst;
    ICoreGame* _game = nullptr;
    std::vector<Registered> _fieldDisplayerDict;  // in registration order
    std::deque<Platform::Ref<TweakableDisplayer>> _uiPool;
    size_t _rowsMade = 0;
};

}  // namespace Core
