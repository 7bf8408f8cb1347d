#pragma once
// One grass blade. A cutter that touches it cuts it: the blade leaves the field's bookkeeping, is
// destroyed, leaves a short-lived effect and adds a quarter pod to the crew's load. Blades come by
// the tens of thousands, so this component stays small: the effect template is shared, not copied.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace CustomGame {

class GrassLevelManager;

class Grass final : public Platform::Component {
public:
    static constexpr float kPodsPerBlade = 0.25f;
    static constexpr float kFxLifetime = 4;

    float cutTime = 0;
    std::shared_ptr<const Platform::Template> fxPrefab;
    GrassLevelManager* grassManager = nullptr;  // the level owns its blades and outlives them
    bool locker = false;

    bool hasLock() const { return locker; }
    // Whether a mover has seen it: its renderer shows the noticed colour from then on.
    bool IsNoticed() const { return _noticed; }
    void SetNoticed() { _noticed = true; }
    void feedManager(GrassLevelManager* manager) { grassManager = manager; }
    void cut();

    // Where the blade sits in its manager's list of blades not yet cut; -1 outside it.
    int32_t FieldIndex() const { return _fieldIndex; }
    void SetFieldIndex(int32_t index) { _fieldIndex = index; }

private:
    int32_t _fieldIndex = -1;
    bool _noticed = false;
};

}  // namespace CustomGame
