/*
 * Forwards every call to one shared core, which the handles returned by Send hold only weakly.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/curl/HttpClientCore.h"

namespace Platform {

HttpClient::HttpClient() : _core(std::make_shared<HttpClientCore>()) {}

// Delegating first means _core exists before AddServer lets the engine reach this client; the
// destructor unregisters only a client that has an engine.
HttpClient::HttpClient(Engine& engine) : HttpClient() {
    _engine = &engine;
    _engine->AddServer(*this);
}

HttpClient::~HttpClient() {
    if (_engine) _engine->RemoveServer(*this);
}

HttpRequestHandle HttpClient::Send(HttpRequest request, HttpCallback callback) {
    return HttpRequestHandle(_core, _core->Send(std::move(request), std::move(callback)));
}

void HttpClient::Poll() { _core->Poll(); }

void HttpClient::Wait(std::chrono::milliseconds atMost) { _core->Wait(atMost); }

size_t HttpClient::PendingCount() const { return _core->PendingCount(); }

}  // namespace Platform
