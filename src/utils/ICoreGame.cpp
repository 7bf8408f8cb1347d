/*
 * Answers option and random-number requests through the current core game, with fallbacks when
 * there is none.
 */
#include "utils/ICoreGame.h"

#include "platform/random/RandomSeeds.h"
#include "platform/random/SeededRandom.h"

namespace Core {

const OptionValues& ICoreGame::DefaultOptions() {
    static const OptionValues defaults;
    return defaults;
}

const OptionValues& ICoreGame::CurrentOptions() {
    if (_instance) return _instance->GameOptions();
    if (const OptionValues* published = OptionValues::Published()) return *published;
    return DefaultOptions();
}

double ICoreGame::CentralRandomDouble() {
    if (!_instance) InitOffline();
    // InitOffline can leave the instance null, when no finder is registered or it finds nothing,
    // so it is tested again.
    if (_instance) return _instance->RandomDouble();
    // No core game anywhere (a tool run without a scene): the framework's randomness stays available.
    static Platform::SeededRandom fallback(Platform::RandomSeeds::TimeSeed());
    return fallback.NextDouble();
}

// The finder runs only without an instance, but the offline setup runs on each call.
void ICoreGame::InitOffline() {
    if (!_instance && _finder) _instance = _finder();
    if (_instance) _instance->InitOfflineSelf();
}

}  // namespace Core
