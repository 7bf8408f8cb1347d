#pragma once
// Stand-in for the framework's shared animation curves until the camera layer lands.
#include "platform/scene/Component.h"

namespace Core {

class CurveManager : public Platform::Component {
public:
    static CurveManager* instance() { return _instance; }
    void Init();

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline CurveManager* _instance = nullptr;
};

}  // namespace Core
