#include "devtools/DebugReadouts.h"

#include "platform/scene/SceneObject.h"
#include "utils/OptionValues.h"

namespace Core {
namespace {

void SetShown(const Platform::Ref<Platform::SceneObject>& readout, bool shown) {
    if (Platform::SceneObject* o = readout.Get()) o->SetActive(shown);
}

bool Shown(const Platform::Ref<Platform::SceneObject>& readout) {
    const Platform::SceneObject* o = readout.Get();
    return o && o->IsActiveSelf();
}

}  // namespace

void DebugReadouts::ShowFps(bool shown) {
    _fpsOn = shown;
    Apply();
}

void DebugReadouts::ShowMemory(bool shown) {
    _memoryOn = shown;
    Apply();
}

bool DebugReadouts::IsFpsShown() const { return Shown(_fpsText); }
bool DebugReadouts::IsMemoryShown() const { return Shown(_memoryText); }

void DebugReadouts::OnFrame() {
    // The options come with the core game's first steps; until then nobody knows whether this is
    // a release build, so nothing shows.
    if (!_optionsKnown && OptionValues::Published()) {
        _optionsKnown = true;
        Apply();
    }
}

void DebugReadouts::Apply() {
    const OptionValues* options = _optionsKnown ? OptionValues::Published() : nullptr;
    const bool allowed = options && !options->isRelease;
    SetShown(_fpsText, allowed && _fpsOn);
    SetShown(_memoryText, allowed && _memoryOn);
}

}  // namespace Core
