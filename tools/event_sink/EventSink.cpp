#include "tools/event_sink/EventSink.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cstdio>
#include <iostream>

#include "platform/storage/Files.h"
#include "tools/event_sink/BatchCheck.h"

namespace LawnCrew::EventSink {
namespace {
constexpr const char* kHost = "127.0.0.1";
constexpr const char* kTextType = "text/plain";
}  // namespace

EventSink::EventSink(SinkOptions options) : _options(std::move(options)), _server(std::make_unique<httplib::Server>()) {
    _server->set_payload_max_length(size_t{32} << 20);
    // A game that keeps its connection open must not hold up a stop for long.
    _server->set_keep_alive_timeout(1);
    // The library's default also shares the port (SO_REUSEPORT), which would let a second sink
    // start on it and quietly take half the batches. Reusing a port left in TIME_WAIT is enough.
    _server->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    _server->Post(_options.path, [this](const httplib::Request& req, httplib::Response& res) { OnPost(req, res); });
    _server->Get(_options.path, [](const httplib::Request&, httplib::Response& res) {
        res.status = 405;
        res.set_header("Allow", "POST");
        res.set_content("event batches are POSTed here\n", kTextType);
    });
}

EventSink::~EventSink() { Stop(); }

bool EventSink::Start(std::string& error) {
    _port = _options.port == 0 ? _server->bind_to_any_port(kHost)
                               : (_server->bind_to_port(kHost, _options.port) ? _options.port : -1);
    if (_port <= 0) {
        error = std::string("cannot listen on ") + kHost + ":" + std::to_string(_options.port) + " (is it in use?)";
        return false;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() does nothing until the loop runs: wait for it so that a Stop right after Start works.
    while (!_server->is_running()) std::this_thread::yield();
    return true;
}

void EventSink::Stop() {
    if (!_thread.joinable()) return;
    _server->stop();
    _thread.join();
}

std::string EventSink::Url() const { return std::string("http://") + kHost + ":" + std::to_string(_port) + _options.path; }

std::vector<std::string> EventSink::Batches() const {
    std::lock_guard lock(_mutex);
    return {_kept.begin(), _kept.end()};
}

void EventSink::OnPost(const httplib::Request& request, httplib::Response& response) {
    std::string problem =
        CheckHeaders([&](std::string_view name) { return request.get_header_value(std::string(name).c_str()); });
    BodyCheck body;
    if (problem.empty()) {
        body = CheckBatchBody(request.body);
        problem = body.problem;
    }
    if (!problem.empty()) {
        ++_rejected;
        Note("400 " + problem);
        response.status = 400;
        response.set_content(problem + "\n", kTextType);
        return;
    }
    // A failure asked for on the command line stands for a service that did not take the batch.
    const bool kept = _options.status < 300;
    if (kept) {
        Write(body.line);
        ++_batches;
        _events += body.eventCount;
    } else {
        ++_failed;
    }
    Note(std::to_string(_options.status) + " batch of " + std::to_string(body.eventCount) + " events" +
         (kept ? "" : " (not kept)"));
    response.status = _options.status;
    response.set_content(_options.status < 300 ? "ok\n" : "status chosen on the command line\n", kTextType);
}

void EventSink::Write(const std::string& line) {
    std::lock_guard lock(_mutex);
    if (_options.outFile.empty()) {
        std::cout << line << '\n' << std::flush;
    } else if (!Platform::Files::AppendLine(_options.outFile, line)) {
        std::cerr << "event-sink: cannot append to " << _options.outFile << '\n';
    }
    _kept.push_back(line);
    if (_kept.size() > kKeptBatches) _kept.pop_front();
}

void EventSink::Note(const std::string& line) const {
    if (_options.quiet) return;
    std::lock_guard lock(_mutex);
    std::cerr << "event-sink: " << line << '\n';
}

}  // namespace LawnCrew::EventSink
