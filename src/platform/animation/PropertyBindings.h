#pragma once
// Where animated values go: transform properties of an object tree, plus named setters.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/animation/AnimationClip.h"

namespace Platform {

class SceneObject;

class PropertyBindings {
public:
    using Setter = std::function<void(float)>;
    void Bind(std::string name, Setter setter) { _custom[std::move(name)] = std::move(setter); }
    void Unbind(const std::string& name) { _custom.erase(name); }
    // Writes every track of `clip` at `time` onto `root`'s tree; unknown properties are skipped.
    void Apply(SceneObject& root, const AnimationClip& clip, float time) const;
    bool Set(SceneObject& root, std::string_view property, float value) const;

private:
    std::unordered_map<std::string, Setter> _custom;
};

}  // namespace Platform
