#pragma once
// An event endpoint on loopback that accepts every connection, reads what comes, and never
// answers: a request to it stays in flight until the client gives up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ScriptsCore::Tools::Events::Testing {

class SilentServer {
public:
    SilentServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(_listener, 16) == 0 &&
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~SilentServer() {
        _stop = true;
        _thread.join();
        for (int fd : _connections) ::close(fd);
        ::close(_listener);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool Listening() const { return _port != 0; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    // Every byte received so far, all connections run together.
    std::string Received() const {
        std::lock_guard lock(_mutex);
        return _received;
    }

private:
    void Serve() {
        while (!_stop) {
            std::vector<pollfd> fds{{_listener, POLLIN, 0}};
            for (int fd : _connections) fds.push_back({fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN)
                if (const int fd = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0) _connections.push_back(fd);
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[4096];
                const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    std::lock_guard lock(_mutex);
                    _received.append(buffer, static_cast<size_t>(n));
                } else {
                    // The client went away: nothing more can come on this one.
                    ::close(fds[i].fd);
                    std::erase(_connections, fds[i].fd);
                }
            }
        }
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop = false;
    std::vector<int> _connections;  // the serving thread's own
    mutable std::mutex _mutex;
    std::string _received;
    std::thread _thread;
};

}  // namespace ScriptsCore::Tools::Events::Testing
