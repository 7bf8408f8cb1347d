#pragma once
// How one HTTP request ended: either a network error (nothing usable came back) or an answer
// with its status and body.
#include <functional>
#include <string>

namespace Platform {

struct HttpResponse {
    std::string error;      // the network error; empty when an answer arrived
    bool timedOut = false;  // the error is the request's timeout
    long status = 0;        // the HTTP status of the answer; 0 without one
    std::string body;
    std::string sentHeaders;  // only with HttpRequest::captureSentHeaders

    bool HasAnswer() const { return error.empty(); }
    bool IsHttpError() const { return HasAnswer() && status >= 400; }
    // An answer with a status below 400.
    bool Succeeded() const { return HasAnswer() && status < 400; }
};

// Gets the outcome of one request, whatever it is, on the main thread.
using HttpCallback = std::function<void(const HttpResponse&)>;

}  // namespace Platform
