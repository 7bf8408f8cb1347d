#pragma once
// A loopback port that is bound but never listens, so connecting to it is refused: an endpoint
// nothing can answer on, and that no other program can take while it exists.
#include <string>

namespace Platform::Testing {

class RefusingPort {
public:
    // Throws std::runtime_error when no loopback port can be reserved.
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path) const;

private:
    int _fd = -1;
    int _port = 0;
};

}  // namespace Platform::Testing
