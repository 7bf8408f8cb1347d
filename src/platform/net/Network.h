#pragma once
// Whether the device can reach a network. Nothing probes the real interfaces: the device is
// reachable until someone (`--offline`, a test) says otherwise. Main thread only.
namespace Platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Network {
public:
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    // Any kind of reachability at all.
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
    static void SetOffline(bool offline) {
        SetReachability(offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

}  // namespace Platform
