/*
 * Wires the services to one recorder; those that also take the engine get it passed on.
 */
#include "platform/services/OutsideServices.h"

namespace Platform {

OutsideServices::OutsideServices(Engine& engine)
    : _analytics(_recorder),
      _attribution(_recorder),
      _advertisingId(engine, _recorder),
      _trackingConsent(engine, _recorder),
      _socialNetwork(engine, _recorder),
      _console(_recorder) {}

}  // namespace Platform
