#pragma once
// The exception boundary's log line: where it escaped, the object's path and the component type.
#include <exception>

namespace Platform {

class Component;

void ReportException(std::exception_ptr error, const char* where, const Component* component);

}  // namespace Platform
