#pragma once
// The framework's build-level switch board as a scene thing: it survives scene loads, publishes
// its values to the framework and, in a release build, forces the switches a release must not
// have. Read through the core game's GameOptions().
#include "presentation/BaseThing.h"
#include "utils/OptionValues.h"

namespace Core {

class Options : public BaseThing, public OptionValues {
public:
    static Options* Instance() { return _instance; }

    // Keeps the object across scene loads, becomes Instance, and in a release build forces the
    // switches a release must not have.
    void Init() override;

protected:
    void OnDestroyed() override;

private:
    static inline Options* _instance = nullptr;
};

}  // namespace Core
