/*
 * Holds one process-wide reachability value in a function-local static, so it is initialised
 * before its first use, whoever calls first.
 */
#include "platform/net/Network.h"

namespace Platform {
namespace {
NetworkReachability& Current() {
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}
}  // namespace

NetworkReachability Network::Reachability() { return Current(); }
void Network::SetReachability(NetworkReachability reachability) { Current() = reachability; }

}  // namespace Platform
