#pragma once
// Random (version 4) UUIDs for identifiers that must differ between devices and runs, so they
// come from the operating system's entropy and never from the seedable game generators.
#include <string>

namespace Platform {

class Uuid {
public:
    // 36 characters: 32 lowercase hexadecimal digits grouped 8-4-4-4-12 with hyphens.
    static std::string NewV4();
};

}  // namespace Platform
