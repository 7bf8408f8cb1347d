#pragma once
// Names one request of an HttpClient. Safe to keep after the request ended or the client is gone.
#include <cstdint>
#include <memory>

namespace Platform {

class HttpClientCore;

class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    HttpRequestHandle(std::weak_ptr<HttpClientCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}

    // True until the callback has run or the request was cancelled.
    bool IsPending() const;
    // Abandons the request: its callback will not run. Does nothing once it has ended.
    void Cancel();
    uint64_t Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }

private:
    std::weak_ptr<HttpClientCore> _core;
    uint64_t _id = 0;
};

}  // namespace Platform
