#pragma once
// Stand-in for the frame-rate monitor until the publishing layer lands: it measures nothing yet.
#include "platform/scene/Component.h"
#include "publishing/placeholder/FpsManager.h"
#include "utils/CallbackList.h"

namespace Core {

class FpsManagerBehavior : public Platform::Component, public FpsManager {
public:
    int SubscribeFpsEvent(std::function<void(int)> handler) override { return FpsEvent.Add(std::move(handler)); }
    void UnsubscribeFpsEvent(int id) override { FpsEvent.Remove(id); }
    void Init() override;
    int GetFps() const override { return _currentFps; }

    CallbackList<int> FpsEvent;

private:
    bool _init = false;
    int _currentFps = 0;
};

}  // namespace Core
