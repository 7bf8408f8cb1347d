#pragma once
// The development event endpoint: an HTTP server on 127.0.0.1 that checks each POSTed batch,
// answers it, and appends every well-formed one it answers with success as a line to a file or
// to standard output.
// Requests are served on the server's own threads; the counters may be read from any thread.
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/event_sink/SinkOptions.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace LawnCrew::EventSink {

class EventSink {
public:
    static constexpr size_t kKeptBatches = 1000;

    explicit EventSink(SinkOptions options);
    ~EventSink();
    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

    // Listens and serves in the background. False, with the reason, when the port cannot be had.
    bool Start(std::string& error);
    void Stop();

    int Port() const { return _port; }
    std::string Url() const;

    // Batches kept (written out).
    size_t BatchCount() const { return _batches; }
    size_t EventCount() const { return _events; }
    // Malformed requests, answered 400.
    size_t RejectedCount() const { return _rejected; }
    // Well-formed batches answered with a failure status chosen on the command line; not kept.
    size_t FailedCount() const { return _failed; }
    // The latest accepted batches as written, oldest first.
    std::vector<std::string> Batches() const;

private:
    void OnPost(const httplib::Request& request, httplib::Response& response);
    void Write(const std::string& line);
    void Note(const std::string& line) const;

    SinkOptions _options;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    std::atomic<size_t> _batches{0}, _events{0}, _rejected{0}, _failed{0};
    mutable std::mutex _mutex;  // the output and the kept batches
    std::deque<std::string> _kept;
};

}  // namespace LawnCrew::EventSink
