#pragma once
// Real HTTP peers on loopback for the network tests: a cpp-httplib server on a free port, a port
// that refuses connections (support/RefusingPort.h), and a loop that polls a client until
// something has happened.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"
#include "support/RefusingPort.h"

namespace Platform::Testing {

class LoopbackServer {
public:
    // `routes` registers the handlers; they are all in place before the first connection.
    // A TLS server comes in as `server`; its URLs then start with "https".
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http")
        : _server(std::move(server)), _scheme(std::move(scheme)) {
        routes(*_server);
        // One request per connection: a client that outlives the server must not hold up its stop.
        _server->set_keep_alive_max_count(1);
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) {
            ADD_FAILURE() << "cannot bind a loopback port for the test server";
            return;
        }
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // stop() does nothing until the loop runs, so it must be running before anyone may stop it.
        // The bound only keeps a broken server from hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!_server->is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!_server->is_running()) ADD_FAILURE() << "the test server on port " << _port << " did not start listening in 10 s";
    }
    ~LoopbackServer() {
        _server->stop();
        if (_thread.joinable()) _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return _scheme + "://127.0.0.1:" + std::to_string(_port) + path; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
};

// Polls until `done` holds. The bound only keeps a broken test from hanging; no test measures time.
inline bool PollUntil(HttpClient& client, const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
        client.Wait(std::chrono::milliseconds(10));
        client.Poll();
    }
    return done();
}

}  // namespace Platform::Testing
