#pragma once
// Plays the lawn game like a person, through pointer input only: presses play on the start screen,
// drags the joystick along the shortest walk to uncut grass the main mover can reach, heads back to the
// shop area when the crew is full, waits
// there while the load is sold, buys the upgrade that helps most whenever the shop is open and a
// card is affordable, and continues from the end screen, pressing the screens' buttons
// on their rectangles. In a scene without drawn screens it calls the entries the buttons call. It is an input source: its events (and those of an
// optional inner source, such as a replay's keys) reach the engine at the start of each frame.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"

namespace CustomGame {
class Grass;
class GrassLevelManager;
}  // namespace CustomGame

namespace LawnCrew {

class Bot : public Platform::InputSource {
public:
    static constexpr int kFramesBeforePlay = 30;      // a person reads the start screen first
    static constexpr int kFramesBeforeContinue = 90;  // and looks at the end screen
    static constexpr int kFramesOnHint = 30;          // and reads the how-to-play hint
    static constexpr int kFramesBetweenTargets = 30;  // how often the nearest blade is looked up again
    static constexpr int kCandidates = 48;            // blades tried for reachability per look-up
    static constexpr int kCandidateRounds = 4;        // batches of farther blades tried when none is reachable
    static constexpr int kStuckFrames = 45;
    static constexpr float kStuckDistance = 0.15f;
    static constexpr int kDodgeFrames = 20;
    // A target not reached within its walk at this speed plus a grace is set aside: the mover
    // dithers at it instead of getting there.
    static constexpr float kSlowestSpeed = 1.0f;
    static constexpr float kGraceSeconds = 6.0f;
    // A newly found blade replaces the current target only when its walk is this much shorter.
    static constexpr float kSwitchMargin = 1.0f;

    explicit Bot(Platform::InputSource* inner = nullptr) : _inner(inner) {}

    void Poll(int frame, std::vector<Platform::InputEvent>& out) override;

    int BladesTargeted() const { return _bladesTargeted; }
    int CardsPressed() const { return _cardsPressed; }

private:
    void Release(std::vector<Platform::InputEvent>& out);
    // Holds the stick and pushes it along `direction` (world x, z).
    void Steer(Platform::Vec2 direction, std::vector<Platform::InputEvent>& out);
    // Steers toward `goal` along the navigation mesh's walk from `from`.
    void Walk(Platform::Vec3 from, Platform::Vec3 goal, std::vector<Platform::InputEvent>& out);
    bool PickBlade(Platform::Vec3 from);
    // The length of the walk on foot from `from` to within a cutter's reach of `to`; none when
    // the mesh leads nowhere near it.
    std::optional<float> WalkLength(Platform::Vec3 from, Platform::Vec3 to) const;
    void WatchProgress(Platform::Vec3 position);
    void SetAside();
    // Where to press the affordable upgrade card that helps most, while the shop is open.
    std::optional<Platform::Vec2> BestCardPoint() const;
    void Tap(Platform::Vec2 at, std::vector<Platform::InputEvent>& out);

    Platform::InputSource* _inner;
    bool _held = false;
    int _heldFrames = 0;
    Platform::Vec2 _anchor{};
    int _screenFrames = 0;  // frames spent on the current start or end screen
    int _tutoFrames = 0;    // frames spent on the how-to-play hint
    bool _tapping = false;  // a press on a screen button waits for its release
    Platform::Vec2 _tapPoint{};
    Platform::Ref<CustomGame::Grass> _target;
    float _targetWalk = 0;     // the walk's length when the target was chosen
    float _targetSeconds = 0;  // spent heading for it
    Platform::Ref<CustomGame::GrassLevelManager> _level;
    // The level's blades stand still: their places are read once, on a grid of cells, and cut
    // ones are dropped as the look-ups pass them.
    struct Blade {
        Platform::Vec3 position;
        Platform::Ref<CustomGame::Grass> blade;
    };
    struct Cell {
        int x = 0, z = 0;
    };
    static constexpr float kCellSize = 2;
    static Cell CellOf(Platform::Vec3 p);
    static int64_t Key(Cell c) { return (static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.z); }
    void ReadBlades(const CustomGame::GrassLevelManager& level);
    // The uncut blades nearest `from`, keyed by their weighted squared distance.
    void Gather(Platform::Vec3 from, std::vector<std::pair<float, const Blade*>>& near);
    std::unordered_map<int64_t, std::vector<Blade>> _cells;
    Cell _cellMin, _cellMax;
    size_t _bladesRead = 0;
    std::unordered_set<uint32_t> _unreachable;  // slots of blades the mover could not get to
    int _framesSinceLookup = 0;
    Platform::Vec3 _lastProgressPos{};
    int _framesWithoutProgress = 0;
    int _bladesTargeted = 0;
    bool _selling = false;
    std::vector<Platform::Vec3> _walk;  // corners still ahead
    Platform::Vec3 _walkGoal{1e9f, 1e9f, 1e9f};
    int _framesSincePlan = 0;
    Platform::Vec3 _walkProgressPos{};
    int _walkStillFrames = 0;
    int _dodgeFrames = 0;  // left of a sideways slide off an edge
    float _dodgeSide = 1;
    int _cardsPressed = 0;  // full once: stays on the shop area until the load is sold
};

}  // namespace LawnCrew
