#pragma once
// HTTP for game code: POST with a raw body and ordered headers, GET. Requests run in the
// background on libcurl's multi interface; the client is polled once per frame (at input time
// when it belongs to an engine) and every outcome reaches its callback on the main thread,
// never from inside Send. TLS peers are always verified. Only http and https URLs are accepted.
// While the network is not reachable requests fail at once with a network error.
#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpRequestHandle.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Engine.h"

namespace Platform {

class HttpClientCore;

class HttpClient : public EngineServer, public EngineService {
public:
    // Polled by its owner (tools, tests).
    HttpClient();
    // Polled at the start of every frame of `engine`.
    explicit HttpClient(Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The engine's client, created on first use.
    static HttpClient& Of(Engine& engine) { return engine.Service<HttpClient>(); }

    // The callback gets the outcome, whatever it is, unless the request is cancelled first.
    HttpRequestHandle Send(HttpRequest request, HttpCallback callback);
    // Moves the transfers on and tells the callbacks of the requests that have ended.
    void Poll();
    // Sleeps until a transfer has something to do or `atMost` has passed. For tools and tests.
    void Wait(std::chrono::milliseconds atMost);
    // Requests whose callback has not run yet.
    size_t PendingCount() const;

    void OnInput() override { Poll(); }

private:
    std::shared_ptr<HttpClientCore> _core;
    Engine* _engine = nullptr;
};

}  // namespace Platform
