#include "content/LoaderScene.h"

#include <cmath>

#include "frame/SceneLoader.h"
#include "platform/audio/AudioListener.h"
#include "platform/graphics/SpriteArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "ui/UiAuthoring.h"

namespace Content {
namespace {

using namespace Platform;
namespace Ui = Core::UiAuthoring;

// Over every canvas of the main scene (screens 60, joystick 50), which builds underneath it.
constexpr int kSortingOrder = 100;
constexpr const char* kGameTitle = "Lawn Crew";
constexpr int kStripes = 5;
constexpr Color kLawnDark{0.11f, 0.3f, 0.13f, 1};
constexpr Color kLawnLight{0.14f, 0.36f, 0.16f, 1};
constexpr Color kTrack{0, 0, 0, 0.3f};
constexpr Vec2 kGaugeSize{640, 40};
constexpr float kGaugeInset = 6;
constexpr float kSpinnerSize = 120;
constexpr int kSpinnerDots = 8;
constexpr float kSpinnerDot = 26;

// The screen fades element by element, so nothing in it is hidden by drawing over it: what lay
// below would show through while it fades.

// A freshly mown lawn: stripes of two greens side by side. They catch every pointer, so that
// nothing of the game underneath can be pressed while they show.
void Cover(SceneObject& screen) {
    for (int i = 0; i < kStripes; ++i) {
        SceneObject& stripe = Ui::Stretched(screen, "Stripe");
        UiRect& r = *stripe.Get<UiRect>();
        r.SetAnchorMin({static_cast<float>(i) / kStripes, 0});
        r.SetAnchorMax({static_cast<float>(i + 1) / kStripes, 1});
        Ui::Box(stripe, i % 2 ? kLawnLight : kLawnDark, true);
    }
}

// A ring of dots fading along the way it turns; the ring's own image draws nothing.
Image& Spinner(SceneObject& screen) {
    SceneObject& spinner = Ui::Node(screen, "Spinner", {{0.5f, 0.42f}, {0, 0}, {kSpinnerSize, kSpinnerSize}});
    Image& ring = Ui::Box(spinner, Color{1, 1, 1, 0});
    const float radius = (kSpinnerSize - kSpinnerDot) / 2;
    for (int i = 0; i < kSpinnerDots; ++i) {
        const float angle = 2 * Mathf::Pi * static_cast<float>(i) / kSpinnerDots;
        const Vec2 at{radius * std::cos(angle), radius * std::sin(angle)};
        Color dot = Ui::kCoin;
        dot.a = 1 - 0.8f * static_cast<float>(i) / kSpinnerDots;
        Ui::Box(Ui::Node(spinner, "Dot", {{0.5f, 0.5f}, at, {kSpinnerDot, kSpinnerDot}}), dot)
            .SetSprite(std::string(Platform::SpriteArt::kCircle));
    }
    return ring;
}

Image& Gauge(SceneObject& screen) {
    SceneObject& gauge = Ui::Node(screen, "Gauge", {{0.5f, 0.3f}, {0, 0}, kGaugeSize});
    Ui::Box(gauge, kTrack);
    SceneObject& filler = Ui::Stretched(gauge, "Filler");
    filler.Get<UiRect>()->SetOffsetMin({kGaugeInset, kGaugeInset});
    filler.Get<UiRect>()->SetOffsetMax({-kGaugeInset, -kGaugeInset});
    Image& fill = Ui::Box(filler, Ui::kFill);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0);
    return fill;
}

}  // namespace

void BuildLoaderScene(Scene&) {
    SceneObject& root = SceneObject::Create("SceneLoader");
    AudioListener& ears = root.AddComponent<AudioListener>();

    SceneObject& screen = SceneObject::Create("LoadingScreen", &root.Tf());
    screen.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    UiGroup& group = screen.AddComponent<UiGroup>();
    Cover(screen);
    Ui::Label(Ui::Node(screen, "Title", {{0.5f, 0.6f}, {0, 0}, {1000, 200}}), kGameTitle, 132);
    Image& spinner = Spinner(screen);
    Image& gauge = Gauge(screen);

    Core::SceneLoader& loader = root.AddComponent<Core::SceneLoader>();
    loader.canvasGrpLoading = group;
    loader.imgLoadingRotate = spinner;
    loader.imgLoadingGaugeFiller = gauge;
    loader.audioListener = ears;
    loader.curveFadeOut = FloatCurve::EaseInOut(0, 1, 1, 0);
}

}  // namespace Content
