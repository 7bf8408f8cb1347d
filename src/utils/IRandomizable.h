#pragma once
// Anything that can be picked by weight (Tools::RandomElementSmart).
namespace Core {

class IRandomizable {
public:
    virtual ~IRandomizable() = default;
    virtual float RandomChance() const = 0;
};

}  // namespace Core
