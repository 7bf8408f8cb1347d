// The cost of mixing one 10 ms buffer (480 frames at 48 kHz) with N voices playing the game's own
// clips (22.05 kHz, so every voice is resampled) at different pitches and volumes, looping so that
// every voice sounds in every buffer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

// Wants sound like a sound card, keeps none of it.
class DiscardingDevice : public Platform::AudioDevice {
public:
    bool WantsSamples() const override { return true; }
    void Submit(const std::vector<float>& stereo) override { benchmark::DoNotOptimize(stereo.data()); }
};

void MixTenMilliseconds(benchmark::State& state) {
    Platform::Log::SetTerminalEnabled(false);
    const char* files[] = {"cut_1.wav",          "sell.wav",    "coin_1.wav",   "click.wav",
                           "level_complete.wav", "upgrade.wav", "coin_big.wav", "achievement.wav"};
    {
        Platform::Engine engine;
        Platform::AudioServer& server = Platform::AudioServer::Of(engine);
        server.SetDevice(std::make_unique<DiscardingDevice>());
        Platform::SceneObject::Create("Ears").AddComponent<Platform::AudioListener>();
        const auto voices = static_cast<int>(state.range(0));
        for (int i = 0; i < voices; ++i) {
            std::string error;
            auto clip = Platform::AudioClip::LoadWav(std::string(LC_SOUNDS_DIR) + "/" + files[i % 8], error);
            if (!clip) {
                state.SkipWithError(error.c_str());
                return;
            }
            auto& source = Platform::SceneObject::Create("Voice" + std::to_string(i)).AddComponent<Platform::AudioSource>();
            source.clip = clip;
            source.loop = true;
            source.volume = 0.3f + 0.05f * static_cast<float>(i % 8);
            source.pitch = 0.9f + 0.03f * static_cast<float>(i % 8);
            source.Play();
        }
        for (auto _ : state) server.Mix(0.010f);
        state.counters["voices"] = static_cast<double>(server.PlayingCount());
        state.counters["frames"] = static_cast<double>(server.Device().FramesWanted(0.010f));
    }
    Platform::Log::SetTerminalEnabled(true);
}
BENCHMARK(MixTenMilliseconds)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
