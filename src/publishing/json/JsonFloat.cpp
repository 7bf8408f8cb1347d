/*
 * Splits a float into significant digits and a decimal exponent, then lays them out as text.
 * Append picks the precision with ReadsBackAs, gets the digits from ToDecimal and chooses the
 * layout by the exponent.
 */
#include "publishing/json/JsonFloat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ScriptsCore::Tools::Events {
namespace {

// The digits of `value` rounded to `precision` significant digits, and its decimal exponent.
struct Decimal {
    char digits[16];
    int count = 0;
    int exponent = 0;
};

Decimal ToDecimal(float value, int precision) {
    char text[32];
    // Scientific form has one digit before the point, so precision - 1 after it gives precision
    // digits in all.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision - 1).ptr;
    Decimal d;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    // p stands on 'e'. from_chars rejects a leading '+', so it is skipped, while a '-' is left for
    // it to read.
    std::from_chars(p + 1 + (p[1] == '+'), end, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

bool ReadsBackAs(float value, int precision) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision - 1).ptr;
    float back = 0;
    std::from_chars(text, end, back);
    return back == value;
}

}  // namespace

void JsonFloat::Append(std::string& out, float value) {
    // JSON has no word for them; null keeps the document valid.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Nine significant digits identify any float. 16777216 reads back from 7 digits as 16777220,
    // so it takes 9 and is written 16777216.0, while 10000000 passes with 7 and becomes 1E+07.
    const int precision = ReadsBackAs(value, 7) ? 7 : 9;
    const Decimal d = ToDecimal(std::fabs(value), precision);
    if (std::signbit(value)) out += '-';
    const std::string_view digits(d.digits, static_cast<size_t>(d.count));
    if (d.exponent < -5 || d.exponent >= precision) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        const int e = std::abs(d.exponent);
        if (e < 10) out += '0';
        out += std::to_string(e);
        return;
    }
    if (d.exponent < 0) {
        out += "0.";
        // 0.00015 has digits 15 and exponent -4, so three zeros follow the point.
        out.append(static_cast<size_t>(-d.exponent - 1), '0');
        out += digits;
        return;
    }
    // 1500 has digits 15 and exponent 3: four integer digits, so two zeros are padded and it reads
    // 1500.0. For 12.5, digits 125 split after the second.
    const auto integerDigits = static_cast<size_t>(d.exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
        out += ".0";
        return;
    }
    out += digits.substr(0, integerDigits);
    out += '.';
    out += digits.substr(integerDigits);
}

std::string JsonFloat::ToString(float value) {
    std::string out;
    Append(out, value);
    return out;
}

}  // namespace ScriptsCore::Tools::Events
