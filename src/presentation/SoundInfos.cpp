/*
 * Logs an error for a sound key that names both a standard and a custom kind, changing nothing.
 */
#include "presentation/SoundInfos.h"

#include "platform/log/Log.h"

namespace Core {

void SoundInfos::CheckIntegrity() const {
    if (TypeSound.valStandard != SoundRef::None && TypeSound.valCustom != EnumSoundCustom::None)
        Platform::Log::Error("[iSound] CheckIntegrity Type/TypeCustom both are set! TypeSound: " + TypeSound.ToString());
}

}  // namespace Core
