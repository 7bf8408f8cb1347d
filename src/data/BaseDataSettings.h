#pragma once
// Base of the authored settings records that can be switched off: a record whose IsInGame is
// false is ignored by its users.
namespace Core {

class BaseDataSettings {
public:
    virtual ~BaseDataSettings() = default;
    bool IsInGame = true;
};

}  // namespace Core
