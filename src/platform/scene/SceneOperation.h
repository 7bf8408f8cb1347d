#pragma once
// A scene load or unload finished over frames; read progress and done from a routine.
#include <memory>
#include <string>

namespace Platform {

class SceneOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }

private:
    friend class Engine;
    enum class Kind { Load, Unload };
    Kind _kind = Kind::Load;
    int _index = -1;
    std::string _name;
    bool _additive = true;
    int _stage = 0;
    float _progress = 0;
    bool _done = false;
    bool _failed = false;
};

using SceneOperationPtr = std::shared_ptr<SceneOperation>;

}  // namespace Platform
