/*
 * Renders small scenes offscreen and checks the picture by reading single pixels, along with the
 * renderer's batch and instance counts. Each test builds its objects with the GlScene helpers,
 * calls Render, and compares colours at points found either in screen pixels, counted from the
 * bottom-left, or by projecting a world position through the camera. Many tests change one setting
 * and render again, so later checks build on the state left by earlier ones. Colours are chosen so
 * that each object, or each way of going wrong, shows up as a different one.
 */
#include "platform/gl/GlFixture.h"

#include "platform/graphics/DecalProjector.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/graphics/SpriteArt.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Platform::Testing {
namespace {

// The middle of the 160 by 120 screen, pixel (80, 60), where the world origin lands with the
// fixture's starting camera.
constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

// Cubes made through this fixture share one mesh, which is what lets those with the same material
// fall into one batch.
class GlScene : public GlFixture {
protected:
    std::shared_ptr<Mesh> cube = MeshShapes::Cube();

    // The material may be null as long as one is set before rendering, as the lighting test does.
    MeshRenderer& AddCube(Vec3 at, std::shared_ptr<Material> m) {
        SceneObject& o = SceneObject::Create("Cube");
        o.Tf().SetPosition(at);
        return o.AddComponent<MeshRenderer>(cube, std::move(m));
    }
    // The direction is the way the light travels: {0, 0, 1} goes away from the camera and strikes
    // the faces turned towards it.
    Light& AddSun(Vec3 direction, float intensity = 1) {
        SceneObject& o = SceneObject::Create("Sun");
        o.Tf().SetForward(direction);
        return o.AddComponent<Light>(LightType::Directional, Color::White(), intensity);
    }
    Canvas& AddCanvas() {
        Canvas& c = SceneObject::Create("Canvas").AddComponent<Canvas>();
        // Keeps one canvas unit equal to one pixel, which the pixel positions in the tests depend
        // on.
        c.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
        return c;
    }
    // Anchored and pivoted at the canvas's bottom-left corner, so `at` is in screen pixels.
    static UiRect& CornerRect(Canvas& canvas, Vec2 at, Vec2 size) {
        UiRect& r = SceneObject::Create("Rect", &canvas.Tf()).AddComponent<UiRect>();
        // With both anchors on the same point the size delta is the whole size: {10, 40} with size
        // {140, 40} covers x 10 to 149 and y 40 to 79.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return r;
    }
    // Pixels of the row whose colour is close to `c`.
    int CountInRow(int y, Color c, int from = 0, int to = kWidth) {
        // The range is half open, so `to` itself is not read and the default covers the full row.
        int n = 0;
        for (int x = from; x < to; ++x) n += Near(Pixel(x, y), c, 0.15f) ? 1 : 0;
        return n;
    }
};

TEST_F(GlScene, ACubeAndAUiImageShowWhereTheyAre) {
    // Without ambient light, the red of the cube can come only from the sun.
    RenderSettings::Of(engine).ambientColor = Color::Black();
    AddSun({0, 0, 1});  // shines on the face the camera sees
    AddCube({0, 0, 0}, Material::Create(Material::kLit, {1, 0, 0, 1}));
    Canvas& canvas = AddCanvas();
    CornerRect(canvas, {0, 0}, {20, 20}).Object().AddComponent<Image>().SetColor({0, 0, 1, 1});
    // The UI draws over the world.
    CornerRect(canvas, {kCx + 4, kCy - 2}, {4, 4}).Object().AddComponent<Image>().SetColor({0, 1, 0, 1});
    // The green image covers x 84 to 87 and y 58 to 61, so pixel (85, 60) tests the overlap while
    // (80, 60) still shows the cube.
    Render();

    EXPECT_TRUE(Near(Pixel(kCx, kCy), {1, 0, 0}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(kCx + 5, kCy), {0, 1, 0}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 1}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(kWidth - 5, kHeight - 5), kBackground, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(kCx, kHeight - 5), kBackground, kPixelTolerance));  // above the cube
}

