#pragma once
// Raised by retired operations that are kept so that old bindings fail loudly.
#include <stdexcept>

namespace Core {

class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Core
