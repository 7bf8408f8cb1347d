/*
 * Turns the command line of event-sink into a SinkOptions and produces its help text. One function
 * registers the options with a table that is bound to a given SinkOptions; parsing and help each
 * build their own table from it, so an option added there appears in both.
 */
#include "tools/event_sink/SinkOptions.h"

#include "app/cli/OptionTable.h"

namespace LawnCrew::EventSink {
namespace {

// The options of event-sink, writing into o: the parser and the help text both come from here.
void DescribeOptions(Cli::OptionTable& t, SinkOptions& o) {
    // The defaults quoted in the help texts are plain words; the ones in effect are the
    // initialisers in SinkOptions, so change both together.
    t.Integer("--port", "N", o.port, 0, 65535, "is not a port (0 to 65535)",
              "port to listen on (default 8765; 0 picks a free one)");
    // The callback returns the error, or empty when the value is good. "ev" is refused and leaves
    // the path as it was; "/ev" is stored.
    t.Value("--path", "P", "path of the endpoint (default /ev)", [&o](const std::string& v) -> std::string {
        if (v.empty() || v[0] != '/') return Cli::Quoted(v) + " must start with /";
        o.path = v;
        return {};
    });
    // EventSink keeps batches only for a status below 300; from 300 up it counts them as failed.
    t.Integer("--status", "S", o.status, 200, 599, "is not an HTTP status (200 to 599)",
              "answer well-formed batches with status S (default 200), to test failures");
    t.Name("--out", "FILE", o.outFile, "file", "append each batch as one line to FILE (default: standard output)");
    t.Flag("--quiet", o.quiet, "no line per request on standard error");
    t.Flag("-h,--help", o.help, "show this and exit");
    t.Footer(
        "A POST must carry the headers Content-Type: application/json, X-Device-Type: android,\n"
        "X-App-Version, X-App-Key and User-Agent (<bundle>-android-<version>), and its body must be\n"
        "one JSON document {\"events\":[...]} of flat event records; otherwise the answer is 400 with\n"
        "the reason. Stops cleanly on SIGINT or SIGTERM.");
}

constexpr const char* kDescription = "event-sink: receives the game's event batches on 127.0.0.1 and keeps them";

}  // namespace

SinkParse ParseSinkOptions(const std::vector<std::string>& args) {
    SinkParse r;
    Cli::OptionTable table("event-sink", kDescription);
    DescribeOptions(table, r.options);
    // The table writes through references into r.options, so r has to exist before the table and
    // through the parse.
    r.error = table.Parse(args);
    return r;
}

std::string SinkHelpText() {
    Cli::OptionTable table("event-sink", kDescription);
    // Gives the table something to bind to; nothing is parsed into it.
    SinkOptions unused;
    DescribeOptions(table, unused);
    return table.Help();
}

}  // namespace LawnCrew::EventSink
