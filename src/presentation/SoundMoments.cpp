#include "presentation/SoundMoments.h"

#include "platform/time/Time.h"
#include "presentation/SoundManager.h"

namespace Core {

bool SoundMoments::Play(SoundManager& sounds, SoundRef kind, Platform::Transform& from, float minGapSecs) {
    const double now = Platform::Time::realTime();
    auto found = _moments.find(kind);
    if (found == _moments.end()) found = _moments.emplace(kind, Moment{SoundManager::SettingsFor(TypeOfSound(kind, {}))}).first;
    Moment& moment = found->second;
    // Heard time, not game time: a slowed game still sounds as thick as a normal one.
    if (moment.asked && now - moment.lastAsked < static_cast<double>(minGapSecs)) return false;
    moment.asked = true;
    moment.lastAsked = now;
    sounds.PlayFromTransformLocalNeutral(moment.settings, from);
    return true;
}

}  // namespace Core
