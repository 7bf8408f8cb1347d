// The one JSON field reader: the form of every problem, the field paths, what is refused and what a
// logging reader keeps going with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "utils/JsonFields.h"

namespace Core {
namespace {

using Platform::LogSeverity;
using Platform::Vec3;

// Feeds JSON texts to BasicJsonFields and JsonReport and pins both the values read and the exact
// problem messages. ReadDocument is the shared reader: it parses the text, takes fields of the
// various kinds into a Read, enters a list and a nested object with readers of their own, and
// finally rejects unknown fields. The report's mode decides what a problem does: Stop throws a
// JsonProblem at the first one, Log writes an error line and goes on. Read has its own defaults,
// so a field that was absent or refused shows up as an unchanged value.
struct Read {
    bool on = false;
    int n = 7;
    float x = 0.25f, size = 1;
    std::string name;
    Vec3 at{};
    std::vector<int> ks;
    int depth = 0;
    Platform::SystemLanguage lang = Platform::SystemLanguage::English;
};

// Reads a document of every kind of field; `report` decides whether the first problem stops it.
template <class J>
Read ReadDocument(JsonReport& report, std::string_view text) {
    using Fields = BasicJsonFields<J>;
    Read r;
    const std::optional<J> doc = report.Parse<J>(text);
    // Without a document there is nothing to read, and the caller gets the plain defaults.
    if (!doc) return r;
    Fields f(report, *doc);
    // Makes the key known without reading it, or RejectUnknown below would report it.
    f.Ignore("about");
    // Only required fields are reported when missing; the optional ones silently keep their
    // defaults.
    f.String("name", r.name, Fields::kRequired);
    f.Bool("on", r.on);
    f.Int("n", r.n);
    f.Float("x", r.x);
    f.Positive("size", r.size);
    f.Point("at", r.at);
    f.Language("lang", r.lang);
    // A null result skips the loop, so the list may be left out.
    if (const J* list = f.Array("list")) {
        for (size_t i = 0; i < list->size(); ++i) {
            // Shares the report but extends the path, so that a problem in the second element is
            // named list[1].k.
            Fields e(report, (*list)[i], JsonPath(f.Field("list"), i));
            int k = 0;
            // Int tells whether it read a value. Without this test a refused element would add the
            // initial 0 to the list.
            if (e.Int("k", k, Fields::kRequired)) r.ks.push_back(k);
            e.RejectUnknown();
        }
    }
    if (const J* inner = f.Find("inner")) {
        Fields g(report, *inner, f.Field("inner"));
        // The object as a whole is optional, but once it is there it must have a depth.
        g.Int("depth", r.depth, Fields::kRequired);
        g.RejectUnknown();
    }
    // Must come after all the other reads, since it reports the keys that none of them asked for.
    // Placed before the lookup of "inner", it would reject that valid field.
    f.RejectUnknown();
    return r;
}

// Each check runs with both JSON types the readers use.
template <class J>
void AGoodDocumentGivesEveryField() {
    // In this mode a problem would throw, so getting past the read already means that there was
    // none.
    JsonReport report("f.json", JsonReport::Mode::Stop);
    const Read r = ReadDocument<J>(report, R"({"about": "a comment", "name": "lawn", "on": true, "n": -4,
        "x": 1e30, "size": 2.5, "at": [1, 2, 3], "lang": "French", "list": [{"k": 1}, {"k": 2}], "inner": {"depth": 3}})");
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(r.name, "lawn");
    EXPECT_TRUE(r.on);
    EXPECT_EQ(r.n, -4);
    EXPECT_FLOAT_EQ(r.x, 1e30f);
    EXPECT_FLOAT_EQ(r.size, 2.5f);
    EXPECT_EQ(r.at, (Vec3{1, 2, 3}));
    EXPECT_EQ(r.lang, Platform::SystemLanguage::French);
    EXPECT_EQ(r.ks, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.depth, 3);
}

template <class J>
void TheFirstProblemStopsTheReading() {
    // Rows about later fields carry a valid name, because its absence would stop the reading
    // first. 2147483648 is one above the largest int, and 18446744073709551615 fits only an
    // unsigned 64-bit value and must not wrap to -1. 1e300 is a valid double but too large for a
    // float, so the field is refused; 1e808 is too large even for a double, so the parser itself
    // fails and the message names no field.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "f.json: must be an object"},
        {"{}", "f.json: name: missing"},
        {R"({"name": 1})", "f.json: name: must be a text"},
        {R"({"name": "a", "on": 1})", "f.json: on: must be true or false"},
        {R"({"name": "a", "n": 1.5})", "f.json: n: must be a whole number"},
        {R"({"name": "a", "n": 2147483648})", "f.json: n: is out of range"},
        {R"({"name": "a", "n": -2147483649})", "f.json: n: is out of range"},
        {R"({"name": "a", "n": 18446744073709551615})", "f.json: n: is out of range"},
        {R"({"name": "a", "x": "1"})", "f.json: x: must be a number"},
        {R"({"name": "a", "x": 1e300})", "f.json: x: must be a finite number"},
        {R"({"name": "a", "size": 0})", "f.json: size: must be greater than 0"},
        {R"({"name": "a", "size": -1})", "f.json: size: must be greater than 0"},
        {R"({"name": "a", "at": [1, 2]})", "f.json: at: must be an array of 3 numbers"},
        {R"({"name": "a", "at": [1, "2", 3]})", "f.json: at: must be an array of 3 numbers"},
        {R"({"name": "a", "at": [1, 2, 1e300]})", "f.json: at: must be an array of 3 finite numbers"},
        {R"({"name": "a", "lang": "Klingon"})", "f.json: lang: must name a language, such as \"French\""},
        {R"({"name": "a", "list": {}})", "f.json: list: must be an array"},
        {R"({"name": "a", "list": [3]})", "f.json: list[0]: must be an object"},
        {R"({"name": "a", "list": [{"k": 1}, {"k": "2"}]})", "f.json: list[1].k: must be a whole number"},
        {R"({"name": "a", "list": [{"k": 1}, {}]})", "f.json: list[1].k: missing"},
        {R"({"name": "a", "list": [{"k": 1, "j": 2}]})", "f.json: list[0].j: unknown field"},
        {R"({"name": "a", "inner": 5})", "f.json: inner: must be an object"},
        {R"({"name": "a", "inner": {"depth": 1, "deep": 2}})", "f.json: inner.deep: unknown field"},
        {R"({"name": "a", "nmae": "b"})", "f.json: nmae: unknown field"},
        {R"({"name": "a", "x": 1e808})", "f.json: not valid JSON (number overflow parsing '1e808')"},
        {R"({"name": "a", "list": [{"k": -1e400}]})", "f.json: not valid JSON (number overflow parsing '-1e400')"},
        {"{\"name\": ",
         "f.json: not valid JSON (parse error at line 1, column 10: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal)"},
    };
    for (const auto& [text, error] : cases) {
        // A new report for each row, so that Ok() below speaks only of this text. It stands
        // outside the try block because it is still asked after the throw.
        JsonReport report("f.json", JsonReport::Mode::Stop);
        try {
            ReadDocument<J>(report, text);
            // Reached only if the reader did not throw.
            ADD_FAILURE() << text << ": no problem reported";
        } catch (const JsonProblem& p) {
            EXPECT_STREQ(p.what(), error) << text;
        }
        EXPECT_FALSE(report.Ok()) << text;
    }
}

