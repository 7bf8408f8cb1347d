#include "tools/event_sink/SinkOptions.h"

#include <charconv>

namespace LawnCrew::EventSink {
namespace {

bool ParseInt(const std::string& text, int min, int max, int& out) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

SinkParse ParseSinkOptions(const std::vector<std::string>& args) {
    SinkParse r;
    SinkOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--port") {
            if (!value(v)) return r;
            if (!ParseInt(v, 0, 65535, o.port)) r.error = "--port: \"" + v + "\" is not a port (0 to 65535)";
        } else if (a == "--status") {
            if (!value(v)) return r;
            if (!ParseInt(v, 200, 599, o.status)) r.error = "--status: \"" + v + "\" is not an HTTP status (200 to 599)";
        } else if (a == "--out") {
            if (!value(o.outFile)) return r;
            if (o.outFile.empty()) r.error = "--out: the file name is empty";
        } else if (a == "--path") {
            if (!value(o.path)) return r;
            if (o.path.empty() || o.path[0] != '/') r.error = "--path: \"" + o.path + "\" must start with /";
        } else {
            r.error = "unknown option \"" + a + "\" (see --help)";
        }
        if (!r.error.empty()) return r;
    }
    return r;
}

std::string SinkHelpText() {
    return "event-sink: receives the game's event batches on 127.0.0.1 and keeps them\n"
           "\n"
           "usage: event-sink [options]\n"
           "  --port N     port to listen on (default 8765; 0 picks a free one)\n"
           "  --path P     path of the endpoint (default /ev)\n"
           "  --status S   answer well-formed batches with status S (default 200), to test failures\n"
           "  --out FILE   append each batch as one line to FILE (default: standard output)\n"
           "  --quiet      no line per request on standard error\n"
           "  --help       show this and exit\n"
           "\n"
           "A POST must carry the headers Content-Type: application/json, X-Device-Type: android,\n"
           "X-App-Version, X-App-Key and User-Agent (<bundle>-android-<version>), and its body must be\n"
           "one JSON document {\"events\":[...]} of flat event records; otherwise the answer is 400 with\n"
           "the reason. Stops cleanly on SIGINT or SIGTERM.\n";
}

}  // namespace LawnCrew::EventSink
