#pragma once
// Small timed value animations (alpha, colour, vertical position, vertical scale) run as routines
// on one manager object, so that a new game can stop every one of them at once.
//
// Each transition waits its delay in game time, then steps once a frame along its curve for its
// duration. Targets are held by handle: a transition whose target is destroyed ends quietly.
#include "platform/animation/FloatCurve.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Core {

class ICoreGame;
class BaseSprite;

class TransitionManager : public Platform::Component {
public:
    static TransitionManager* Instance() { return _instance; }

    void Init(ICoreGame& game);
    // Stops every transition where it is; the text-alpha slot keeps its (now stale) routine.
    void Reset();

    // Starters: each runs one routine on Instance() and returns at once.
    static void ChangeAlpha(BaseSprite& sprite, float alphaStart, float alphaEnd, float delaySecs, float durationSecs,
                            const Platform::FloatCurve& curveToUse);
    static void ChangeColor(Platform::SpriteRenderer& spriteRenderer, Platform::Color colStart, Platform::Color colorEnd,
                            float delaySecs, float durationSecs, const Platform::FloatCurve& curveToUse);
    static void ChangeTextColor(Platform::Text& txt, Platform::Color colStart, Platform::Color colorEnd, float delaySecs,
                                float durationSecs, const Platform::FloatCurve& curveToUse);
    static void ChangeTextColor(Platform::WorldText& txt, Platform::Color colStart, Platform::Color colorEnd, float delaySecs,
                                float durationSecs, const Platform::FloatCurve& curveToUse);
    // One text-alpha transition at a time for the whole game: a new one stops the one in progress.
    static void ChangeTextAlpha(Platform::Text& txt, float delaySecs, float durationSecs, const Platform::FloatCurve& curveToUse);
    static void ChangeTextAlpha(Platform::WorldText& txt, float delaySecs, float durationSecs,
                                const Platform::FloatCurve& curveToUse);
    static void MoveY(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorMove,
                      const Platform::FloatCurve& curveToUse);
    static void ChangeScale(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorScale,
                            const Platform::FloatCurve& curveToUse);

    // Routines a caller may start on any component of its own.
    static Platform::Routine crtn_ChangeColor(Platform::Ref<Platform::SpriteRenderer> spriteRenderer, Platform::Color colStart,
                                              Platform::Color colorEnd, float delaySecs, float durationSecs,
                                              Platform::FloatCurve curveToUse);
    static Platform::Routine crtn_ChangeTextColor(Platform::Ref<Platform::Text> txt, Platform::Color colStart,
                                                  Platform::Color colorEnd, float delaySecs, float durationSecs,
                                                  Platform::FloatCurve curveToUse);
    static Platform::Routine crtn_ChangeTextColor(Platform::Ref<Platform::WorldText> txt, Platform::Color colStart,
                                                  Platform::Color colorEnd, float delaySecs, float durationSecs,
                                                  Platform::FloatCurve curveToUse);
    static Platform::Routine crtn_setImageAlpha(Platform::Ref<Platform::Image> img, float delaySecs, float durationSecs,
                                                Platform::FloatCurve curveToUse);
    static Platform::Routine crtn_MoveY(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorMove,
                                        Platform::FloatCurve curveToUse);
    static Platform::Routine crtn_Scale(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorScale,
                                        Platform::FloatCurve curveToUse);

    // The text-alpha transition in progress (empty when none was started or the last one ended).
    static Platform::RoutineHandle CurrentTextAlpha() { return _crtnChangeTxtAlpha; }

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static Platform::Routine crtn_ChangeAlpha(Platform::Ref<BaseSprite> sprite, float alphaStart, float alphaEnd, float delaySecs,
                                              float durationSecs, Platform::FloatCurve curveToUse);
    // Transforms are held through their object.
    static Platform::Routine MoveYSteps(Platform::Ref<Platform::SceneObject> holder, float delaySecs, float durationSecs,
                                        float factorMove, Platform::FloatCurve curveToUse);
    static Platform::Routine ScaleSteps(Platform::Ref<Platform::SceneObject> holder, float delaySecs, float durationSecs,
                                        float factorScale, Platform::FloatCurve curveToUse);
    // A UI text or a world text, whichever is set.
    struct TextTarget {
        Platform::Ref<Platform::Text> ui;
        Platform::Ref<Platform::WorldText> world;
        bool Alive() const;
        Platform::Color GetColor() const;
        void SetColor(Platform::Color c) const;
        void SetAlpha(float alpha) const;
    };
    static Platform::Routine TextColorSteps(TextTarget txt, Platform::Color colStart, Platform::Color colorEnd, float delaySecs,
                                            float durationSecs, Platform::FloatCurve curveToUse);
    static Platform::Routine crtn_ChangeTextAlpha(TextTarget txt, float delaySecs, float durationSecs,
                                                  Platform::FloatCurve curveToUse);
    static void StartTextAlpha(TextTarget txt, float delaySecs, float durationSecs, const Platform::FloatCurve& curveToUse);
    // Starts the routine on Instance(); logs when there is no manager to run it.
    static Platform::RoutineHandle Run(Platform::Routine routine, const char* what);

    static inline TransitionManager* _instance = nullptr;
    static inline Platform::RoutineHandle _crtnChangeTxtAlpha{};
};

}  // namespace Core
