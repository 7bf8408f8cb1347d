#pragma once
// Typed custom data of a track or a marker: a description lists the field names by kind, a
// handler holds their values, and both meet in the custom-data text.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace MusicTool::Scripts::SO {

// Authored: the fields of one kind of custom data, in writing order within each kind.
struct CustomDataDescription {
    std::vector<std::string> Int;
    std::vector<std::string> Float;
    std::vector<std::string> Text;
    std::vector<std::string> Bool;

    // Every field at its default: {"a":0,"b":0,"c":"","d":False}; "{}" with no field.
    std::string FormatToJson() const;
};

}  // namespace MusicTool::Scripts::SO

namespace MusicTool::Scripts::Data {

class CustomDataHandler {
public:
    // Every described field at its default: 0, 0, empty text, false.
    explicit CustomDataHandler(const SO::CustomDataDescription& description);
    // Every described field read from the custom-data text.
    CustomDataHandler(const SO::CustomDataDescription& description, std::string_view text);

    // The text of the described fields the handler holds, in the description's order.
    static std::string ToJson(const SO::CustomDataDescription& description, const CustomDataHandler& handler);

    std::map<std::string, int> IntValues;
    std::map<std::string, float> FloatValues;
    std::map<std::string, std::string> TextValues;
    std::map<std::string, bool> BoolValues;
};

}  // namespace MusicTool::Scripts::Data
