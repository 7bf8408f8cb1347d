#pragma once
// Stand-in for the sound record of the data registry: only its key so far. The sound layer adds
// its style and audio variants.
#include "data/TypeOfSound.h"

namespace Core {

class SoundInfos {
public:
    TypeOfSound TypeSound;
    // An error line when both the standard and the custom kind are set.
    void CheckIntegrity() const;
};

}  // namespace Core
