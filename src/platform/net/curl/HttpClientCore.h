#pragma once
// The state behind an HttpClient: the curl multi handle and the requests in flight. Handles keep
// a weak reference to it, so they stay safe after the client is gone. Internal to the client.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/curl/CurlTransfer.h"

namespace Platform {

class HttpClientCore {
public:
    HttpClientCore();
    ~HttpClientCore();
    HttpClientCore(const HttpClientCore&) = delete;
    HttpClientCore& operator=(const HttpClientCore&) = delete;

    uint64_t Send(HttpRequest request, HttpCallback callback);
    bool IsPending(uint64_t id) const;
    void Cancel(uint64_t id);
    void Poll();
    void Wait(std::chrono::milliseconds atMost);
    size_t PendingCount() const { return _inFlight.size() + _ended.size(); }

private:
    struct InFlight {
        std::unique_ptr<CurlTransfer> transfer;
        HttpCallback callback;
    };
    struct Ended {
        uint64_t id;
        HttpResponse response;
        HttpCallback callback;
    };

    void CollectFinished();
    static void Deliver(Ended& ended);

    CURLM* _multi = nullptr;
    std::map<uint64_t, InFlight> _inFlight;
    // Ended but not yet told, in the order they ended: refused before they started, or finished.
    std::vector<Ended> _ended;
    uint64_t _nextId = 1;
    bool _polling = false;
};

}  // namespace Platform