TEST_F(GlScene, LitFacesFollowTheLightAndAmbientWhileUnlitOnesKeepTheirColour) {
    struct Case {
        const char* what;
        std::string_view shader;
        Vec3 light;
        Color ambient;
        Color expected;
    };
    // The visible face has the normal (0, 0, -1), and its brightness is the cosine between that
    // and the direction back to the light. For the 60 degree case this is (0, 0.87, -0.5) · (0, 0,
    // -1) = 0.5, hence the half grey.
    const Case cases[] = {
        {"lit, facing the light", Material::kLit, {0, 0, 1}, {0, 0, 0, 1}, {1, 1, 1}},
        {"lit, light from behind: ambient only", Material::kLit, {0, 0, -1}, {0.25f, 0.25f, 0.25f, 1}, {0.25f, 0.25f, 0.25f}},
        {"lit, light at 60 degrees", Material::kLit, Vec3{0, -std::sqrt(3.0f) / 2, 0.5f}, {0, 0, 0, 1}, {0.5f, 0.5f, 0.5f}},
        {"unlit, light from behind", Material::kUnlit, {0, 0, -1}, {0, 0, 0, 1}, {1, 1, 1}},
    };
    // Starts without a material because each case sets its own before it renders.
    auto& renderer = AddCube({0, 0, 0}, nullptr);
    Light& sun = AddSun({0, 0, 1});
    for (const Case& c : cases) {
        renderer.SetSharedMaterial(Material::Create(c.shader, Color::White()));
        sun.Tf().SetForward(c.light);
        RenderSettings::Of(engine).ambientColor = c.ambient;
        Render();
        EXPECT_TRUE(Near(Pixel(kCx, kCy), c.expected, kPixelTolerance)) << c.what;
    }
}

TEST_F(GlScene, RenderersSharingMeshAndMaterialDrawInOneInstancedCallWithTheirOwnTints) {
    auto shared = Material::Create(Material::kUnlit, Color::White());
    MeshRenderer& left = AddCube({-1.5f, 0, 0}, shared);
    MeshRenderer& right = AddCube({1.5f, 0, 0}, shared);
    left.SetTint({1, 0, 0, 1});
    right.SetTint({0, 1, 0, 1});
    // Five rows of six cubes, x from -2.5 to 2.5 and z from 0 to 4, raised to y = 2.5 to leave the
    // tinted pair uncovered. With that pair they make the 32 instances expected below.
    for (int i = 0; i < 30; ++i) AddCube({static_cast<float>(i % 6) - 2.5f, 2.5f, static_cast<float>(i / 6)}, shared);
    AddCube({100, 0, 0}, shared);  // out of view: not drawn at all
    Render();

    const GlRenderStats& s = renderer->LastStats();
    EXPECT_EQ(s.meshBatches, 1);
    EXPECT_EQ(s.meshDrawCalls, 1);
    EXPECT_EQ(s.meshInstances, 32);
    // Projected centres of the two tinted cubes.
    const Vec3 l = camera.WorldToScreen({-1.5f, 0, -0.5f}), r = camera.WorldToScreen({1.5f, 0, -0.5f});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(l.x), static_cast<int>(l.y)), {1, 0, 0}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(r.x), static_cast<int>(r.y)), {0, 1, 0}, kPixelTolerance));

    // Its own material, differing only in the main colour: still the same batch, in its colour.
    right.SetTint(Color::White());
    // The instance belongs to this renderer alone, so the left cube and the others keep the shared
    // white material. The tint went back to white first, so that the blue is seen unchanged.
    Material& own = right.MaterialInstance();
    own.SetMainColor({0, 0, 1, 1});
    Render();
    EXPECT_EQ(renderer->LastStats().meshBatches, 1);
    EXPECT_TRUE(Near(Pixel(static_cast<int>(r.x), static_cast<int>(r.y)), {0, 0, 1}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(l.x), static_cast<int>(l.y)), {1, 0, 0}, kPixelTolerance));

    // Anything else changed, or a see-through colour, draws apart.
    own.SetFloat("_Glossiness", 0.5f);
    Render();
    EXPECT_EQ(renderer->LastStats().meshBatches, 2);
    // Going back to the shared material drops the changed float, so the next split into two
    // batches can come only from the alpha of 0.5.
    right.SetSharedMaterial(shared);
    right.MaterialInstance().SetMainColor({0, 0, 1, 0.5f});
    Render();
    EXPECT_EQ(renderer->LastStats().meshBatches, 2);
}

