/*
 * Converts between typed name-to-value maps and one flat JSON object. A description lists the
 * field names by type and steers every direction: it prints a default object, fills a handler with
 * defaults or from text, and selects what ToJson writes. Output follows the description's lists,
 * integers first, then floats, texts and booleans, whatever order the maps keep.
 */
#include "music/CustomData.h"

#include "music/JsonFormat.h"

namespace MusicTool::Scripts {
namespace {

using Data::JsonFormat;

// "{" + the pairs joined by commas + "}".
class PairList {
public:
    // Leaves a comma after each pair; Close takes the last one off.
    void Add(std::string pair) {
        _text += pair;
        _text += ',';
    }
    std::string Close() {
        // Longer than "{" means a pair was added: "{a,b," becomes "{a,b}". With no pairs the brace
        // must stay, giving "{}". Call Close once, as a second call would cut into the last pair.
        if (_text.size() > 1) _text.pop_back();
        return _text + "}";
    }

private:
    std::string _text = "{";
};

}  // namespace

// Uses the same defaults as a handler built from the description alone, so the two must change
// together.
std::string SO::CustomDataDescription::FormatToJson() const {
    PairList pairs;
    for (const std::string& name : Int) pairs.Add(JsonFormat::FormatInt(name, 0));
    for (const std::string& name : Float) pairs.Add(JsonFormat::FormatFloat(name, 0));
    for (const std::string& name : Text) pairs.Add(JsonFormat::FormatText(name, ""));
    for (const std::string& name : Bool) pairs.Add(JsonFormat::FormatBool(name, false));
    return pairs.Close();
}

namespace Data {

// Gives each described name an entry, so ToJson leaves none of them out. A name repeated within
// one list shares a single entry.
CustomDataHandler::CustomDataHandler(const SO::CustomDataDescription& description) {
    for (const std::string& name : description.Int) IntValues[name] = 0;
    for (const std::string& name : description.Float) FloatValues[name] = 0;
    for (const std::string& name : description.Text) TextValues[name] = "";
    for (const std::string& name : description.Bool) BoolValues[name] = false;
}

// Looks up only described names, each in the whole text; other fields in the text are not kept and
// vanish when the handler is written back.
CustomDataHandler::CustomDataHandler(const SO::CustomDataDescription& description, std::string_view text) {
    for (const std::string& name : description.Int) IntValues[name] = JsonFormat::ExtractInt(name, text);
    for (const std::string& name : description.Float) FloatValues[name] = JsonFormat::ExtractFloat(name, text);
    for (const std::string& name : description.Text) TextValues[name] = JsonFormat::Extract(name, text);
    for (const std::string& name : description.Bool) BoolValues[name] = JsonFormat::ExtractBool(name, text);
}

// Writes only names that are both described and present in the map of their type. With integers
// "a" and "b" described but only "a" stored, one pair comes out. The handler is const, so find is
// used: operator[] would insert missing names.
std::string CustomDataHandler::ToJson(const SO::CustomDataDescription& description, const CustomDataHandler& handler) {
    PairList pairs;
    for (const std::string& name : description.Int)
        if (auto it = handler.IntValues.find(name); it != handler.IntValues.end())
            pairs.Add(JsonFormat::FormatInt(name, it->second));
    for (const std::string& name : description.Float)
        if (auto it = handler.FloatValues.find(name); it != handler.FloatValues.end())
            pairs.Add(JsonFormat::FormatFloat(name, it->second));
    for (const std::string& name : description.Text)
        if (auto it = handler.TextValues.find(name); it != handler.TextValues.end())
            pairs.Add(JsonFormat::FormatText(name, it->second));
    for (const std::string& name : description.Bool)
        if (auto it = handler.BoolValues.find(name); it != handler.BoolValues.end())
            pairs.Add(JsonFormat::FormatBool(name, it->second));
    return pairs.Close();
}

}  // namespace Data
}  // namespace MusicTool::Scripts
