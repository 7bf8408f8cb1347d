/*
 * Each call locks the weak core first, so once the core is gone nothing is pending and Cancel does
 * nothing.
 */
#include "platform/net/HttpRequestHandle.h"

#include "platform/net/curl/HttpClientCore.h"

namespace Platform {

bool HttpRequestHandle::IsPending() const {
    auto core = _core.lock();
    return core && core->IsPending(_id);
}

void HttpRequestHandle::Cancel() {
    if (auto core = _core.lock()) core->Cancel(_id);
}

}  // namespace Platform
