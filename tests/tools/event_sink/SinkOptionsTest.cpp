/*
 * Passes argument lists, without a program name, to ParseSinkOptions and checks the options and
 * error text that come back. An empty error means the whole list was accepted.
 */
#include "tools/event_sink/SinkOptions.h"

#include <gtest/gtest.h>

namespace LawnCrew::EventSink {
namespace {

TEST(SinkOptions, DefaultsServeTheDevelopmentEndpoint) {
    SinkParse p = ParseSinkOptions({});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.port, 8765);
    EXPECT_EQ(p.options.path, "/ev");
    EXPECT_EQ(p.options.status, 200);
    EXPECT_EQ(p.options.outFile, "");
}

TEST(SinkOptions, ReadsEveryOption) {
    // Port 0 is a valid value, and --help last in the list does not keep the options before it
    // from being read.
    SinkParse p = ParseSinkOptions({"--port", "0", "--status", "500", "--out", "b.jsonl", "--path", "/x", "--quiet", "--help"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.port, 0);
    EXPECT_EQ(p.options.status, 500);
    EXPECT_EQ(p.options.outFile, "b.jsonl");
    EXPECT_EQ(p.options.path, "/x");
    EXPECT_TRUE(p.options.quiet);
    EXPECT_TRUE(p.options.help);
}

TEST(SinkOptions, TheLastOfARepeatedOptionCounts) {
    // Mixes the two spellings, "--port 2" and "--port=3", to show that position decides and not
    // the form.
    SinkParse p = ParseSinkOptions({"--port", "1", "--port", "2", "--port=3"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.port, 3);
}

TEST(SinkOptions, NamesWhatIsWrong) {
    // The number cases cover values out of range (70000 is above 65535, 99 is below 200) and
    // trailing text: "80x" must be refused, not read as 80.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--port"}, "--port needs a value"},
        {{"--port", "70000"}, "--port: \"70000\" is not a port (0 to 65535)"},
        {{"--port", "80x"}, "--port: \"80x\" is not a port (0 to 65535)"},
        {{"--status", "99"}, "--status: \"99\" is not an HTTP status (200 to 599)"},
        {{"--out", ""}, "--out: the file name is empty"},
        {{"--path", "ev"}, "--path: \"ev\" must start with /"},
        {{"--verbose"}, "unknown option \"--verbose\" (see --help)"},
        {{"8765"}, "unexpected argument \"8765\" (see --help)"},
        {{"--quiet=yes"}, "--quiet takes no value"},
        // Every value is checked, not only the one that counts.
        {{"--status", "99", "--status", "500"}, "--status: \"99\" is not an HTTP status (200 to 599)"},
        // Help does not hide a mistake.
        {{"--help", "--port", "x"}, "--port: \"x\" is not a port (0 to 65535)"},
    };
    // The first argument labels a failure, so no case may have an empty list.
    for (const auto& [args, error] : cases) EXPECT_EQ(ParseSinkOptions(args).error, error) << args[0];
}

}  // namespace
}  // namespace LawnCrew::EventSink
