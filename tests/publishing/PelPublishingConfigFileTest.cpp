// The configuration file: the shipped one loads, every mistake in a file is named.
#include "publishing/config/PelPublishingConfigFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace ScriptsCore::Tools {
namespace {

using P = PelPublishingConfig::PropertiesEnum;
using Platform::LogSeverity;

// LC_ASSETS names the assets folder. Without it the relative path "assets" is used, so the test
// then depends on the directory it is started from.
std::filesystem::path ShippedFile() {
    const char* assets = std::getenv("LC_ASSETS");
    // getenv returns null when the variable is unset, and a path must not be built from a null
    // pointer, hence the fallback inside the expression.
    return std::filesystem::path(assets ? assets : "assets") / "publishing" / "PELEventSettingsPrototype.json";
}

// The default list as a file, with `edit` applied to its JSON first.
std::string FileWith(const std::function<void(nlohmann::ordered_json&)>& edit) {
    // Each call starts from a new default list, so an edit made for one case cannot reach another.
    // InitProperties is not needed here, because the entries are read straight from
    // ListProperties.
    PelPublishingConfig c;
    c.CreatePropertyList();
    nlohmann::ordered_json doc;
    doc["IsRelease"] = false;
    doc["ListProperties"] = nlohmann::ordered_json::array();
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // each entry is written as {"Tooltip": ..., "Value": ...}. Entries go in list order, which
    // lets the edits below address a property by its index.
    for (const auto& p : c.ListProperties) doc["ListProperties"].push_back({{"Tooltip", p.Tooltip}, {"Value", p.Value()}});
    edit(doc);
    return doc.dump();
}

// Turns the outcome of a parse into text, so that a table can compare it. Only std::runtime_error
// is caught: nlohmann's own exceptions do not derive from it, so one that leaked out of Parse
// would fail the test instead of passing as a named mistake.
std::string ErrorOf(const std::string& text) {
    try {
        (void)PelPublishingConfigFile::Parse(text, "cfg.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // A marker that differs from each expected message, so a mistake that goes unnoticed shows up
    // as a mismatch.
    return "(no error)";
}

TEST(PelPublishingConfigFile, TheShippedFileHoldsTheApplicationsValues) {
    // The capture must exist before Load, or warnings logged while loading would be missed by the
    // check for an empty log.
    Platform::ScopedLogCapture log;
    PelPublishingConfig c = PelPublishingConfigFile::Load(ShippedFile());
    c.InitProperties();
    // The streamed front() is evaluated only when the expectation fails, which is when there is at
    // least one entry to show.
    EXPECT_TRUE(log.Sink().entries.empty()) << log.Sink().entries.front().line;
    ASSERT_EQ(c.ListProperties.size(), 23u);
    EXPECT_FALSE(c.IsRelease());
    EXPECT_EQ(c.GetEventEndpoint(false), "http://127.0.0.1:8765/ev");
    EXPECT_EQ(c.GetSetting(P::PrototypeKey), "demo_prototype_app");
    EXPECT_EQ(c.GetSetting(P::IOSBundleID), "com.lawncrew.game");
    // The keys are checked by length alone, so replacing one by another of the same length needs
    // no change here.
    EXPECT_EQ(c.GetSetting(P::TrakliDevKey).size(), 22u);
    EXPECT_EQ(c.GetSetting(P::AndroidXAppKey).size(), 64u);
    EXPECT_EQ(c.GetSetting(P::IOSXAppKey).size(), 64u);
    EXPECT_TRUE(PelPublishingConfig::EndpointProblem(c.GetEventEndpoint(true)).empty());
    EXPECT_EQ(c.GetEventEndpoint(true).rfind("https://", 0), 0u);
}

TEST(PelPublishingConfigFile, NamesTheFileAndTheFieldOfEveryMistake) {
    struct Case {
        const char* name;
        std::string text;
        // Null means the full message is not fixed by the table; the loop then compares only its
        // beginning.
        const char* error;
    };
    // Every text made by FileWith is a valid default document with one thing changed, so the
    // message can only stem from that change. The number in brackets is the entry's index and the
    // name after it is the property at that position: index 4 gives AndroidPackageName. In the
    // last case dump() escapes the line break and parsing restores it, so the key check sees the
    // real characters.
    const Case cases[] = {
        {"not JSON", "{\"ListProperties\": [", nullptr},
        {"not an object", "[]", "cfg.json: must be an object"},
        {"no list", "{}", "cfg.json: ListProperties: missing"},
        {"unknown top field", FileWith([](auto& d) { d["Extra"] = 1; }), "cfg.json: Extra: unknown field"},
        {"flag not a boolean", FileWith([](auto& d) { d["IsRelease"] = "yes"; }), "cfg.json: IsRelease: must be true or false"},
        {"list not a list", FileWith([](auto& d) { d["ListProperties"] = 3; }), "cfg.json: ListProperties: must be an array"},
        {"entry not an object", FileWith([](auto& d) { d["ListProperties"][4] = "x"; }),
         "cfg.json: ListProperties[4] (AndroidPackageName): must be an object"},
        {"entry without value", FileWith([](auto& d) { d["ListProperties"][0].erase("Value"); }),
         "cfg.json: ListProperties[0] (AppName).Value: missing"},
        {"value not a text", FileWith([](auto& d) { d["ListProperties"][21]["Value"] = 0; }),
         "cfg.json: ListProperties[21] (LatestBuildNumber).Value: must be a text"},
        {"unknown entry field", FileWith([](auto& d) { d["ListProperties"][2]["value"] = "x"; }),
         "cfg.json: ListProperties[2] (IOSBundleID).value: unknown field"},
        {"plain http to the world", FileWith([](auto& d) { d["ListProperties"][16]["Value"] = "http://events.example.com/ev"; }),
         "cfg.json: ListProperties[16] (EndPointProd).Value: the endpoint plain http is only for this machine (127.0.0.1, "
         "localhost); use https"},
        {"a key with a line break", FileWith([](auto& d) { d["ListProperties"][18]["Value"] = "abc\r\nX-Evil: 1"; }),
         "cfg.json: ListProperties[18] (AndroidXAppKey).Value: a key holds only letters and digits"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // The text that is not JSON has 20 characters, so the parser meets the end of input at
        // column 21. What follows that prefix is the JSON library's wording and is left unchecked.
        if (c.error) EXPECT_EQ(error, c.error) << c.name;
        else
            EXPECT_EQ(error.rfind("cfg.json: not valid JSON (parse error at line 1, column 21", 0), 0u)
                << c.name << ": " << error;
    }
    // The counter-check: the unedited document parses, so the errors above come from the edits and
    // not from FileWith itself.
    EXPECT_EQ(ErrorOf(FileWith([](auto&) {})), "(no error)");
}

TEST(PelPublishingConfigFile, ALoadedFlagIsTheStoredOneAndLeavesTheEntriesAlone) {
    PelPublishingConfig c = PelPublishingConfigFile::Parse(FileWith([](auto& d) { d["IsRelease"] = true; }), "cfg.json");
    c.InitProperties();
    EXPECT_TRUE(c.IsRelease());
    // The default entry says "true" in lower case, while SetIsRelease writes "True". Finding the
    // lower-case text shows that loading the flag did not rewrite the entry.
    EXPECT_EQ(c.GetSetting(P::Release), "true");
}

// These faults are logged and parsing still returns a configuration, unlike the mistakes above,
// which throw. An exception from Parse would escape the loop and fail the test.
TEST(PelPublishingConfigFile, WarnsWhenTheListCannotBeReadAsIntended) {
    struct Case {
        const char* name;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* warning;
    };
    const Case cases[] = {
        {"short",
         [](auto& d) {
             auto& l = d["ListProperties"];
             // Indices 0 to 13 remain, so the first property without an entry is number 14,
             // TrakliDevKey, the one the warning names.
             l.erase(l.begin() + 14, l.end());
         },
         "[PelPublishingConfig] cfg.json: ListProperties: has 14 entries, not 23; the properties from TrakliDevKey on "
         "cannot be read"},
        {"long",
         [](auto& d) {
             // Appends a 24th entry at index 23, one past the last property.
             d["ListProperties"].push_back({{"Tooltip", "x"}, {"Value", "y"}});
         },
         "[PelPublishingConfig] cfg.json: ListProperties: has 24 entries; those after 23 belong to no property"},
        {"swapped", [](auto& d) { std::swap(d["ListProperties"][15], d["ListProperties"][16]); },
         "[PelPublishingConfig] cfg.json: ListProperties[15] (EndPointDev).Tooltip: is \"[End point PROD]\" where "
         "\"[End point DEV]\" belongs; entries are read by position"},
    };
    for (const Case& c : cases) {
        // A new capture for every case, so that a warning logged for an earlier case cannot
        // satisfy this one.
        Platform::ScopedLogCapture log;
        PelPublishingConfig config = PelPublishingConfigFile::Parse(FileWith(c.edit), "cfg.json");
        EXPECT_TRUE(log->Contains(c.warning, LogSeverity::Warning)) << c.name;
    }
}

TEST(PelPublishingConfigFile, AMissingFileIsNamed) {
    try {
        (void)PelPublishingConfigFile::Load("/nonexistent/PELEventSettingsPrototype.json");
        // Reached only when Load returns; without it the test would pass if no exception came.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/PELEventSettingsPrototype.json: cannot be read (missing or unreadable)");
    }
}

}  // namespace
}  // namespace ScriptsCore::Tools
