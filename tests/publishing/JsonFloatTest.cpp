// Floats in event values: the general format with 7 significant digits, 9 when 7 do not read
// back, no trailing zeros, the exponent form outside [1e-5, 1e digits), ".0" after an integer.
#include "publishing/json/JsonFloat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace ScriptsCore::Tools::Events {
namespace {

TEST(JsonFloat, WritesTheShortGeneralForm) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {10.0f, "10.0"},
        {0.5f, "0.5"},
        {12.0f, "12.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {95.7f, "95.7"},
        {123456.7f, "123456.7"},
        {1234567.0f, "1234567.0"},
        // Seven digits do not read back: nine are written.
        {12345678.0f, "12345678.0"},
        {16777216.0f, "16777216.0"},
        {1.0f / 3.0f, "0.333333343"},
        // The exponent form: an exponent of at least the digit count, or below -5.
        {1e7f, "1E+07"},
        {1.5e10f, "1.5E+10"},
        {std::numeric_limits<float>::max(), "3.40282347E+38"},
        {1e-5f, "0.00001"},
        {1e-6f, "1E-06"},
        {-2.5e-7f, "-2.5E-07"},
        {std::numeric_limits<float>::min(), "1.17549435E-38"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonFloat::ToString(c.value), c.text) << c.text;
}

TEST(JsonFloat, ValuesJsonCannotHoldAreNull) {
    EXPECT_EQ(JsonFloat::ToString(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(JsonFloat::ToString(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(JsonFloat::ToString(-std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonFloat, EveryTextReadsBackAsTheSameFloat) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    while (checked < 20000) {
        const uint32_t b = bits(random);
        float v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v)) continue;
        const std::string text = JsonFloat::ToString(v);
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
        // Never a bare integer, never more than nine significant digits.
        ASSERT_NE(text.find_first_of(".E"), std::string::npos) << text;
        std::string digits;
        for (char ch : text.substr(0, text.find('E')))
            if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        ASSERT_LE(digits.size(), 9u) << text;
        ++checked;
    }
}

}  // namespace
}  // namespace ScriptsCore::Tools::Events
