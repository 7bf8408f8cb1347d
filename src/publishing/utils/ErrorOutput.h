#pragma once
// Reports a fatal error. Where a debugger would be paused, this build only logs: nothing here
// runs under one.
#include <string_view>

namespace PEL::Core::Utils {

class ErrorOutput {
public:
    static void error(std::string_view message);
};

}  // namespace PEL::Core::Utils
