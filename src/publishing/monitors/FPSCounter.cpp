/*
 * Shows the monitor's published rate as text and colour. On its first frame the component takes
 * the monitor from the core game and subscribes OnFps, which redraws for each published value
 * until OnDestroyed unsubscribes. Toggling only shows or hides the text; updates go on meanwhile.
 */
#include "publishing/monitors/FPSCounter.h"

#include <cstdio>

#include "platform/app/Application.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "utils/ICoreGame.h"

namespace Core {

namespace {
constexpr int kFallbackFrameRate = 60;
}

void FPSCounter::Init() {
    if (Platform::Text* t = txt.Get()) t->SetEnabled(false);
}

void FPSCounter::ToggleFrameRate() {
    if (Platform::Text* t = txt.Get()) t->SetEnabled(!t->IsEnabled());
}

bool FPSCounter::IsShown() const {
    const Platform::Text* t = txt.Get();
    return t && t->IsEnabled();
}

std::string FPSCounter::Format(int fps) {
    // Fits the longest int, 11 characters with its sign, plus the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", fps);
    return text;
}

// 60 of 120 gives 0.5 and 90 of 60 gives 1.5: the result is not clamped here.
float FPSCounter::GradientTime(int fps, int targetFrameRate) {
    return static_cast<float>(fps) / static_cast<float>(targetFrameRate > 0 ? targetFrameRate : kFallbackFrameRate);
}

void FPSCounter::OnFirstFrame() {
    ICoreGame* core = ICoreGame::Instance();
    if (core) _fpsManager = core->_fpsManager;
    if (FpsManagerBehavior* monitor = _fpsManager.Get())
        _subscription = monitor->SubscribeFpsEvent([this](int fps) { OnFps(fps); });
}

void FPSCounter::OnDestroyed() {
    // The monitor may already be gone with the scene.
    if (FpsManagerBehavior* monitor = _fpsManager.Get()) monitor->UnsubscribeFpsEvent(_subscription);
    _fpsManager.Reset();
}

void FPSCounter::OnFps(int fps) {
    Platform::Text* t = txt.Get();
    if (!t) return;
    t->SetText(Format(fps));
    t->SetColor(gradientFramerate.Evaluate(GradientTime(fps, Platform::Application::Current().targetFrameRate())));
}

}  // namespace Core
