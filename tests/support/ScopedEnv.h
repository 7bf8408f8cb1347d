#pragma once
// An environment variable changed for a scope.
#include <optional>
#include <string>

namespace Platform::Testing {

// Sets (or, with nullopt, unsets) a variable and puts the old state back on scope exit.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value);
    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace Platform::Testing
