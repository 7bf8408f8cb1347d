#pragma once
// An offscreen GL context and a renderer over a fresh engine, with a camera at (0, 0, -5) looking
// along +z and a known screen. Tests skip when no display or GL 3.3 context can be had.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/Camera.h"
#include "platform/support/EngineFixture.h"
#include "support/VecMatchers.h"

namespace Platform::Testing {

inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;

class GlFixture : public EngineFixture {
protected:
    void SetUp() override {
        std::string error;
        gl = HeadlessGl::Open(kWidth, kHeight, error);
        if (!gl) GTEST_SKIP() << "no GL 3.3 context: " << error;
        gl->Bind();
        renderer = GlRenderer::Create(error);
        ASSERT_TRUE(renderer) << error;
        Application::Current().setScreenSize(kWidth, kHeight);
        RenderSettings::Of(engine).clearColor = kBackground;
        cameraObject.Tf().SetPosition({0, 0, -5});
    }
    void TearDown() override { Application::Current().ResetToDefaults(); }

    void Render() {
        gl->Bind();
        renderer->Render(engine, kWidth, kHeight);
    }
    Color Pixel(int x, int y) { return gl->ReadPixel(x, y); }

    static constexpr Color kBackground{0, 0, 0, 1};
    std::unique_ptr<HeadlessGl> gl;
    std::unique_ptr<GlRenderer> renderer;
    SceneObject& cameraObject = SceneObject::Create("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
};

// Per channel, for Near: 8-bit rounding and blending.
constexpr float kPixelTolerance = 0.06f;

}  // namespace Platform::Testing