// One unit mesh drawn at two sizes is one batch; its size is the renderer's, not the object's.
TEST_F(GlScene, AMeshScaleSizesTheSharedMeshAndLitStripesBandTheSurfaceAlongX) {
    // No light is added, so full ambient shows the lit material flat in its own grey of 0.5.
    RenderSettings::Of(engine).ambientColor = Color::White();
    auto lawn = Material::Create(Material::kLit, {0.5f, 0.5f, 0.5f, 1});
    MeshRenderer& wall = AddCube({0, 0, 0}, lawn);
    // The unit cube becomes a wall from -1.5 to 1.5 in x and -1 to 1 in y, with its near face at z
    // = -0.05. The probes at 1.3 and 1.7, and at 0.9 and 1.2, sit on either side of its edges.
    wall.SetMeshScale({3, 2, 0.1f});
    // Stands above the wall and away from every probe; it is there to give the batch a second
    // size.
    MeshRenderer& post = AddCube({-1, 2.2f, 0}, lawn);
    post.SetMeshScale({0.2f, 0.2f, 0.2f});
    // Reads the pixel over a point on the wall's near face, so the checks can be written in world
    // units.
    auto at = [&](float x, float y = 0) {
        const Vec3 p = camera.WorldToScreen({x, y, -0.05f});
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };

    Render();
    EXPECT_EQ(renderer->LastStats().meshBatches, 1);
    EXPECT_EQ(wall.Tf().LocalScale(), Vec3::One());
    EXPECT_TRUE(Near(at(1.3f), {0.5f, 0.5f, 0.5f}, kPixelTolerance));
    EXPECT_TRUE(Near(at(1.7f), kBackground, kPixelTolerance)) << "past the wall's right side";
    EXPECT_TRUE(Near(at(0, 0.9f), {0.5f, 0.5f, 0.5f}, kPixelTolerance));
    EXPECT_TRUE(Near(at(0, 1.2f), kBackground, kPixelTolerance)) << "over the wall's top";
    EXPECT_TRUE(Near(at(0.25f), at(0.75f), 0.01f)) << "no stripes asked for";

    // Bands 0.5 wide alternate from x = 0: 0.25 is light, 0.75 dark, 1.25 light again, and -0.25
    // falls in the dark band from -0.5 to 0. The material is shared, so setting it here is enough
    // for the wall to change.
    lawn->SetFloat(Material::kStripeWidth, 0.5f);
    Render();
    const Color light = at(0.25f), dark = at(0.75f);
    EXPECT_GT(light.g, dark.g + 0.06f);
    EXPECT_TRUE(Near(at(-0.25f), dark, 0.02f));
    EXPECT_TRUE(Near(at(1.25f), light, 0.02f));
    EXPECT_TRUE(Near(at(0.25f, 0.8f), light, 0.02f)) << "bands run along the other axes";
}

