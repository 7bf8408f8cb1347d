#pragma once
// The frame-rate monitor as its users see it.
#include <functional>

namespace Core {

class FpsManager {
public:
    virtual ~FpsManager() = default;
    // Returns the id to unsubscribe with.
    virtual int SubscribeFpsEvent(std::function<void(int)> handler) = 0;
    virtual void UnsubscribeFpsEvent(int id) = 0;
    virtual void Init() = 0;
    virtual int GetFps() const = 0;
};

}  // namespace Core
