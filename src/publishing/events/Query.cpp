#include "publishing/events/Query.h"

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/app/Application.h"
#include "platform/net/HttpClient.h"
#include "publishing/events/PublisherHeaders.h"

namespace ScriptsCore::Tools::Events {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;

// A batch is small; a request that takes longer than this is not coming back.
constexpr std::chrono::seconds kRequestTimeout{15};

Result ToResult(const HttpResponse& r) {
    if (!r.HasAnswer()) return Result::Failure(r.error, 0);
    // Only 2xx delivers: a redirect is not followed, so its batch never reached the service.
    if (r.status < 200 || r.status >= 300) return Result::Failure("HTTP " + std::to_string(r.status), r.status);
    return Result::Success(r.body, r.status);
}

// The request is released with the routine, also when the routine is destroyed before its answer.
struct AbandonOnExit {
    Platform::HttpRequestHandle handle;
    ~AbandonOnExit() { handle.Cancel(); }
};

Platform::Routine Exchange(HttpRequest request, Query::ResultCallback callback) {
    // The callback runs as the client hands the answer over, so that someone polling the client
    // (a quitting application) learns the outcome without waiting for the next frame. What it
    // throws surfaces in the routine, as it would had the routine called it.
    struct State {
        bool done = false;
        std::exception_ptr error;
    };
    auto state = std::make_shared<State>();
    AbandonOnExit request_{Platform::HttpClient::Of(Platform::Engine::Current())
                               .Send(std::move(request), [state, callback = std::move(callback)](const HttpResponse& r) {
                                   state->done = true;
                                   try {
                                       if (callback) callback(ToResult(r));
                                   } catch (...) {
                                       state->error = std::current_exception();
                                   }
                               })};
    co_await Platform::WaitUntil([state] { return state->done; });
    if (state->error) std::rethrow_exception(state->error);
}

}  // namespace

Platform::Routine Query::POST(std::string uri, std::string parameters, std::string xAppKey, ResultCallback callback,
                              CustomHeadersCallback customHeadersCallback) {
    HttpRequest request = HttpRequest::Post(std::move(uri), std::move(parameters));
    request.timeout = kRequestTimeout;
    AddCustomHeaders(request, xAppKey);
    if (customHeadersCallback) customHeadersCallback(request);
    return Exchange(std::move(request), std::move(callback));
}

Platform::Routine Query::GET(std::string uri, std::string xAppKey, ResultCallback callback) {
    if (!callback) throw std::invalid_argument("Query.GET needs a callback");
    HttpRequest request = HttpRequest::Get(std::move(uri));
    request.timeout = kRequestTimeout;
    AddCustomHeaders(request, xAppKey);
    return Exchange(std::move(request), std::move(callback));
}

void Query::AddCustomHeaders(HttpRequest& request, std::string_view xAppKey) {
    namespace H = PublisherHeaders;
    request.SetHeader(H::kContentType, H::kJsonContentType);
    request.SetHeader(H::kDeviceType, GetDeviceType());
    request.SetHeader(H::kAppVersion, Platform::Application::Current().version());
    request.SetHeader(H::kAppKey, xAppKey);
    request.SetHeader(H::kUserAgent, UserAgent());
}

std::string Query::GetDeviceType() { return std::string(PublisherHeaders::kAndroidDeviceType); }

std::string Query::UserAgent() {
    const Platform::Application& app = Platform::Application::Current();
    return app.bundleIdentifier() + "-" + GetDeviceType() + "-" + app.version();
}

}  // namespace ScriptsCore::Tools::Events
