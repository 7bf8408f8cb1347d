#pragma once
// 32-bit floats in event values: the shortest of 7 or 9 significant digits that reads back as the
// same float, no trailing zeros, the exponent form ("1.5E+10", "1E-07") when the decimal exponent
// is below -5 or not below the digit count, and ".0" after a plain integer ("10.0").
#include <string>

namespace ScriptsCore::Tools::Events {

class JsonFloat {
public:
    static void Append(std::string& out, float value);
    static std::string ToString(float value);
};

}  // namespace ScriptsCore::Tools::Events