TEST_F(GlScene, GrassBendsAwayFromTheGlobalPositionWithinTheGlobalRange) {
    RenderSettings::Of(engine).ambientColor = Color::White();
    // The main colour is no part of a blade's look: red here must not show.
    auto grass = Material::Create(Material::kGrass, {1, 0, 0, 1});
    grass->SetColor(Material::kTipColor, {0, 1, 0, 1});
    // Tip and base get the same green, so a blade pixel can be recognised at any height.
    grass->SetColor(Material::kBaseColor, {0, 1, 0, 1});
    // Wind would move the blade too; at zero, the cutter is the only thing that can displace it.
    grass->SetFloat("_Wind", 0);
    grass->SetFloat("_Bend", 1);
    SceneObject& blade = SceneObject::Create("Blade");
    blade.Tf().SetPosition({0, -1, 0});
    blade.AddComponent<MeshRenderer>(MeshShapes::Blade(0.3f, 2, 4), grass);
    // The rows are taken from an upright blade rooted at y = -1: one near the root, one halfway up
    // and one higher, where a bend shows more.
    const int upperRow = static_cast<int>(camera.WorldToScreen({0, 0.2f, 0}).y);
    const int middleRow = static_cast<int>(camera.WorldToScreen({0, 0, 0}).y);
    const int rootRow = static_cast<int>(camera.WorldToScreen({0, -0.9f, 0}).y);

    struct Case {
        const char* what;
        Vec4 pos;
        float range;
        bool bent;
    };
    // The second cutter is 5 units from the root with a range of 1.2, and the third 0.3 units away
    // with a range of 3.
    const Case cases[] = {
        {"no cutter", {0, 0, 0, 0}, 0, false},
        {"cutter out of range", {-5, -1, 0, 0}, 1.2f, false},
        {"cutter at the left of the root", {-0.3f, -1, 0, 0}, 3, true},
    };
    for (const Case& c : cases) {
        // The globals are not set on the material, and they stay set between renders, so each case
        // writes both of them.
        ShaderGlobals::SetGlobalVector("_GLOBAL_POS", c.pos);
        ShaderGlobals::SetGlobalFloat("_GLOBAL_RANGE", c.range);
        Render();
        EXPECT_GT(CountInRow(rootRow, {0, 1, 0}, kCx - 3, kCx + 4), 0) << c.what << ": the root stays";
        // An upright blade covers the centre column at this height; a bent one has moved off it
        // and leaves the background.
        EXPECT_EQ(Near(Pixel(kCx, upperRow), {0, 1, 0}, 0.15f), !c.bent) << c.what;
        // Bent away from the cutter: the upper blade lies over to the right of the root.
        EXPECT_EQ(CountInRow(middleRow, {0, 1, 0}, kCx + 5, kWidth) > 0, c.bent) << c.what;
    }
}

TEST_F(GlScene, SpritesSortByLayerOrderAndParticlesFaceTheCamera) {
    SceneObject& back = SceneObject::Create("Back");
    SpriteRenderer& red = back.AddComponent<SpriteRenderer>("", Color{1, 0, 0, 1});
    red.SetSize({2, 2});
    SceneObject& front = SceneObject::Create("Front");
    SpriteRenderer& blue = front.AddComponent<SpriteRenderer>("", Color{0, 0, 1, 1});
    blue.SetSize({2, 2});
    // Both sprites lie at the same place and size, so the sorting order alone decides which is
    // seen.
    blue.SetSortingOrder(1);
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {0, 0, 1}, kPixelTolerance));
    red.SetSortingOrder(2);
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {1, 0, 0}, kPixelTolerance));

    // Hidden so that neither covers the background pixel checked below nor adds to the count of
    // world items.
    back.SetActive(false);
    front.SetActive(false);
    SceneObject& fx = SceneObject::Create("Fx");
    fx.Tf().SetPosition({2, 0, 0});
    fx.Tf().SetRotation(Quat::Euler(0, 90, 0));  // the system's own orientation does not turn the quads
    auto& ps = fx.AddComponent<ParticleSystem>(uint64_t{3});
    ps.playOnAwake = false;
    // With no speed and no spawn radius, the single emitted particle stays exactly at the emitter,
    // where the pixel is read.
    ps.startSpeed = 0;
    ps.startSize = 1;
    ps.shapeRadius = 0;
    ps.startColor = {1, 1, 0, 1};
    ps.SetSharedMaterial(Material::Create(Material::kParticle, Color::White()));
    ps.Emit(1);
    Render();
    const Vec3 at = camera.WorldToScreen({2, 0, 0});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(at.x), static_cast<int>(at.y)), {1, 1, 0}, 0.1f));
    EXPECT_TRUE(Near(Pixel(kCx, kCy), kBackground, kPixelTolerance));
    EXPECT_EQ(renderer->LastStats().worldItems, 1);
}

