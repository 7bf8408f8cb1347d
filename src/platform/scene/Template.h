#pragma once
// A named recipe that builds an object tree with its components and authored values.
#include <functional>
#include <string>
#include <utility>

namespace Platform {

class SceneObject;

class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;
    Template() = default;
    Template(std::string name, Recipe recipe) : _name(std::move(name)), _recipe(std::move(recipe)) {}
    const std::string& Name() const { return _name; }
    bool IsSet() const { return static_cast<bool>(_recipe); }
    void Build(SceneObject& root) const {
        if (_recipe) _recipe(root);
    }

private:
    std::string _name;
    Recipe _recipe;
};

}  // namespace Platform
