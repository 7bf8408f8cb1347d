#pragma once
// The outside social network SDK: initialized once, told when the application is activated.
#include <functional>

namespace Platform {

class SocialNetworkService {
public:
    virtual ~SocialNetworkService() = default;
    virtual bool IsInitialized() const = 0;
    // `onInitialized` runs later, never from inside the call.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace Platform
