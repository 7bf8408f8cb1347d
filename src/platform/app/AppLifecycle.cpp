/*
 * Maps each life-cycle event to a fixed text name.
 */
#include "platform/app/AppLifecycle.h"

namespace Platform {

const char* AppLifecycleEventName(AppLifecycleEvent event) {
    switch (event) {
        case AppLifecycleEvent::WillEnterBackground: return "will-enter-background";
        case AppLifecycleEvent::DidEnterBackground: return "did-enter-background";
        case AppLifecycleEvent::WillEnterForeground: return "will-enter-foreground";
        case AppLifecycleEvent::DidEnterForeground: return "did-enter-foreground";
        case AppLifecycleEvent::Terminating: return "terminating";
        case AppLifecycleEvent::LowMemory: return "low-memory";
    }
    // Reached only by a value outside the enum, such as one cast from an integer. With no default
    // case, compilers can warn when a new event lacks a name.
    return "unknown";
}

}  // namespace Platform
