#pragma once
// What a test of the real scenes runs on: saved preferences in a scratch data directory, and no
// network (no batch leaves). A fixture takes it as its first base, so that both outlive its engine.
#include "platform/net/Network.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "support/ScopedDataDirectory.h"

namespace Content::Testing {

struct OfflineScenes {
    OfflineScenes() {
        Platform::Preferences::SetCurrent(&prefs);
        Platform::Network::SetOffline(true);
    }
    ~OfflineScenes() {
        Platform::Network::SetOffline(false);
        Platform::Preferences::SetCurrent(nullptr);
    }
    OfflineScenes(const OfflineScenes&) = delete;
    OfflineScenes& operator=(const OfflineScenes&) = delete;

    Platform::Testing::ScopedDataDirectory dir;
    Platform::Preferences prefs{dir / "preferences.json"};
};

// Steps `engine` until `done`; false after `maxFrames`.
template <class Done>
bool StepUntil(Platform::Engine& engine, Done done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine.Step();
    }
    return done();
}

}  // namespace Content::Testing
