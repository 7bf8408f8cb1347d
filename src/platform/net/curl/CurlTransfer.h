#pragma once
// One request on a curl easy handle: owns the handle, the header list, the body it sends and the
// answer it collects. Internal to the HTTP client.
#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace Platform {

class CurlTransfer {
public:
    // Nothing when the request cannot be set up; `error` then says why.
    static std::unique_ptr<CurlTransfer> Create(HttpRequest request, std::string& error);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Easy() const { return _easy; }
    // The outcome once curl reports the transfer done with `code`.
    HttpResponse Finish(CURLcode code);

private:
    CurlTransfer() = default;
    bool Setup(std::string& error);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static int OnDebug(CURL* easy, curl_infotype type, char* data, size_t size, void* self);

    HttpRequest _request;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    HttpResponse _response;
    bool _tooLong = false;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace Platform