TEST_F(GlScene, FilledImagesShowTheirFilledPartAndGroupsFadeThem) {
    Canvas& canvas = AddCanvas();
    Image& bar = CornerRect(canvas, {0, 0}, {100, 10}).Object().AddComponent<Image>();
    bar.SetColor({1, 1, 1, 1});
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.25f);
    Render();
    // A quarter of the 100 pixel bar is 25 pixels.
    EXPECT_EQ(CountInRow(5, {1, 1, 1}, 0, 100), 25);

    // The filled quarter moves to x 75 to 99, so 90 is lit and 10 is not.
    bar.SetFillOrigin(1);  // from the right
    Render();
    EXPECT_TRUE(Near(Pixel(90, 5), {1, 1, 1}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(10, 5), kBackground, kPixelTolerance));

    // The dial covers x 100 to 139 and y 60 to 99, with its centre at (120, 80); the probes lie 10
    // pixels to the right and left of it.
    Image& dial = CornerRect(canvas, {100, 60}, {40, 40}).Object().AddComponent<Image>();
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Radial360);
    dial.SetFillOrigin(2);  // from the top, clockwise: a half fill covers the right half
    dial.SetFillAmount(0.5f);
    Render();
    EXPECT_TRUE(Near(Pixel(130, 80), {1, 1, 1}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(110, 80), kBackground, kPixelTolerance));

    // The group sits on the canvas, above the dial in the hierarchy, and still fades it: white at
    // alpha 0.5 over black gives 0.5 grey.
    canvas.Object().AddComponent<UiGroup>().SetAlpha(0.5f);
    Render();
    EXPECT_TRUE(Near(Pixel(130, 80), {0.5f, 0.5f, 0.5f}, kPixelTolerance));
}

TEST_F(GlScene, TextsDrawTheirGlyphsInsideTheirRectangleInTheirRunColours) {
    Canvas& canvas = AddCanvas();
    UiRect& rect = CornerRect(canvas, {10, 40}, {140, 40});
    // The tagged run is red, while the untagged rest takes the component's green set below.
    Text& text = rect.Object().AddComponent<Text>("<color=#FF0000>II</color>II");
    text.SetFontSize(32);
    text.SetColor({0, 1, 0, 1});
    text.SetAlignment(UiAlignment::MiddleLeft);
    Render();
    int red = 0, green = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color p = Pixel(x, y);
            const bool inside = x >= 10 && x < 150 && y >= 40 && y < 80;
            // A looser test than the two colour counts, so that even a blended edge pixel outside
            // the rectangle is noticed.
            const bool lit = p.r > 0.5f || p.g > 0.5f;
            if (!inside && lit) ++outside;
            if (inside && p.r > 0.5f && p.g < 0.3f) ++red;
            if (inside && p.g > 0.5f && p.r < 0.3f) ++green;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(green, 20);
    EXPECT_EQ(outside, 0);
    // The red run comes first, left of the green one.
    int firstRed = kWidth, firstGreen = kWidth;
    // Row 60 is the middle of the rectangle. kWidth stands for "not found", so if red is missing
    // here the comparison below fails, as 160 is not less than any column.
    for (int x = 0; x < kWidth; ++x) {
        const Color p = Pixel(x, 60);
        if (p.r > 0.5f && firstRed == kWidth) firstRed = x;
        if (p.g > 0.5f && firstGreen == kWidth) firstGreen = x;
    }
    EXPECT_LT(firstRed, firstGreen);
    EXPECT_GE(firstRed, 10);
}

TEST_F(GlScene, AMissingSpriteDrawsWhiteAndIsReportedOnceByFile) {
    renderer->SetSpriteDirectory("/nonexistent/sprites");
    Canvas& canvas = AddCanvas();
    CornerRect(canvas, {0, 0}, {20, 20}).Object().AddComponent<Image>("portrait");
    CornerRect(canvas, {30, 0}, {20, 20}).Object().AddComponent<Image>("portrait");
    CornerRect(canvas, {60, 0}, {20, 20}).Object().AddComponent<Image>("../secret");
    Render();
    // A second frame, to show that the report is not repeated with every render.
    Render();
    EXPECT_TRUE(Near(Pixel(10, 10), {1, 1, 1}, kPixelTolerance));
    // Two images name the same file over two frames, yet one warning is logged. The name that
    // climbs out of the directory is logged as an error and so does not add to this count.
    EXPECT_EQ(log->Count(LogSeverity::Warning), 1);
    EXPECT_TRUE(log->Contains("/nonexistent/sprites/portrait.png", LogSeverity::Warning));
    EXPECT_TRUE(log->Contains("../secret", LogSeverity::Error));
}

