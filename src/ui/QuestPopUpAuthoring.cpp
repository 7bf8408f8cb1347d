/*
 * Builds the quest banner's scene objects and its validation timeline, then connects both to the
 * uiPopUpQuestTop component. The clip scales the check box and its mark directly, through object
 * paths, while the bar and the box colour follow a named progress track that BindProgress ties to
 * a function. That function looks up the current quest each time it runs, so nothing of the quest
 * is stored here. The paths in the clip must match the child names given in BuildQuestPopUpTop, or
 * the scale tracks lose their objects.
 */
#include "ui/QuestPopUpAuthoring.h"

#include <memory>
#include <string>

#include "data/CoreData.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/graphics/SpriteArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "progression/QuestManager.h"
#include "ui/UiAuthoring.h"
#include "ui/uiPopUpQuestTop.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

using namespace Platform;
using namespace UiAuthoring;

constexpr float kWidth = 1000;
constexpr float kHeight = 210;
constexpr float kValidateSecs = 0.6f;
constexpr float kFillSecs = 0.45f;
constexpr const char* kProgress = "validation.progress";
constexpr Color kBarBack{0.05f, 0.1f, 0.18f, 1};

// The bar fills up again from empty while the check mark pops in larger than its size and
// settles; the box gives a small beat and turns to the good colour when the quest is done.
std::shared_ptr<const AnimationClip> ValidateClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "QuestValidates";
    clip->length = kValidateSecs;
    // The bar is full at 0.45 s, before the scales settle at 0.6 s.
    clip->tracks.push_back({kProgress, FloatCurve::EaseInOut(0, 0, kFillSecs, 1)});
    // The mark is a child of the box, so the two scales multiply: at 0.3 s it stands at 1.3 * 1.15
    // = 1.495 times its size. Both curves end at 1, which leaves the pieces at their authored
    // size.
    const FloatCurve grow{{0, 0, 0, 0}, {0.3f, 1.3f, 0, 0}, {kValidateSecs, 1, 0, 0}};
    const FloatCurve beat{{0, 1, 0, 0}, {0.3f, 1.15f, 0, 0}, {kValidateSecs, 1, 0, 0}};
    for (const char* axis : {"x", "y"}) {
        clip->tracks.push_back({std::string("CheckBox/Check:localScale.") + axis, grow});
        clip->tracks.push_back({std::string("CheckBox:localScale.") + axis, beat});
    }
    return clip;
}

// Null when the game, its quest manager or a current quest is absent; the caller then leaves the
// banner as it is.
const Quest* CurrentQuest() {
    ICoreGame* game = ICoreGame::Instance();
    QuestManager* quests = game ? game->QuestManager.Get() : nullptr;
    return quests ? quests->QuestCurrent() : nullptr;
}

// The banner shows the current quest: the validation brings its bar to the quest's share.
void BindProgress(TimelinePlayer& player, uiPopUpQuestTop& banner) {
    const Ref<uiPopUpQuestTop> target(&banner);
    player.Bindings().Bind(kProgress, [target](float v) {
        uiPopUpQuestTop* b = target.Get();
        const Quest* quest = CurrentQuest();
        if (!b || !quest) return;
        // With 3 of 5 reached the share is 0.6, and at v = 0.5 the bar shows 0.3. An objective of
        // 0 or less counts as a full bar, which also avoids a division by zero.
        const float share =
            quest->xObjective > 0 ? static_cast<float>(quest->xCurrent) / static_cast<float>(quest->xObjective) : 1.0f;
        if (Image* fill = b->ImgBarFG.Get()) fill->SetFillAmount(share * v);
        ICoreGame* game = ICoreGame::Instance();
        // The registry's colour wins; kGo stands in while there is no game or no CoreData.
        const Color good = game && game->CoreData ? game->CoreData->colorGood : kGo;
        if (Image* box = b->ImgToValidate.Get())
            box->SetColor(quest->IsCompleted() ? Color::Lerp(b->ColGrey, good, v) : b->ColGrey);
    });
}

}  // namespace

uiPopUpQuestTop& BuildQuestPopUpTop(SceneObject& canvasRoot) {
    SceneObject& root = Node(canvasRoot, "QuestPopUpTop", {{0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}});
    // Hangs by its top edge, so that its local Y is where that edge is.
    root.Get<UiRect>()->SetPivot({0.5f, 1});
    Box(root, kShade, true);

    uiPopUpQuestTop& banner = root.AddComponent<uiPopUpQuestTop>();
    banner.HeightPopUp = kHeight;
    banner.MarginTop = 30;
    banner.TxtChallengeN =
        Label(Node(root, "Challenge", {{0, 1}, {36, -22}, {760, 100}}), "", 42, Color::White(), UiAlignment::UpperLeft);
    banner.TxtChallengeDesc = Label(Node(root, "Desc", {{0, 1}, {36, -22}, {760, 100}}), "", 30);

    // The bar ends at 36 + 600 = 636, which leaves a gap of 20 before the count at 656.
    SceneObject& bar = Node(root, "Bar", {{0, 0}, {36, 34}, {600, 44}});
    Box(bar, kBarBack);
    Image& fill = Box(Stretched(bar, "Fill"), kFill);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    banner.ImgBarFG = fill;
    banner.TxtBar = Label(Node(root, "Count", {{0, 0}, {656, 34}, {170, 44}}), "", 38, Color::White(), UiAlignment::MiddleLeft);

    SceneObject& box = Node(root, "CheckBox", {{1, 0.5f}, {-40, 0}, {130, 130}});
    // Starts in the same grey that BindProgress uses for an uncompleted quest, so the first
    // animated frame brings no colour jump.
    Image& ring = Box(box, banner.ColGrey);
    ring.SetSprite(std::string(SpriteArt::kRing));
    banner.ImgToValidate = ring;
    Image& check = Box(Node(box, "Check", {{0.5f, 0.5f}, {0, 0}, {84, 84}}), kGo);
    check.SetSprite(std::string(SpriteArt::kCircle));
    banner.ImgValidated = check;

    TimelinePlayer& validates = root.AddComponent<TimelinePlayer>();
    validates.timeline = ValidateClip();
    BindProgress(validates, banner);
    banner.AnimValidates = validates;

    // Comes after the pivot, height and margin have been set; with the pivot on the top edge, this
    // Y places that edge.
    root.Tf().SetLocalPosition({0, banner.YOutsideTop(), 0});
    root.SetActive(false);
    return banner;
}

}  // namespace Core
