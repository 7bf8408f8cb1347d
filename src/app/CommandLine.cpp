#include "app/CommandLine.h"

#include <charconv>
#include <filesystem>
#include <functional>
#include <map>

#include "publishing/config/PelPublishingConfig.h"

namespace LawnCrew {
namespace {

bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
    long long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

std::string HelpText() {
    return "Usage: lawncrew [options]\n"
           "  --help               show this text and exit\n"
           "  --headless           run without a window on the virtual clock\n"
           "  --frames N           run N frames, then exit (headless default: 600)\n"
           "  --bot                let the bot play: it presses play, steers the joystick toward\n"
           "                       the nearest grass it can reach and back to the shop when full\n"
           "  --levels N           stop once N levels have been completed (headless without\n"
           "                       --frames: at most 1000000 frames)\n"
           "  --seed S             fix every random generator with seed S (an unsigned integer)\n"
           "  --data-dir DIR       where preferences and saved files live (default: the user's data\n"
           "                       home + /lawncrew)\n"
           "  --width W            screen width in pixels (default 1080)\n"
           "  --height H           screen height in pixels (default 1920)\n"
           "  --record FILE        record this run's input into a replay file\n"
           "  --replay FILE        play the input of a replay file\n"
           "  --screenshot FILE    write a PNG of the last frame (or of --screenshot-frame N)\n"
           "  --screenshot-frame N the frame (from 0) to take the screenshot of; the run ends there\n"
           "  --report json        print a JSON report on standard output at exit\n"
           "  --release            run as a release build (no developer checks or traces)\n"
           "  --offline            run without network: events are kept in the data directory\n"
           "  --event-endpoint URL send event batches to URL (https, or http to 127.0.0.1 /\n"
           "                       localhost; default: the publishing configuration's endpoint)\n"
           "  --assets DIR         where the authored data lives (default: $LC_ASSETS, else\n"
           "                       <executable dir>/../assets, else the source tree's assets/)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    using Setter = std::function<bool(const std::string&)>;
    auto integer = [](int& field, long long lo, long long hi) -> Setter {
        return [&field, lo, hi](const std::string& v) {
            long long x;
            if (!ParseInt(v, lo, hi, x)) return false;
            field = static_cast<int>(x);
            return true;
        };
    };
    auto text = [](std::string& field) -> Setter {
        return [&field](const std::string& v) {
            if (v.empty()) return false;
            field = v;
            return true;
        };
    };
    std::string endpointProblem;
    const std::map<std::string, Setter> valued = {
        {"--event-endpoint",
         [&o, &endpointProblem](const std::string& v) {
             endpointProblem = ScriptsCore::Tools::PelPublishingConfig::EndpointProblem(v);
             if (!endpointProblem.empty()) return false;
             o.eventEndpoint = v;
             return true;
         }},
        {"--frames", integer(o.frames, 0, 1'000'000'000)},
        {"--width", integer(o.width, 64, 16384)},
        {"--levels", integer(o.levels, 1, 1'000'000)},
        {"--height", integer(o.height, 64, 16384)},
        {"--data-dir", text(o.dataDir)},
        {"--record", text(o.recordFile)},
        {"--replay", text(o.replayFile)},
        {"--screenshot", text(o.screenshotFile)},
        {"--screenshot-frame", integer(o.screenshotFrame, 0, 1'000'000'000)},
        {"--assets",
         [&o](const std::string& v) {
             std::error_code ec;
             if (v.empty() || !std::filesystem::is_directory(v, ec)) return false;  // a typo would load no data
             o.assetsDir = v;
             return true;
         }},
        {"--seed",
         [&o](const std::string& v) {
             unsigned long long s = 0;
             auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), s);
             if (ec != std::errc() || p != v.data() + v.size()) return false;
             o.seed = s;
             return true;
         }},
        {"--report",
         [&o](const std::string& v) {
             if (v != "json") return false;
             o.reportJson = true;
             return true;
         }},
    };
    const std::map<std::string, bool*> flags = {{"--help", &o.help}, {"-h", &o.help}, {"--headless", &o.headless},
                                                {"--release", &o.release}, {"--offline", &o.offline},
                                                {"--bot", &o.bot}};

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto v = valued.find(a);
        if (v == valued.end()) {
            r.error = "unknown option: " + a + " (see --help)";
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = "missing value for " + a;
            return r;
        }
        const std::string& value = args[++i];
        if (!v->second(value)) {
            r.error = "bad value for " + a + ": \"" + value + "\"";
            if (!endpointProblem.empty()) r.error += " (the endpoint " + endpointProblem + ")";
            return r;
        }
    }
    if (!o.recordFile.empty() && o.recordFile == o.replayFile) r.error = "--record and --replay name the same file";
    return r;
}

}  // namespace LawnCrew
