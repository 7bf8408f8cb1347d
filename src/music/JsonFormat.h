#pragma once
// The custom-data text: "name":value pairs in one pair of braces, no spaces, no escaping. Numbers
// are written and read in one invariant form whatever the machine's language settings.
#include <string>
#include <string_view>

namespace MusicTool::Scripts::Data {

class JsonFormat {
public:
    static std::string FormatInt(std::string_view name, int value);
    static std::string FormatText(std::string_view name, std::string_view text);
    // At most seven significant digits, "." as the separator, no point in a whole value.
    static std::string FormatFloat(std::string_view name, float value);
    static std::string FormatBool(std::string_view name, bool value);  // True / False

    // The piece after the first piece equal to `name`, the text being cut at each of { } , : and
    // the double quote and empty pieces dropped; empty when the name is absent or last.
    static std::string Extract(std::string_view name, std::string_view text);
    // 0 when the piece is empty or not a number.
    static int ExtractInt(std::string_view name, std::string_view text);
    static float ExtractFloat(std::string_view name, std::string_view text);
    // True only for "True" or "true".
    static bool ExtractBool(std::string_view name, std::string_view text);
};

}  // namespace MusicTool::Scripts::Data
