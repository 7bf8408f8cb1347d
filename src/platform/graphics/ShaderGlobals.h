#pragma once
// Values every shader can read by name, set by game code (the cutter's position and range for the
// grass: "_GLOBAL_POS", "_GLOBAL_RANGE"). One set per engine; the static setters reach the
// current engine's.
#include <map>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/scene/Engine.h"

namespace Platform {

class ShaderGlobals : public EngineService {
public:
    // Where the grass bends away from, and within what distance.
    static constexpr std::string_view kGlobalPos = "_GLOBAL_POS";
    static constexpr std::string_view kGlobalRange = "_GLOBAL_RANGE";

    explicit ShaderGlobals(Engine&) {}
    static ShaderGlobals& Of(Engine& engine) { return engine.Service<ShaderGlobals>(); }

    static void SetGlobalVector(std::string_view name, Vec4 value) { Of(Engine::Current()).SetVector(name, value); }
    static void SetGlobalFloat(std::string_view name, float value) { Of(Engine::Current()).SetFloat(name, value); }
    static void SetGlobalColor(std::string_view name, Color value) { Of(Engine::Current()).SetColor(name, value); }
    static Vec4 GetGlobalVector(std::string_view name) { return Of(Engine::Current()).GetVector(name); }
    static float GetGlobalFloat(std::string_view name) { return Of(Engine::Current()).GetFloat(name); }

    // A colour is stored as the vector (r, g, b, a); both readers see it.
    void SetVector(std::string_view name, Vec4 value);
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    // Zero when never set.
    Vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasVector(std::string_view name) const { return _vectors.find(name) != _vectors.end(); }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }

    const std::map<std::string, Vec4, std::less<>>& Vectors() const { return _vectors; }
    const std::map<std::string, float, std::less<>>& Floats() const { return _floats; }

private:
    std::map<std::string, Vec4, std::less<>> _vectors;
    std::map<std::string, float, std::less<>> _floats;
};

}  // namespace Platform
