#pragma once
// The event sender as the event manager sees it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "publishing/events/Event.h"
#include "publishing/sender/EventInterceptor.h"

namespace ScriptsCore::Tools::Events {

class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;
    virtual void Init(bool isRelease) = 0;
    // An absent value fails with "Should not be null".
    virtual void SendEvent(std::string_view eventType, std::optional<std::string_view> value) = 0;
    virtual void SendEvent(Event::Builder eventBuilder) = 0;
    // Registered once; a second registration of the same interceptor is ignored.
    virtual void AddInterceptor(std::shared_ptr<EventInterceptor> interceptor) = 0;
    virtual std::string GetPrototypeKey() = 0;
};

}  // namespace ScriptsCore::Tools::Events