// Without a file, the sprites painted in code are drawn: round, and in a price's inline sprite the
// coin's own gold.
TEST_F(GlScene, SpritesPaintedInCodeNeedNoFileAndDrawRound) {
    renderer->SetSpriteDirectory("/nonexistent/sprites");
    Canvas& canvas = AddCanvas();
    CornerRect(canvas, {10, 10}, {60, 60}).Object().AddComponent<Image>(std::string(SpriteArt::kCircle)).SetColor({1, 0, 0, 1});
    UiRect& price = CornerRect(canvas, {90, 10}, {60, 60});
    price.Object().AddComponent<Text>("<sprite index= 0>").SetFontSize(50);
    Render();
    EXPECT_TRUE(Near(Pixel(40, 40), {1, 0, 0}, kPixelTolerance)) << "the disc's middle, tinted";
    // The disc has its centre at (40, 40) and a radius of 30; this pixel is 28 away on both axes,
    // about 39.6 in all, and so lies outside.
    EXPECT_TRUE(Near(Pixel(12, 12), kBackground, kPixelTolerance)) << "the square's corner, outside the disc";
    int gold = 0;
    for (int y = 10; y < 70; ++y)
        for (int x = 90; x < 150; ++x) {
            const Color p = Pixel(x, y);
            // Needs strong red, a fair amount of green and little blue, which rules out white
            // glyphs and the red disc.
            gold += p.r > 0.8f && p.g > 0.55f && p.b < 0.4f ? 1 : 0;
        }
    EXPECT_GT(gold, 200) << "the inline coin";
    // The sprite directory does not exist, so a try at loading these from files would have been
    // reported.
    EXPECT_EQ(log->Count(LogSeverity::Warning), 0);
}

TEST_F(GlScene, SeeThroughMeshesBlendOverWhatLiesBehindAndEditedMeshesAreUploadedAgain) {
    AddCube({0, 0, 2}, Material::Create(Material::kUnlit, {1, 0, 0, 1}));
    // Kept in a variable because the same mesh is edited after its first draw.
    auto quad = MeshShapes::Quad(1, 1);
    SceneObject& glass = SceneObject::Create("Glass");
    glass.Tf().SetPosition({0, 0, -1});
    // Stands in front of the red cube. Half blue over red gives (0.5, 0, 0.5).
    glass.AddComponent<MeshRenderer>(quad, Material::Create(Material::kUnlit, {0, 0, 1, 0.5f}));
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {0.5f, 0, 0.5f}, kPixelTolerance));

    // One colour for each of the four corners. Green times the blue material is black, which at
    // alpha 0.5 only dims the red behind to (0.5, 0, 0); a stale upload would still show blue.
    quad->SetColors(std::vector<Color>(4, Color{0, 1, 0, 1}));  // multiplies the material colour
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {0.5f, 0, 0}, kPixelTolerance));
}

