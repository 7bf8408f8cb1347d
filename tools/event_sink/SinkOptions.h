#pragma once
// The command line of event-sink. Every value is checked; a bad one is a one-line error.
#include <string>
#include <vector>

namespace LawnCrew::EventSink {

struct SinkOptions {
    int port = 8765;  // 0: any free port
    std::string path = "/ev";
    int status = 200;     // the answer to a well-formed batch
    std::string outFile;  // empty: batches go to standard output
    bool quiet = false;   // no line per request on standard error
    bool help = false;
};

struct SinkParse {
    SinkOptions options;
    std::string error;  // empty when the command line is good
};

SinkParse ParseSinkOptions(const std::vector<std::string>& args);
std::string SinkHelpText();

}  // namespace LawnCrew::EventSink
