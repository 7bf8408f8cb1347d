#pragma once
// A test's offscreen picture: a GL context of its own size with the driver on it, drawn from an
// engine and read back. Set as the screen's size while it lives.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"

namespace Core::Testing {

class OffscreenPicture {
public:
    // False with `error` when no context can be had here (the test then skips); a context
    // without a driver is `error` too, with `driverFailed` set.
    bool Open(int width, int height, std::string& error, bool& driverFailed) {
        driverFailed = false;
        _gl = Platform::HeadlessGl::Open(width, height, error);
        if (!_gl) return false;
        _gl->Bind();
        _renderer = Platform::GlRenderer::Create(error);
        if (!_renderer) {
            driverFailed = true;
            return false;
        }
        _width = width;
        _height = height;
        Platform::Application::Current().setScreenSize(width, height);
        return true;
    }
    // For a fixture's SetUp: opens, or skips the test where no context can be had here; a
    // context without a driver fails it.
    void OpenOrSkip(int width, int height) {
        std::string error;
        bool driverFailed = false;
        if (Open(width, height, error, driverFailed)) return;
        ASSERT_FALSE(driverFailed) << error;
        GTEST_SKIP() << "no GL 3.3 context: " << error;
    }
    ~OffscreenPicture() {
        if (_gl) Platform::Application::Current().ResetToDefaults();
    }

    void Render(Platform::Engine& engine) {
        _gl->Bind();
        _renderer->Render(engine, _width, _height);
        _gl->Finish();
    }
    // In pixels from the bottom-left corner.
    Platform::Color At(int x, int y) { return _gl->ReadPixel(x, y); }
    bool WritePng(const std::string& path) { return _gl->WritePng(path); }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    std::unique_ptr<Platform::HeadlessGl> _gl;
    std::unique_ptr<Platform::GlRenderer> _renderer;
    int _width = 0, _height = 0;
};

}  // namespace Core::Testing
