/*
 * Checks how nested UiGroup components combine along a chain of three objects: root and middle
 * each carry a group, leaf carries an image and a button. The tests change the groups, then read
 * the static Effective queries, the image's alpha and the button's state. No frame runs in
 * between, so a setter's effect has to show in the very next query.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiGroup.h"

namespace Platform::Testing {
namespace {

class UiGroupNesting : public UiFixture {
protected:
    UiGroupNesting() {
        outer = &root.AddComponent<UiGroup>();
        inner = &middle.AddComponent<UiGroup>();
        image = &leaf.AddComponent<Image>();
        button = &leaf.AddComponent<Button>();
    }
    // Members are initialised in this order, before the constructor body, so each parent exists
    // when its child is created.
    SceneObject& root = SceneObject::Create("root");
    SceneObject& middle = SceneObject::Create("middle", &root.Tf());
    SceneObject& leaf = SceneObject::Create("leaf", &middle.Tf());
    UiGroup* outer;
    UiGroup* inner;
    Image* image;
    Button* button;
};

TEST_F(UiGroupNesting, AlphaMultipliesDownTheHierarchy) {
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.4f);
    image->SetColor({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(UiGroup::EffectiveAlpha(leaf), 0.2f);
    EXPECT_FLOAT_EQ(UiGroup::EffectiveAlpha(middle), 0.2f);
    EXPECT_FLOAT_EQ(UiGroup::EffectiveAlpha(root), 0.5f);
    // The image's own colour alpha joins in: 0.5 × 0.4 × 0.5 = 0.1.
    EXPECT_FLOAT_EQ(image->EffectiveAlpha(), 0.1f);
    outer->SetAlpha(3);  // clamped
    EXPECT_FLOAT_EQ(UiGroup::EffectiveAlpha(leaf), 0.4f);
}

TEST_F(UiGroupNesting, InteractableIsTheAndOfEveryGroupAbove) {
    EXPECT_TRUE(button->IsInteractable());
    outer->SetInteractable(false);
    EXPECT_FALSE(UiGroup::EffectiveInteractable(leaf));
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->State(), SelectableState::Disabled);
    outer->SetInteractable(true);
    // Blocking and interactability are separate flags, and a group has no say over the objects
    // above it: root still blocks.
    inner->SetBlocksRaycasts(false);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_FALSE(UiGroup::EffectiveBlocksRaycasts(leaf));
    EXPECT_TRUE(UiGroup::EffectiveBlocksRaycasts(root));
}

TEST_F(UiGroupNesting, AGroupIgnoringItsParentsStopsTheChain) {
    outer->SetAlpha(0.1f);
    outer->SetInteractable(false);
    inner->SetIgnoreParentGroups(true);
    inner->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(UiGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(button->IsInteractable());
    // A disabled group counts for nothing, its stop included.
    inner->SetEnabled(false);
    EXPECT_FLOAT_EQ(UiGroup::EffectiveAlpha(leaf), 0.1f);
    EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace Platform::Testing
