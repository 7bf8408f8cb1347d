#pragma once
// One request to the event service with the publisher's five headers, run as a routine that
// waits, frame by frame, while the engine's HTTP client (polled once per frame) works on it. The
// callback runs as soon as the client hands the answer over. Destroying the routine (its host
// going away) abandons the request.
#include <functional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.h"
#include "platform/routine/Routine.h"
#include "publishing/events/Result.h"

namespace ScriptsCore::Tools::Events {

class Query {
public:
    using ResultCallback = std::function<void(const Result&)>;
    using CustomHeadersCallback = std::function<void(Platform::HttpRequest&)>;

    // A failure carries the network error, or "HTTP " and the status for any status outside 2xx.
    static Platform::Routine POST(std::string uri, std::string parameters, std::string xAppKey, ResultCallback callback = {},
                                  CustomHeadersCallback customHeadersCallback = {});
    // `callback` must be given; it is always called.
    static Platform::Routine GET(std::string uri, std::string xAppKey, ResultCallback callback);

    // Sets "Content-Type", "X-Device-Type", "X-App-Version", "X-App-Key", "User-Agent", in that order.
    static void AddCustomHeaders(Platform::HttpRequest& request, std::string_view xAppKey);
    static std::string GetDeviceType();
    // The bundle identifier, "-android-", the application's version.
    static std::string UserAgent();
};

}  // namespace ScriptsCore::Tools::Events