TEST_F(GlScene, DecalsTrailsAndWorldTextsDrawWhereTheyAre) {
    cameraObject.Tf().SetPosition({0, 10, 0});
    cameraObject.Tf().SetForward({0, -1, 0});  // looking straight down; screen up is +z
    // One unit thick and centred at y = -0.5, so the top of the floor is at y = 0, just beneath
    // the decal and the trail.
    AddCube({0, -0.5f, 0}, Material::Create(Material::kUnlit, {0.2f, 0.2f, 0.2f, 1})).Tf().SetLocalScale({20, 1, 20});

    SceneObject& projector = SceneObject::Create("Decal");
    projector.Tf().SetPosition({-2, 0.01f, 0});
    projector.Tf().SetForward({0, -1, 0});
    auto& decal = projector.AddComponent<DecalProjector>();
    decal.SetSharedMaterial(Material::Create(Material::kUnlit, {1, 0, 0, 1}));
    // The projector hangs only 0.01 above the floor, so a larger near distance could cut the floor
    // out of its volume.
    decal.nearClipPlane = 0;
    // Half the height of the projected square, which therefore reaches from z = -0.5 to 0.5; the
    // probe at z = 1 sees bare floor.
    decal.orthographicSize = 0.5f;

    SceneObject& runner = SceneObject::Create("Runner");
    auto& trail = runner.AddComponent<TrailRenderer>();
    trail.time = 10;
    // A width of 0.6 around x = 2 covers 1.7 to 2.3, leaving the probe at 2.6 on the floor.
    trail.startWidth = trail.endWidth = 0.6f;
    trail.startColor = trail.endColor = {0, 1, 0, 1};
    // The points are recorded by hand because the engine is not stepped here. The probe at z =
    // -2.5 lies between the first two, so it tests the strip joining them and not a recorded
    // point.
    for (float z : {-3.0f, -2.0f, -1.0f}) {
        runner.Tf().SetPosition({2, 0.1f, z});
        trail.Record(0);
    }

    SceneObject& label = SceneObject::Create("Label");
    label.Tf().SetPosition({0, 0.2f, 2.5f});
    label.Tf().SetRotation(cameraObject.Tf().Rotation());  // facing the camera
    label.AddComponent<WorldText>("MMM", 1.0f, Color{0, 0, 1, 1});
    Render();

    auto at = [&](Vec3 w) {
        const Vec3 s = camera.WorldToScreen(w);
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_TRUE(Near(at({-2, 0, 0}), {1, 0, 0}, kPixelTolerance));
    EXPECT_TRUE(Near(at({-2, 0, 1}), {0.2f, 0.2f, 0.2f}, kPixelTolerance));  // outside the projected square
    EXPECT_TRUE(Near(at({2, 0, -2.5f}), {0, 1, 0}, kPixelTolerance));
    EXPECT_TRUE(Near(at({2.6f, 0, -2.5f}), {0.2f, 0.2f, 0.2f}, kPixelTolerance));
    int blue = 0;
    const Vec3 c = camera.WorldToScreen({0, 0, 2.5f});
    // Glyphs have gaps, so a strip of 60 pixels around the label's centre is counted instead of
    // reading one pixel.
    for (int x = static_cast<int>(c.x) - 30; x < static_cast<int>(c.x) + 30; ++x)
        blue += Pixel(x, static_cast<int>(c.y)).b > 0.6f ? 1 : 0;
    EXPECT_GT(blue, 4);
}

TEST_F(GlScene, WithoutACameraOnlyTheBackgroundAndTheUiAreDrawn) {
    // This holds the only camera in the scene, so with it inactive the cube has no view to be
    // drawn from.
    cameraObject.SetActive(false);
    AddCube({0, 0, 0}, Material::Create(Material::kUnlit, {1, 0, 0, 1}));
    CornerRect(AddCanvas(), {0, 0}, {20, 20}).Object().AddComponent<Image>();
    RenderSettings::Of(engine).clearColor = {0, 0, 1, 1};
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {0, 0, 1}, kPixelTolerance));
    EXPECT_TRUE(Near(Pixel(10, 10), {1, 1, 1}, kPixelTolerance));
    EXPECT_EQ(renderer->LastStats().meshInstances, 0);
}

TEST_F(GlScene, ShadowOnlyRenderersStayOutOfThePictureAndTangentsDoNotChangeIt) {
    auto red = Material::Create(Material::kUnlit, {1, 0, 0, 1});
    MeshRenderer& front = AddCube({0, 0, 0}, red);
    // Shows only when the front cube is left out of the picture, which makes its green the sign of
    // that.
    AddCube({0, 0, 3}, Material::Create(Material::kUnlit, {0, 1, 0, 1}));  // hidden behind it
    front.SetReceiveShadows(false);
    front.SetShadowCasting(ShadowCastingMode::TwoSided);
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {1, 0, 0}, kPixelTolerance));
    front.SetShadowCasting(ShadowCastingMode::ShadowsOnly);
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {0, 1, 0}, kPixelTolerance));
    // The green cube alone is counted: a renderer that only casts shadows is not an instance in
    // the picture.
    EXPECT_EQ(renderer->LastStats().meshInstances, 1);

    // A mesh that carries tangents is uploaded with them and draws as before.
    front.SetShadowCasting(ShadowCastingMode::Off);
    // A copy, because the green cube still uses the original mesh and must not gain tangents.
    auto withTangents = std::make_shared<Mesh>(*cube);
    // One tangent for each vertex, to match the other vertex data of the mesh.
    withTangents->SetTangents(std::vector<Vec4>(static_cast<size_t>(cube->VertexCount()), Vec4{1, 0, 0, 1}));
    front.SetMesh(withTangents);
    Render();
    EXPECT_TRUE(Near(Pixel(kCx, kCy), {1, 0, 0}, kPixelTolerance));
}

}  // namespace
}  // namespace Platform::Testing
