/*
 * Builds requests and edits their header list, a plain vector searched from the front.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Platform {
namespace {
// unsigned char matters: std::tolower is undefined for the negative values a plain char can hold.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}
}  // namespace

HttpRequest HttpRequest::Post(std::string url, std::string body) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    return r;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// The stored spelling of the name stays: setting "ACCEPT" after "Accept" changes only the value.
void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
    for (auto& [n, v] : headers)
        if (SameName(n, name)) {
            v = value;
            return;
        }
    headers.emplace_back(name, value);
}

// The pointer aims into the vector, so a SetHeader that appends can invalidate it.
const std::string* HttpRequest::FindHeader(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return &v;
    return nullptr;
}

}  // namespace Platform
