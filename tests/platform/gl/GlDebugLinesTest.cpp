/*
 * Draws one red horizontal and one green vertical debug line through the middle of the screen and
 * reads pixels back to see that they cover a nearer cube for one frame and are gone in the next.
 */
#include "platform/gl/GlFixture.h"
#include "platform/graphics/DebugLines.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"

namespace Platform::Testing {
namespace {

constexpr int kCx = kWidth / 2, kCy = kHeight / 2;

TEST_F(GlFixture, DebugLinesDrawOverTheSceneForTheirFrame) {
    // A cube in front of the line: the line still shows across it.
    SceneObject& cube = SceneObject::Create("Cube");
    cube.Tf().SetPosition({0, 0, -2});
    cube.AddComponent<MeshRenderer>(MeshShapes::Cube(), Material::Create(Material::kUnlit, {0, 0, 1, 1}));
    DebugLines::Of(engine).Add({-3, 0, 0}, {3, 0, 0}, {1, 0, 0, 1});
    DebugLines::Of(engine).Add({0, -3, 0}, {0, 3, 0}, {0, 1, 0, 1});
    engine.Step();
    Render();
    EXPECT_EQ(renderer->LastStats().debugLines, 2);
    int red = 0, green = 0;
    // The line falls on the border between rows 59 and 60, so a hit in either one counts.
    for (int x = 0; x < kWidth; ++x) red += Near(Pixel(x, kCy), {1, 0, 0}, 0.15f) || Near(Pixel(x, kCy - 1), {1, 0, 0}, 0.15f);
    for (int y = 0; y < kHeight; ++y) green += Near(Pixel(kCx, y), {0, 1, 0}, 0.15f) || Near(Pixel(kCx - 1, y), {0, 1, 0}, 0.15f);
    EXPECT_GT(red, kWidth / 3);
    // Six pixels off centre keeps clear of the green line, which crosses the red one in the
    // middle.
    EXPECT_TRUE(Near(Pixel(kCx + 6, kCy), {1, 0, 0}, 0.15f) || Near(Pixel(kCx + 6, kCy - 1), {1, 0, 0}, 0.15f));
    EXPECT_GT(green, kHeight / 3);
    EXPECT_TRUE(Near(Pixel(kCx + 8, kCy + 8), {0, 0, 1}, kPixelTolerance));  // the cube beside the lines

    // No lines are added before this step, so the count must drop from 2 to 0.
    engine.Step();
    Render();
    EXPECT_EQ(renderer->LastStats().debugLines, 0);
    EXPECT_TRUE(Near(Pixel(kWidth / 8, kCy), kBackground, kPixelTolerance));
}

}  // namespace
}  // namespace Platform::Testing
