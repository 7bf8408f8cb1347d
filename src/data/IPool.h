#pragma once
// What the data registry needs of an object pool: its size, its initialisation, its per-frame
// update and its reset at each new game. The pools themselves come with the scene-thing layer.
#include <string>

namespace Core {

class IPool {
public:
    virtual ~IPool() = default;
    virtual int NbElementsMax() const = 0;
    virtual bool isAutoResetAll() const = 0;
    virtual void Init() = 0;
    virtual void DoUpdate() = 0;
    virtual void ResetAllToInactive() = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace Core
