#pragma once
// A developer's shortcut: opens a menu of the running game once it has loaded, for a look or a
// screenshot of a screen no button of the game opens.
#include <string>

namespace Platform {
class Engine;
}

namespace LawnCrew {

class ShowOnLoad {
public:
    explicit ShowOnLoad(std::string menu) : _menu(std::move(menu)) {}
    // Each frame; opens the menu once, on the first frame the game has loaded.
    void Update(Platform::Engine& engine);
    bool Shown() const { return _shown; }

private:
    std::string _menu;
    bool _shown = false;
};

}  // namespace LawnCrew
