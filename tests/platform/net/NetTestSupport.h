#pragma once
// Real HTTP peers on loopback for the network tests: a cpp-httplib server on a free port, a port
// that refuses connections, and a loop that polls a client until something has happened.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"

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
        if (_port <= 0) ADD_FAILURE() << "cannot bind a loopback port";
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // stop() does nothing until the loop runs, so it must be running before anyone may stop it.
        while (!_server->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        _server->stop();
        if (_thread.joinable()) _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const {
        return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = 0;
    std::thread _thread;
};

// A loopback port that is bound but never listens, so connecting to it is refused.
class RefusingPort {
public:
    RefusingPort() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            ADD_FAILURE() << "cannot reserve a loopback port";
        _port = ntohs(addr.sin_port);
    }
    ~RefusingPort() {
        if (_fd >= 0) ::close(_fd);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _fd = -1;
    int _port = 0;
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
