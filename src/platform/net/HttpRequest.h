#pragma once
// One HTTP request as the client sends it: the headers go out in the order they were set.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;  // raw bytes, POST only
    std::vector<std::pair<std::string, std::string>> headers;
    // For the whole exchange, connection included.
    std::chrono::milliseconds timeout{15000};
    // A longer answer is cut off and reported as a network error.
    std::size_t maxResponseBytes = std::size_t{8} << 20;
    // Keeps the header block exactly as it went out on the wire (HttpResponse::sentHeaders).
    bool captureSentHeaders = false;

    static HttpRequest Post(std::string url, std::string body);
    static HttpRequest Get(std::string url);

    // Replaces the value of a header already set (names compare without case) where it stands,
    // else appends it.
    void SetHeader(std::string_view name, std::string_view value);
    // The value of a header set before, or nullptr.
    const std::string* FindHeader(std::string_view name) const;
};

}  // namespace Platform
