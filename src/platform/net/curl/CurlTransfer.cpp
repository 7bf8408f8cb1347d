/*
 * Turns one HttpRequest into a configured libcurl easy handle and collects what comes back. Create
 * takes the request over and runs Setup, which checks the headers and sets the options. While
 * libcurl runs the transfer, OnBody and OnDebug append to the response through the object pointer
 * registered with the handle, and Finish turns the result code into the outcome. The handle points
 * into this object, so the object must stay at one address until cleanup.
 */
#include "platform/net/curl/CurlTransfer.h"

#include <string_view>

namespace Platform {
namespace {

// RFC 9110 token characters: anything else in a name would let a value smuggle in more headers.
bool IsTokenChar(unsigned char c) {
    if (c >= '0' && c <= '9') return true;
    // Bit 0x20 folds upper case onto lower, 'A' (0x41) to 'a' (0x61). The neighbours stay out: '['
    // (0x5B) becomes 0x7B, just past 'z'.
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

std::string HeaderProblem(std::string_view name, std::string_view value) {
    if (name.empty()) return "a header without a name";
    for (unsigned char c : name)
        if (!IsTokenChar(c)) return "header name \"" + std::string(name) + "\" holds a character not allowed there";
    // A NUL would cut the line short, because curl_slist_append takes a C string.
    for (unsigned char c : value)
        if (c == '\r' || c == '\n' || c == '\0') return "header \"" + std::string(name) + "\" holds a line break or a NUL";
    return {};
}

}  // namespace

std::unique_ptr<CurlTransfer> CurlTransfer::Create(HttpRequest request, std::string& error) {
    std::unique_ptr<CurlTransfer> t(new CurlTransfer());
    t->_request = std::move(request);
    // Setup may fail halfway; the destructor then frees whatever it had already made.
    if (!t->Setup(error)) return nullptr;
    return t;
}

CurlTransfer::~CurlTransfer() {
    // The easy handle uses the header list without copying it, so the handle goes first.
    if (_easy) curl_easy_cleanup(_easy);
    if (_headers) curl_slist_free_all(_headers);
}

bool CurlTransfer::Setup(std::string& error) {
    if (_request.url.empty()) {
        error = "no URL";
        return false;
    }
    bool hasExpect = false;
    for (const auto& [name, value] : _request.headers) {
        if (std::string problem = HeaderProblem(name, value); !problem.empty()) {
            error = problem;
            return false;
        }
        // "Name;" is how curl is told to send a header whose value is empty.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure the append returns null and leaves the old list intact, so _headers is
        // replaced only after the check and can still be freed.
        curl_slist* grown = curl_slist_append(_headers, line.c_str());
        if (!grown) {
            error = "out of memory for the headers";
            return false;
        }
        _headers = grown;
        // curl_strnequal compares just the first 6 characters, so without the size test
        // "Expect-CT" would match too.
        if (name.size() == 6 && curl_strnequal(name.c_str(), "Expect", 6)) hasExpect = true;
    }
    // Without this curl holds larger bodies back waiting for a "100 Continue" some servers never send.
    if (!hasExpect) {
        // A name with a colon and no value tells curl to leave out a header it would add itself.
        curl_slist* grown = curl_slist_append(_headers, "Expect:");
        if (!grown) {
            error = "out of memory for the headers";
            return false;
        }
        _headers = grown;
    }

    _easy = curl_easy_init();
    if (!_easy) {
        error = "cannot create a transfer";
        return false;
    }
    const long timeoutMs = static_cast<long>(_request.timeout.count());
    CURLcode rc = CURLE_OK;
    // After the first failure later options are skipped, so rc still names the original cause.
    auto set = [&](CURLoption option, auto value) {
        if (rc == CURLE_OK) rc = curl_easy_setopt(_easy, option, value);
    };
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_ERRORBUFFER, _errorBuffer);
    set(CURLOPT_URL, _request.url.c_str());
    // Only the web: a configured URL must never reach files or other protocols.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    // Verification stays on, always: the requests carry the application's key.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    set(CURLOPT_HTTPHEADER, _headers);
    set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    // curl reads the body in place instead of copying it; the explicit size lets it contain NUL
    // bytes.
    if (_request.method == HttpMethod::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDS, _request.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }
    // curl calls the debug function only while verbose is on.
    if (_request.captureSentHeaders) {
        set(CURLOPT_DEBUGFUNCTION, &CurlTransfer::OnDebug);
        set(CURLOPT_DEBUGDATA, static_cast<void*>(this));
        set(CURLOPT_VERBOSE, 1L);
    }
    if (rc != CURLE_OK) {
        error = std::string("cannot set up the transfer: ") + curl_easy_strerror(rc);
        return false;
    }
    return true;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t n = size * count;
    // A chunk that would pass the limit is refused whole: with a limit of 10 and 8 bytes held, 2
    // more fit but 3 abort.
    if (t->_response.body.size() + n > t->_request.maxResponseBytes) {
        t->_tooLong = true;
        return 0;  // anything but n aborts the transfer
    }
    t->_response.body.append(data, n);
    return n;
}

int CurlTransfer::OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
    if (type == CURLINFO_HEADER_OUT) static_cast<CurlTransfer*>(self)->_response.sentHeaders.append(data, size);
    return 0;
}

// Call it once, after the transfer has ended, since the response is moved out. A status such as
// 404 still arrives as CURLE_OK and keeps its body.
HttpResponse CurlTransfer::Finish(CURLcode code) {
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = status;
    } else if (_tooLong) {
        // Tested before the general case because curl reports the abort from OnBody merely as a
        // write error.
        _response.error = "the answer is longer than " + std::to_string(_request.maxResponseBytes) + " bytes";
        _response.body.clear();
    } else {
        // The buffer has the more detailed text but may be empty; the fallback keeps error
        // non-empty, which HasAnswer relies on.
        _response.error = _errorBuffer[0] ? std::string(_errorBuffer) : std::string(curl_easy_strerror(code));
        _response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        _response.body.clear();
    }
    return std::move(_response);
}

}  // namespace Platform
