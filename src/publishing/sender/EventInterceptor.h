#pragma once
// A hook through which other code may put more fields on every event before it is built.
#include "publishing/events/Event.h"

namespace ScriptsCore::Tools::Events {

class EventInterceptor {
public:
    virtual ~EventInterceptor() = default;
    virtual void Intercept(Event::Builder& builder) = 0;
};

}  // namespace ScriptsCore::Tools::Events
