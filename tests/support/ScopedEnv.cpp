/*
 * Saves a variable's state, changes it, and restores it through the same helper.
 */
#include "support/ScopedEnv.h"

#include <stdlib.h>

namespace Platform::Testing {

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value) : _name(std::move(name)) {
    // Copied before Apply, since setenv can invalidate getenv's pointer; an unset variable leaves
    // _old empty.
    if (const char* old = ::getenv(_name.c_str())) _old = old;
    Apply(value);
}

ScopedEnv::~ScopedEnv() { Apply(_old); }

void ScopedEnv::Apply(const std::optional<std::string>& value) {
    if (value) ::setenv(_name.c_str(), value->c_str(), 1);
    else ::unsetenv(_name.c_str());
}

}  // namespace Platform::Testing