template <class J>
void ALoggingReaderGoesOn() {
    Platform::ScopedLogCapture log;
    // The last argument is put in front of the file name in the logged lines.
    JsonReport report("f.json", JsonReport::Mode::Log, "[Tables] ");
    // The null for "x" counts as a wrong type, not as an absent field, and is reported. The 4 in
    // the list is skipped while its neighbours 1 and 5 are kept.
    const Read r = ReadDocument<J>(report, R"({"on": "yes", "n": 3, "x": null, "size": -2, "list": [{"k": 1}, 4, {"k": 5}],
        "inner": {"depth": "deep"}, "extra": 1})");
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(r.n, 3);
    EXPECT_FALSE(r.on);
    // The refused value leaves the default in place; the same holds for size below.
    EXPECT_FLOAT_EQ(r.x, 0.25f);
    EXPECT_FLOAT_EQ(r.size, 1);
    EXPECT_EQ(r.ks, (std::vector<int>{1, 5}));
    EXPECT_EQ(r.depth, 0);
    std::vector<std::string> lines;
    for (const Platform::LogEntry& e : log->entries)
        if (e.severity == LogSeverity::Error) lines.push_back(e.line);
    // Comparing the whole list pins order and number. The lines follow the order of the calls in
    // ReadDocument, so "extra" comes last. The element that is no object gives one line only,
    // without a further complaint about its missing k.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Tables] f.json: name: missing",
                         "[Tables] f.json: on: must be true or false",
                         "[Tables] f.json: x: must be a number",
                         "[Tables] f.json: size: must be greater than 0",
                         "[Tables] f.json: list[1]: must be an object",
                         "[Tables] f.json: inner.depth: must be a whole number",
                         "[Tables] f.json: extra: unknown field",
                     }));
}

TEST(JsonFieldsTest, AGoodDocumentGivesEveryField) {
    AGoodDocumentGivesEveryField<nlohmann::json>();
    // This type keeps keys in document order while the plain one sorts them; the results must not
    // depend on that.
    AGoodDocumentGivesEveryField<nlohmann::ordered_json>();
}

TEST(JsonFieldsTest, TheFirstProblemStopsTheReadingNamingTheFileAndTheField) {
    TheFirstProblemStopsTheReading<nlohmann::json>();
    TheFirstProblemStopsTheReading<nlohmann::ordered_json>();
}

TEST(JsonFieldsTest, ALoggingReaderReportsEveryProblemAndKeepsTheValuesItCouldNotRead) {
    ALoggingReaderGoesOn<nlohmann::json>();
    ALoggingReaderGoesOn<nlohmann::ordered_json>();
}

TEST(JsonReportTest, WarningsGoOnAndTheDocumentHasNoField) {
    Platform::ScopedLogCapture log;
    JsonReport report("dir/f.json", JsonReport::Mode::Stop, "[Config] ");
    // A warning neither throws in Stop mode nor clears Ok().
    report.Warn("list", "has 2 entries");
    EXPECT_TRUE(report.Ok());
    EXPECT_TRUE(log->Contains("[Config] dir/f.json: list: has 2 entries", LogSeverity::Warning));
    // An empty field name drops its part of the message together with the colon.
    EXPECT_EQ(JsonMessage("f.json", "", "cannot be read"), "f.json: cannot be read");
    // Built from the inside out: "pieces", then "pieces[3]", then "pieces[3].size". A name gets a
    // dot only when something stands before it, and an index never gets one.
    EXPECT_EQ(JsonPath(JsonPath(JsonPath("", "pieces"), 3), "size"), "pieces[3].size");
    EXPECT_EQ(JsonPath(JsonPath("", 2), "Priority"), "[2].Priority");
}

}  // namespace
}  // namespace Core
