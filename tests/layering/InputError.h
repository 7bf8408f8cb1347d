#pragma once
// A fault in what the check was given (arguments, layers file, targets file, an unreadable
// source): reported apart from the tree's layering problems, with exit code 2.
#include <stdexcept>

namespace Layering {

struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Layering
