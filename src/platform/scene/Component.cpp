/*
 * Routes a component's requests to the current engine: a changed enabled switch goes through the
 * engine's activation update, and routines go to its scheduler with this component as host. The
 * base per-frame callbacks switch themselves off by clearing their bit in _wants.
 */
#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

Transform& Component::Tf() const { return _object->Tf(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter; if demangling
    // fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string Component::Path() const { return _object ? _object->Path() : std::string("<detached>"); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_object) Engine::Current().UpdateActivation(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_active) {
        Log::Error("[Routine] cannot start a routine on " + Path() + " (" + TypeName() + "): it is not active");
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(*this); }

// Clearing bit 1 turns 7 into 6; the engine then drops the component from its frame list after
// this call.
void Component::OnFrame() { _wants &= static_cast<uint8_t>(~kFrame); }
void Component::OnFixedStep() { _wants &= static_cast<uint8_t>(~kFixed); }
void Component::OnLateFrame() { _wants &= static_cast<uint8_t>(~kLate); }

}  // namespace Platform
