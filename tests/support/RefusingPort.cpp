/*
 * Binds a TCP socket to a loopback port and holds it, without calling listen(), until the object
 * is destroyed.
 */
#include "support/RefusingPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Platform::Testing {

RefusingPort::RefusingPort() {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so getsockname has to follow bind to learn which.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // The reason is saved first because close() may overwrite errno; the destructor does not
        // run after a throw here.
        const std::string why = std::strerror(errno);
        if (_fd >= 0) ::close(_fd);
        throw std::runtime_error("cannot reserve a loopback port: " + why);
    }
    _port = ntohs(addr.sin_port);
}

RefusingPort::~RefusingPort() { ::close(_fd); }

std::string RefusingPort::Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

}  // namespace Platform::Testing
