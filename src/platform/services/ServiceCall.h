#pragma once
// One call an outside service received, as its stand-in recorded it.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

struct ServiceCall {
    uint64_t frame = 0;  // the engine's frame count when it was called; 0 outside any engine
    std::string service;
    std::string call;
    nlohmann::ordered_json args = nlohmann::ordered_json::object();
};

}  // namespace Platform
