#pragma once
// What a phone's system tells a running application about its life: it is about to be hidden, it
// is hidden (and may be killed there without another word), it is about to come back, it is being
// ended, memory runs short.
#include <functional>

namespace Platform {

enum class AppLifecycleEvent {
    WillEnterBackground,
    DidEnterBackground,
    WillEnterForeground,
    DidEnterForeground,
    Terminating,
    LowMemory,
};

// "did-enter-background" and so on, for log lines and replay files.
const char* AppLifecycleEventName(AppLifecycleEvent event);

using AppLifecycleListener = std::function<void(AppLifecycleEvent)>;

}  // namespace Platform
