#pragma once
// A named recipe that builds an object tree with its components and authored values.
#include <cstddef>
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
    // How many components the root got when it was last built: a template built thousands of
    // times (grass) gets its component list sized once instead of grown for each object.
    size_t RootComponentsHint() const { return _rootComponents; }
    void NoteRootComponents(size_t count) const { _rootComponents = count; }

private:
    std::string _name;
    Recipe _recipe;
    mutable size_t _rootComponents = 0;
};

}  // namespace Platform
