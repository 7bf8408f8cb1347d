#pragma once
// Stand-in for the outside social network SDK: initialization with a completion and the
// application-activation report, each logged.
#include <functional>

namespace Core {

class SocialNetworkSdk {
public:
    static bool IsInitialized() { return _initialized; }
    static void Init(const std::function<void()>& onInitComplete);
    static void ActivateApp();
    static int InitCount() { return _initCount; }

private:
    static inline bool _initialized = false;
    static inline int _initCount = 0;
};

}  // namespace Core
