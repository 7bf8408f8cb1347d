/*
 * Turns the authored template into a playable source on a new child object; the clip is shared
 * with the template, while volume, pitch and group are copied.
 */
#include "data/AudioTemplate.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneObject.h"

namespace Core {

Platform::AudioSource& AudioTemplate::CopyUnder(Platform::Transform& parent) const {
    Platform::SceneObject& object = Platform::SceneObject::Create(name, &parent);
    object.Tf().SetLocalPosition({0, 0, 0});
    auto& copy = object.AddComponent<Platform::AudioSource>();
    copy.clip = clip;
    copy.volume = volume;
    copy.pitch = pitch;
    copy.outputGroup = outputGroup;
    return copy;
}

}  // namespace Core
