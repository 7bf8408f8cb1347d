/*
 * Builds the animator controllers of the movers, the seller and the boat in code, as states with
 * keyframe clips and the transitions between them. Each is built on the first call and then shared
 * as a constant object by later callers. Tracks address a child and a property by text, such as a
 * child's name followed by ":localPosition.y", so the animated objects must have children with
 * those names. State and parameter names are taken from the game classes where these define them,
 * which keeps both sides in step.
 */
#include "content/GameAnimators.h"

#include <string>

#include "content/HumanAnimations.h"
#include "content/LookMeshes.h"
#include "game/Ai.h"
#include "game/GrassLevelManager.h"

namespace Content {

using namespace Platform;

namespace {

// Length is in seconds, and the curves passed in must be keyed over that same length, since
// nothing here rescales them.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop, std::vector<AnimationTrack> tracks) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    return clip;
}

// A loop that goes from `a` to `b` and back over `length`.
FloatCurve Swing(float length, float a, float b) { return FloatCurve({{0, a}, {length * 0.5f, b}, {length, a}}); }

// The destination comes first and the source last, so On(idle, kTriggerIdle, ConditionMode::If,
// run) reads as going to idle from run.
AnimatorTransition On(std::string to, std::string parameter, ConditionMode mode = ConditionMode::If, std::string from = {}) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions.push_back({std::move(parameter), mode, 0});
    return t;
}

}  // namespace

std::shared_ptr<const AnimatorController> MoverBodyController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        const std::string idle = CustomGame::Ai::kStateIdle, run = CustomGame::Ai::kStateRun;
        const std::string cut = CustomGame::Ai::kBoolCut;
        // Cutting is a lasting condition and so a Bool, while idle and run are single requests and
        // so Triggers.
        c->parameters = {{cut, AnimatorParameterType::Bool, 0},
                         {kTriggerIdle, AnimatorParameterType::Trigger, 0},
                         {kTriggerRun, AnimatorParameterType::Trigger, 0}};
        AnimatorLayer base;
        base.name = "Base";
        const std::string mowerY = std::string(kMowerChild) + ":localPosition.y";
        const std::string driverY = std::string(kDriverChild) + ":localPosition.y";
        const std::string driverLean = std::string(kDriverChild) + ":localEulerAngles.x";
        // Tracks set the local position itself rather than an offset from it, so the seat height
        // has to be part of both ends of the driver's swing.
        const float seat = LookMeshes::kSeatHeight;
        // Idle also keys the mower, at a constant 0, so that it does not keep a height left over
        // from the bounce of the run state. Running lifts the mower by up to 0.025 and the driver
        // by up to 0.05 every 0.35 seconds.
        base.states = {
            {idle,
             Clip(idle, 1.2f, true, {{mowerY, FloatCurve::Constant(0, 1.2f, 0)}, {driverY, Swing(1.2f, seat, seat + 0.015f)}}),
             1},
            {run, Clip(run, 0.35f, true, {{mowerY, Swing(0.35f, 0, 0.025f)}, {driverY, Swing(0.35f, seat, seat + 0.05f)}}), 1}};
        base.defaultState = idle;
        // A trigger fired in the state it leads to would stay pending and undo the next change of
        // state: each state consumes its own trigger by re-entering itself.
        base.transitions = {On(idle, kTriggerIdle, ConditionMode::If, run), On(run, kTriggerRun, ConditionMode::If, idle),
                            On(idle, kTriggerIdle, ConditionMode::If, idle), On(run, kTriggerRun, ConditionMode::If, run)};
        // A second layer lets the driver lean while idling or running. It animates only the lean
        // angle, which no base clip touches, so the layers do not compete for a property.
        AnimatorLayer cutting;
        cutting.name = "Cut";
        // The off state keys the lean at 0 to bring the driver upright again; the on state rocks
        // between 6 and 12 degrees.
        cutting.states = {{"Cut|Off", Clip("Cut|Off", 0.2f, false, {{driverLean, FloatCurve::Constant(0, 0.2f, 0)}}), 1},
                          {"Cut|On", Clip("Cut|On", 0.3f, true, {{driverLean, Swing(0.3f, 6, 12)}}), 1}};
        cutting.defaultState = "Cut|Off";
        // One Bool drives both directions: set, it leads into cutting, and cleared, it leads back
        // out.
        cutting.transitions = {On("Cut|On", cut, ConditionMode::If, "Cut|Off"),
                               On("Cut|Off", cut, ConditionMode::IfNot, "Cut|On")};
        c->layers = {std::move(base), std::move(cutting)};
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> SellerController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        AnimatorLayer base;
        base.name = "Base";
        const std::string idle = CustomGame::Ai::kStateIdle;
        // The track names no child, so it turns the animated object itself. It goes from -15 to 15
        // degrees in one second and back in the next, and ends where it began, so the loop has no
        // jump.
        base.states = {{idle, Clip(idle, 2, true, {{"localEulerAngles.y", Swing(2, -15, 15)}}), 1}};
        c->layers = {std::move(base)};
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> BoatController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        const std::string appear = CustomGame::GrassLevelManager::kBoatAppear;
        c->parameters = {{appear, AnimatorParameterType::Bool, 0}};
        const std::string z = std::string(kBoatChild) + ":localPosition.z";
        // All three clips last one travel time, so the trip in and the trip out take equally long.
        const float t = kBoatTravelSeconds;
        AnimatorLayer base;
        base.name = "Base";
        // Away holds the boat at its far offset, In eases it to 0, and Out eases it back to that
        // offset. None of them loops, so each trip is made once per entry into its state.
        base.states = {{"Boat|Away", Clip("Boat|Away", t, false, {{z, FloatCurve::Constant(0, t, kBoatAwayOffset)}}), 1},
                       {"Boat|In", Clip("Boat|In", t, false, {{z, FloatCurve::EaseInOut(0, kBoatAwayOffset, t, 0)}}), 1},
                       {"Boat|Out", Clip("Boat|Out", t, false, {{z, FloatCurve::EaseInOut(0, 0, t, kBoatAwayOffset)}}), 1}};
        // The boat starts out of place and stays there until the parameter is set.
        base.defaultState = "Boat|Away";
        // Away is only the starting state. After the first arrival the boat alternates between Out
        // and In, and Out ends at the same offset that Away holds.
        base.transitions = {On("Boat|In", appear, ConditionMode::If, "Boat|Away"),
                            On("Boat|Out", appear, ConditionMode::IfNot, "Boat|In"),
                            On("Boat|In", appear, ConditionMode::If, "Boat|Out")};
        c->layers = {std::move(base)};
        return c;
    }();
    return controller;
}

}  // namespace Content
