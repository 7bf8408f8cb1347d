/*
 * Exercises sprites built from several pieces: tinting and fading them, hiding and showing them,
 * sliding them with the camera, and copying a sprite's sorting to another renderer. Colour and
 * visibility both work from a remembered state, so the order of saving, changing and restoring is
 * what most of those tests vary. The sliding tests add a camera to the loaded scene, save the
 * sprite's origin and then update it by hand.
 */
#include "platform/graphics/MeshRenderer.h"
#include "platform/render/Camera.h"
#include "presentation/OrderForRenderer.h"
#include "presentation/ParalaxSprite.h"
#include "presentation/SpriteFixture.h"

namespace Core::Testing {
namespace {

using Platform::Color;
using Platform::LogSeverity;
using Platform::SceneObject;
using Platform::Vec3;

using Sprites = SpriteFixture;

// Alpha is applied to the remembered colours, not to the current ones. The front gives 0.5 * 0.5 =
// 0.25 after both calls; building on the current colour would give 0.125 after the second.
TEST_F(Sprites, SetAlphaScalesTheFirstColoursEveryTime) {
    BaseSprite& sprite = MakeSprite();
    sprite.SetAlpha(0.5f);
    sprite.SetAlpha(0.5f);
    EXPECT_EQ(sprite.allSpriteRendererFront[0]->GetColor(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(sprite.allSpriteRendererBack[0]->GetColor(), (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(sprite.allText[0]->GetColor(), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(sprite.allParticleSystem[0]->startColor, Color::White()) << "particles keep their colours";
}

TEST_F(Sprites, ResetGivesTheFirstColoursBackAndColoursCanBeSavedAgain) {
    BaseSprite& sprite = MakeSprite();
    sprite.SaveInitialColors();
    sprite.SetColor({1, 1, 0, 1});
    EXPECT_EQ(sprite.allText[0]->GetColor(), (Color{1, 1, 0, 1}));
    sprite.ResetColors();
    EXPECT_EQ(sprite.allSpriteRendererBack[0]->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(sprite.allText[0]->GetColor(), (Color{1, 1, 0, 1})) << "ResetColors leaves the texts";
    sprite.Reset();
    EXPECT_EQ(sprite.allText[0]->GetColor(), (Color{0, 0, 1, 1}));

    // The true flag makes the new colour the remembered one. The front's alpha is then 1 * 0.5 =
    // 0.5, instead of being scaled from its old 0.5.
    sprite.SetColor({0.2f, 0.2f, 0.2f, 1}, true);
    sprite.SetAlpha(0.5f);
    EXPECT_EQ(sprite.allSpriteRendererFront[0]->GetColor(), (Color{0.2f, 0.2f, 0.2f, 0.5f}));
}

TEST_F(Sprites, FadeInRisesFromZeroToFullAlpha) {
    BaseSprite& sprite = MakeSprite();
    sprite.FadeIn(0.5f);
    // Alpha drops to zero within the call, before any frame runs, so the sprite does not flash at
    // full strength.
    EXPECT_EQ(sprite.allSpriteRendererBack[0]->GetColor().a, 0.0f);
    engine.RunFrames(40);
    EXPECT_EQ(sprite.allSpriteRendererBack[0]->GetColor().a, 1.0f);
    // Full alpha means the piece's own first alpha, so the half-transparent front ends at 0.5.
    EXPECT_EQ(sprite.allSpriteRendererFront[0]->GetColor().a, 0.5f);
}

TEST_F(Sprites, HideThenShowKeepsAnInactivePieceInactive) {
    BaseSprite& sprite = MakeSprite();
    SceneObject& back = sprite.allSpriteRendererBack[0]->Object();
    back.SetActive(false);
    // The true flag saves which pieces were active, and Show goes by that record.
    EXPECT_TRUE(sprite.Hide(true));
    EXPECT_FALSE(sprite.IsVisible());
    EXPECT_FALSE(sprite.allSpriteRendererFront[0]->Object().IsActiveSelf());
    EXPECT_FALSE(sprite.allText[0]->Object().IsActiveSelf());
    // A repeated Hide must leave the saved record alone. Saving again now would note every piece
    // as inactive, and Show would bring nothing back.
    EXPECT_FALSE(sprite.Hide(true)) << "already hidden";
    EXPECT_TRUE(sprite.Show());
    EXPECT_TRUE(sprite.IsVisible());
    EXPECT_TRUE(sprite.allSpriteRendererFront[0]->Object().IsActiveSelf());
    EXPECT_TRUE(sprite.allText[0]->Object().IsActiveSelf());
    EXPECT_FALSE(back.IsActiveSelf());
}

TEST_F(Sprites, ShowWithoutASavedVisibilityActivatesEveryPieceAndPlaysParticles) {
    BaseSprite& sprite = MakeSprite();
    Platform::ParticleSystem& sparks = *sprite.allParticleSystem[0];
    sprite.allSpriteRendererBack[0]->Object().SetActive(false);
    // With no record saved, Show has nothing to go by and switches on every piece, including the
    // back that was off before. The particles are stopped by Hide and have to be started again.
    EXPECT_TRUE(sprite.Hide(false));
    EXPECT_FALSE(sparks.IsEmitting());
    EXPECT_FALSE(sparks.Object().IsActiveSelf());
    EXPECT_TRUE(sprite.Show());
    EXPECT_TRUE(sprite.allSpriteRendererBack[0]->Object().IsActiveSelf());
    EXPECT_TRUE(sparks.Object().IsActiveSelf());
    EXPECT_TRUE(sparks.IsEmitting());
}

TEST_F(Sprites, ShowOnAVisibleSpriteAnswersFalseAndChangesNothing) {
    BaseSprite& sprite = MakeSprite();
    SceneObject& back = sprite.allSpriteRendererBack[0]->Object();
    back.SetActive(false);
    // Show returns early on a visible sprite; otherwise it would switch on the piece that was
    // turned off on purpose.
    EXPECT_FALSE(sprite.Show());
    EXPECT_FALSE(back.IsActiveSelf());
    EXPECT_TRUE(sprite.DoUpdate());
    sprite.Hide(false);
    EXPECT_FALSE(sprite.DoUpdate()) << "a hidden sprite does not update";
}

TEST_F(Sprites, ChangeSortLayerMovesEveryRendererButNotTheTexts) {
    BaseSprite& sprite = MakeSprite();
    sprite.ChangeSortLayer("Front");
    EXPECT_EQ(sprite.allSpriteRendererFront[0]->SortingLayerName(), "Front");
    EXPECT_EQ(sprite.allSpriteRendererBack[0]->SortingLayerName(), "Front");
    EXPECT_EQ(sprite.allText[0]->SortingLayerName(), "Default");
}

class Paralax : public SpriteFixture {
protected:
    Platform::Camera* camera = nullptr;
    void SetUp() override {
        // The scene must be loaded first, because the camera made here is handed to the game's
        // camera object.
        SpriteFixture::SetUp();
        SceneObject& holder = SceneObject::Create("Main Camera");
        holder.SetTag(Platform::Camera::kMainCameraTag);
        holder.Tf().SetPosition({0, 0, -10});
        camera = &holder.AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        game->camera->CamCurrent = camera;
    }
};

TEST_F(Paralax, InViewTheSpriteSlidesWithTheCamera) {
    ParalaxSprite& sprite = MakeSprite<ParalaxSprite>();
    sprite.speedReducerX = 0.5f;
    // The slide is measured from this saved origin, so it has to be saved before the first update.
    sprite.SaveParalaxOriginPos();
    ASSERT_TRUE(sprite.DoUpdate());
    const Vec3 view = camera->WorldToViewport({0, 0, 0});
    // With the origin in the middle of the view, view.x is 0.5, f is 1.5 * 0.5 = 0.75, and the
    // slide is 0.25 * 5 * 0.5 = 0.625.
    const float f = (view.x + 1) * 0.5f;
    EXPECT_FLOAT_EQ(sprite.fScreen, f);
    EXPECT_FLOAT_EQ(sprite.Position().x, (1 - f) * 5 * 0.5f);
    EXPECT_FLOAT_EQ(sprite.Tf().Position().x, sprite.posParalax.x);
}

TEST_F(Paralax, FarOutsideTheViewTheSpriteKeepsItsPosition) {
    ParalaxSprite& sprite = MakeSprite<ParalaxSprite>();
    sprite.Tf().SetPosition({500, 1, 0});
    sprite.SaveParalaxOriginPos();
    // The update still answers true out of view; only the move is skipped. Under a perspective
    // camera, in the next test, it answers false.
    EXPECT_TRUE(sprite.DoUpdate());
    EXPECT_GT(sprite.fScreen, sprite.maxScreenX);
    EXPECT_EQ(sprite.Tf().Position(), Vec3(500, 1, 0));
}

TEST_F(Paralax, APerspectiveCameraMovesNothing) {
    camera->SetOrthographic(false);
    ParalaxSprite& sprite = MakeSprite<ParalaxSprite>();
    sprite.SaveParalaxOriginPos();
    EXPECT_FALSE(sprite.DoUpdate());
    EXPECT_EQ(sprite.Tf().Position(), Vec3(0, 0, 0));
}

TEST_F(Sprites, OrderForRendererCopiesLayerAndOrderOrNamesTheTypeItCannotServe) {
    SceneObject& spriteHolder = SceneObject::Create("Sprite");
    auto& source = spriteHolder.AddComponent<Platform::SpriteRenderer>();
    source.SetSortingLayerName("Front");
    source.SetSortingOrder(7);

    SceneObject& meshHolder = SceneObject::Create("Mesh");
    auto& mesh = meshHolder.AddComponent<Platform::MeshRenderer>();
    auto& copier = meshHolder.AddComponent<OrderForRenderer>();
    copier.spriteRenderOrder = &source;
    copier.rendererType = OrderForRenderer::EnumRendererType::MeshRenderer;

    SceneObject& sparksHolder = SceneObject::Create("Sparks");
    auto& sparks = sparksHolder.AddComponent<Platform::ParticleSystem>(uint64_t{3});
    auto& unserved = sparksHolder.AddComponent<OrderForRenderer>();
    unserved.spriteRenderOrder = &source;
    // This type has no copy to make, so the component logs an error naming it, and the particle
    // system keeps its default layer and order.
    unserved.rendererType = OrderForRenderer::EnumRendererType::None;

    // The copy happens during this frame, which is why the source and the type are set on both
    // components beforehand.
    engine.Step();
    EXPECT_EQ(mesh.SortingLayerName(), "Front");
    EXPECT_EQ(mesh.SortingOrder(), 7);
    EXPECT_EQ(sparks.SortingLayerName(), "Default");
    EXPECT_EQ(sparks.SortingOrder(), 0);
    EXPECT_TRUE(log->Contains("[OrderForRenderer] rendererType: None not supported", LogSeverity::Error));
}

}  // namespace
}  // namespace Core::Testing
