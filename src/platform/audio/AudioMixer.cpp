/*
 * Stores group levels in decibels and turns them into a linear factor on request. SetFloat and
 * GetFloat go from an exposed parameter to a group name and then to the group, while Gain climbs
 * from a group through its parents. Links are held by name, so a parent or group may be named
 * before it is added.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace Platform {

AudioMixer::AudioMixer() {
    // The empty parent is what ends the climb in Gain.
    _groups["Master"] = {};
    AddGroup("SFX", "Master");
    AddGroup("Music", "Master");
}

// Adding an existing name replaces the group, with its new parent and its level back at 0 dB.
void AudioMixer::AddGroup(std::string name, std::string parent) { _groups[std::move(name)] = {std::move(parent), 0}; }

void AudioMixer::Expose(std::string parameter, std::string group) { _exposed[std::move(parameter)] = std::move(group); }

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto e = _exposed.find(parameter);
    // Infinite and NaN levels are refused too, and the old level stays.
    if (e == _exposed.end() || !std::isfinite(decibels)) return false;
    auto g = _groups.find(e->second);
    if (g == _groups.end()) return false;
    g->second.decibels = decibels;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto e = _exposed.find(parameter);
    if (e == _exposed.end()) return false;
    auto g = _groups.find(e->second);
    if (g == _groups.end()) return false;
    decibels = g->second.decibels;
    return true;
}

float AudioMixer::Gain(const std::string& group) const {
    float gain = 1;
    std::string name = _groups.count(group) ? group : "Master";
    // The limit of 16 levels ends the loop even if groups name each other as parents.
    for (int depth = 0; depth < 16 && !name.empty(); ++depth) {
        auto g = _groups.find(name);
        if (g == _groups.end()) break;
        // Decibels add up while gains multiply: -20 dB on "SFX" under -20 dB on "Master" gives 0.1
        // * 0.1 = 0.01.
        gain *= std::pow(10.0f, g->second.decibels / 20.0f);
        name = g->second.parent;
    }
    return gain;
}

}  // namespace Platform
