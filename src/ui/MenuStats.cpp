/*
 * Fills the statistics list from the gamestat registry and refreshes its lines on each opening.
 * Init sets the headings, creates the lines of both sections, then slots the fixed pieces between
 * them by sibling index. Show runs Init if needed, activates the menu and has every line set
 * itself up from its linked gamestat; the two line vectors carry Init's result over to it.
 */
#include "ui/MenuStats.h"

#include <string>

#include "data/InfoText.h"
#include "platform/log/Log.h"
#include "platform/ui/UiRect.h"

namespace Core {

namespace {

void SetLocalized(const Platform::Ref<Platform::Text>& txt, EnumTextType type) {
    if (Platform::Text* t = txt.Get()) t->SetText(InfoText::GetTextLocalizedFrom(type));
}

void Place(const Platform::Ref<Platform::SceneObject>& piece, Platform::Transform& parent, int index) {
    if (Platform::SceneObject* o = piece.Get()) {
        o->Tf().SetParent(&parent, false);
        o->Tf().SetSiblingIndex(index);
    }
}

}  // namespace

void MenuStats::Init() {
    SetLocalized(txtTitle, EnumTextType::MenuStats_Title);
    SetLocalized(txtBest, EnumTextType::MenuStats_Best);
    SetLocalized(txtAllTimes, EnumTextType::MenuStats_AllTimes);

    // Set before the container check, so that a menu without a container logs its error on the
    // first Show and later opens without lines, instead of running Init again every time.
    _isBuilt = true;
    Platform::LayoutGroup* list = container.Get();
    if (!list) {
        Platform::Log::Error("[MenuStats] Init without a container for the lines at " + Path());
        return;
    }
    Platform::Transform& lines = list->Tf();
    // Out of the list while the lines are added, so that the lines of each section follow each other.
    for (const auto* piece : {&tsfmTxtBest, &tsfmSpacing1, &tsfmHorizSeparator, &tsfmSpacing2, &tsfmTxtAllTimes})
        if (Platform::SceneObject* o = piece->Get()) o->Tf().SetParent(&Tf(), false);

    const std::vector<InfoGamestat*> all = InfoGamestat::GetAllGamestats();
    // The section's flag comes in as a pointer to member, so one loop serves both; a gamestat with
    // both flags set gets a line in each section.
    auto addLines = [&](bool InfoGamestat::*flag, std::vector<Platform::Ref<UIGamestat>>& into) {
        for (InfoGamestat* stat : all) {
            // The registries' placeholder entries are no statistic.
            if (!stat || stat->Type.IsNone() || !(stat->*flag)) continue;
            UIGamestat* line = BaseUIElement::Create<UIGamestat>(prefabUIGamestatOneInfo, lines);
            if (!line) {
                Platform::Log::Error("[MenuStats] the line template " + prefabUIGamestatOneInfo.Name() + " holds no UIGamestat");
                return;
            }
            line->GamestatLinked = stat;
            into.push_back(line);
        }
    };
    addLines(&InfoGamestat::isShowStatMenu_BestSection, allUIGameStatBest);
    addLines(&InfoGamestat::isShowStatMenu_TotalSection, allUIGameStatTotal);

    const int nbBest = static_cast<int>(allUIGameStatBest.size());
    Place(tsfmTxtBest, lines, 0);
    Place(tsfmSpacing1, lines, nbBest + 1);
    Place(tsfmHorizSeparator, lines, nbBest + 2);
    Place(tsfmSpacing2, lines, nbBest + 3);
    Place(tsfmTxtAllTimes, lines, nbBest + 4);

    // For 2 + 3 lines the height is 300 + 5 * 50 = 550.
    const int nbLines = nbBest + static_cast<int>(allUIGameStatTotal.size());
    if (Platform::UiRect* rect = lines.Object().Get<Platform::UiRect>())
        rect->SetSizeDelta({0, baseHeight + static_cast<float>(nbLines) * kLineHeight});
}

void MenuStats::Show() {
    if (!_isBuilt) Init();
    Object().SetActive(true);
    for (const Platform::Ref<UIGamestat>& line : allUIGameStatBest)
        if (UIGamestat* l = line.Get(); l && l->GamestatLinked)
            l->SetupOneValue(*l->GamestatLinked, EnumGameStatOneValueType::Best);
    for (const Platform::Ref<UIGamestat>& line : allUIGameStatTotal)
        if (UIGamestat* l = line.Get(); l && l->GamestatLinked)
            l->SetupOneValue(*l->GamestatLinked, EnumGameStatOneValueType::Cumulated);
}

void MenuStats::Hide() { Object().SetActive(false); }

}  // namespace Core
