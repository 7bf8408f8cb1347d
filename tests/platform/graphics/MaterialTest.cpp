/*
 * Checks how materials are copied, compared and resolved for drawing. The fixture gives two
 * renderers one shared red material, so a test can change the copy owned by one renderer and look
 * for leaks into the shared material or the other renderer. The remaining tests build materials
 * directly and follow a value from its setter to what drawing would use: the stored value or its
 * default, the blend mode and the tinted colour. The last test pins down when two materials count
 * as looking the same, which is tracked apart from their ids and versions.
 */
#include <gtest/gtest.h>

#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class Materials : public EngineFixture {
protected:
    // Members are initialised in declaration order, so the material, the mesh and the objects have
    // to stand above the renderers that are built from them.
    std::shared_ptr<Material> shared = Material::Create(Material::kLit, {1, 0, 0, 1}, "Red");
    std::shared_ptr<Mesh> cube = MeshShapes::Cube();
    SceneObject& a = SceneObject::Create("A");
    SceneObject& b = SceneObject::Create("B");
    MeshRenderer& ra = a.AddComponent<MeshRenderer>(cube, shared);
    MeshRenderer& rb = b.AddComponent<MeshRenderer>(cube, shared);
};

// Asking for the instance is what creates it: the flag is false before the first call and true
// after it. Later calls have to return the same address, or edits made through a kept reference
// would go to a copy that is not drawn.
TEST_F(Materials, TheInstanceIsMadeOnceAndLeavesTheSharedMaterialAlone) {
    EXPECT_FALSE(ra.HasMaterialInstance());
    Material& own = ra.MaterialInstance();
    EXPECT_TRUE(ra.HasMaterialInstance());
    EXPECT_EQ(&ra.MaterialInstance(), &own);
    EXPECT_EQ(own.Name(), "Red (Instance)");
    EXPECT_NE(own.Id(), shared->Id());
    EXPECT_EQ(own.MainColor(), (Color{1, 0, 0, 1}));

    own.SetMainColor({0, 1, 0, 1});
    EXPECT_EQ(shared->MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(rb.SharedMaterial(), shared);
    // Once the instance exists it takes the shared material's place on this renderer, so
    // SharedMaterial() returns the copy, while the other renderer still holds the original
    // pointer.
    EXPECT_EQ(ra.SharedMaterial().get(), &own);

    // Giving a shared material back ends the instance; the next request copies the new one.
    auto blue = Material::Create(Material::kUnlit, {0, 0, 1, 1}, "Blue");
    // The reference taken above is not used after this call, because the instance it names has
    // just been given up. The copy requested below starts from blue and carries none of the green
    // edit.
    ra.SetSharedMaterial(blue);
    EXPECT_FALSE(ra.HasMaterialInstance());
    EXPECT_EQ(ra.MaterialInstance().MainColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(ra.MaterialInstance().Shader(), Material::kUnlit);
}

// The shared material stays null until an instance is requested. The request then makes a lit one
// from a default instead of failing, so callers need no null check before editing.
TEST_F(Materials, ARendererWithoutMaterialGetsADefaultInstanceOfItsKind) {
    MeshRenderer& bare = SceneObject::Create("Bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(bare.SharedMaterial(), nullptr);
    EXPECT_EQ(bare.MaterialInstance().Shader(), Material::kLit);
    EXPECT_EQ(bare.MaterialInstance().Name(), "Default (Instance)");
}

// An unset colour reads as white, an unset float as the fallback passed in, and an unset texture
// as null. HasColor is what separates an unset colour from one that was set to white.
TEST_F(Materials, ValuesReadBackWithDefaultsAndEditsBumpTheVersion) {
    Material m(Material::kGrass, "Grass");
    EXPECT_EQ(m.GetColor("_Tip"), Color::White());
    EXPECT_FALSE(m.HasColor("_Tip"));
    EXPECT_EQ(m.GetFloat("_Bend", 0.5f), 0.5f);
    EXPECT_EQ(m.GetTexture("_ShadowTex"), nullptr);
    const uint64_t v = m.Version();
    m.SetColor("_Tip", {0.5f, 1, 0, 1});
    m.SetFloat("_Bend", 2);
    auto tex = std::make_shared<Texture>("decal");
    m.SetTexture("_ShadowTex", tex);
    // The comparison spans the three setters together, so it shows that the version rose, not how
    // far or after which of them.
    EXPECT_GT(m.Version(), v);
    EXPECT_EQ(m.GetColor("_Tip"), (Color{0.5f, 1, 0, 1}));
    EXPECT_EQ(m.GetFloat("_Bend"), 2);
    EXPECT_EQ(m.GetTexture("_ShadowTex"), tex);
}

TEST_F(Materials, UnknownShadersAreReportedAndDrawnLit) {
    // The unknown name is replaced at construction, so Shader() already returns the lit kind, and
    // the error in the log names the shader that was asked for.
    Material m("glow", "Odd");
    EXPECT_EQ(m.Shader(), Material::kLit);
    EXPECT_TRUE(log->Contains("glow", LogSeverity::Error));
    for (std::string_view s :
         {Material::kLit, Material::kUnlit, Material::kGrass, Material::kSprite, Material::kParticle, Material::kUi})
        EXPECT_TRUE(Material::IsKnownShader(s)) << s;
}

// Auto is resolved from the shader and the alpha: lit at alpha 1 is opaque, lit at 0.5 is
// transparent, and sprites and particles blend even at alpha 1. An explicit mode wins over both,
// so lit at 0.5 set to Opaque stays opaque.
TEST_F(Materials, BlendFollowsTheShaderAndTheMainColourUnlessSet) {
    struct Case {
        std::string_view shader;
        float alpha;
        BlendMode set;
        BlendMode expected;
    };
    const Case cases[] = {
        {Material::kLit, 1, BlendMode::Auto, BlendMode::Opaque},
        {Material::kLit, 0.5f, BlendMode::Auto, BlendMode::Transparent},
        {Material::kSprite, 1, BlendMode::Auto, BlendMode::Transparent},
        {Material::kParticle, 1, BlendMode::Auto, BlendMode::Transparent},
        {Material::kLit, 0.5f, BlendMode::Opaque, BlendMode::Opaque},
        {Material::kUnlit, 1, BlendMode::Additive, BlendMode::Additive},
    };
    for (const Case& c : cases) {
        auto m = Material::Create(c.shader, {1, 1, 1, c.alpha});
        m->SetBlend(c.set);
        EXPECT_EQ(m->EffectiveBlend(), c.expected) << c.shader << " alpha " << c.alpha;
    }
}

// A tint fades what is drawn without touching the main colour: a faded opaque mesh blends.
TEST_F(Materials, TheTintColourMultipliesWhatIsDrawn) {
    auto m = Material::Create(Material::kLit, {0.5f, 1, 1, 1});
    EXPECT_EQ(m->DrawColor(), (Color{0.5f, 1, 1, 1}));
    EXPECT_EQ(m->EffectiveBlend(), BlendMode::Opaque);
    m->SetColor(Material::kTintColor, {1, 0.5f, 1, 0.25f});
    // The product is taken per channel: 0.5 × 1, 1 × 0.5, 1 × 1 and 1 × 0.25. The resulting alpha
    // of 0.25 turns the automatic blend transparent, although the main colour still has alpha 1.
    EXPECT_EQ(m->DrawColor(), (Color{0.5f, 0.5f, 1, 0.25f}));
    EXPECT_EQ(m->MainColor(), (Color{0.5f, 1, 1, 1}));
    EXPECT_EQ(m->EffectiveBlend(), BlendMode::Transparent);
}

// A renderer's own copy draws like its original, and batches with it, until it changes more than
// the main colour, which drivers pass per instance.
TEST_F(Materials, ACopyKeepsItsOriginalsLookUntilMoreThanTheMainColourChanges) {
    // The edits are lambdas without captures, which convert to a plain function pointer, so an
    // edit can reach nothing but the material passed to it.
    struct Edit {
        const char* what;
        void (*apply)(Material&);
        bool keepsLook;
    };
    const Edit edits[] = {
        {"main colour",
         [](Material& m) {
             m.SetMainColor({0, 0, 1, 1});
         },
         true},
        {"name", [](Material& m) { m.SetName("Other"); }, true},
        {"another colour",
         [](Material& m) {
             m.SetColor(Material::kTipColor, {0, 1, 0, 1});
         },
         false},
        {"a float", [](Material& m) { m.SetFloat(Material::kStripeWidth, 2); }, false},
        {"a texture", [](Material& m) { m.SetMainTexture(std::make_shared<Texture>("grass")); }, false},
        {"the shader", [](Material& m) { m.SetShader(Material::kUnlit); }, false},
        {"the blend", [](Material& m) { m.SetBlend(BlendMode::Additive); }, false},
        {"the sides", [](Material& m) { m.SetDoubleSided(true); }, false},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // Each edit gets a fresh copy, so an earlier edit that broke the look cannot hide the
        // effect of a later one.
        Material copy(*shared);
        EXPECT_NE(copy.Id(), shared->Id());
        // This has to hold before the edit. If the looks already differed, the rows that expect a
        // changed look would pass without the edit doing anything.
        ASSERT_EQ(copy.LookId(), shared->LookId());
        const uint64_t version = copy.Version();
        e.apply(copy);
        EXPECT_EQ(copy.LookId() == shared->LookId(), e.keepsLook);
        // Renaming is left out of the version check, so this test leaves open whether a new name
        // counts as an edit.
        if (e.what != std::string_view("name")) EXPECT_GT(copy.Version(), version);
    }
    // Two materials made apart never share a look, even with equal values.
    EXPECT_NE(Material::Create(Material::kLit, {1, 0, 0, 1})->LookId(), shared->LookId());
    // Assignment has to carry the look over just as copy construction does, even onto a material
    // that already had a look of its own.
    Material assigned;
    assigned = *shared;
    EXPECT_EQ(assigned.LookId(), shared->LookId());
}

}  // namespace
}  // namespace Platform::Testing
