// The restaurant's screen buttons and viewport anchors, over the shared cores of games/kit
// (ScreenButtons.h, ViewportAnchors.h) with the restaurant's rules.
//
// UiButton knows its collider, animation and renderer, tests touch rays against its switched-on
// collider (300 units through a given camera), tracks whether the finger is on it and plays named
// clips ("ButtonShowAnimation" and "ButtonHideAnimation" for showing and hiding; the in and out
// clips only after a press that asked for clips). It takes no touches itself: its owner finds the
// touch and calls Press, UpdateOnButton, Release or ReleaseOutside. With useTabletScaling its
// local scale shrinks on squarer screens as it wakes: times tabletScaleAmount + (1 -
// tabletScaleAmount) x the aspect range value the game root's aspect manager gives (the root wakes
// first).
//
// UiAnimationCurveButton is the look of most buttons: it grows to 1.2 while pressed (0.3 s), shrinks
// back when the finger leaves (0.2 s), pops in with its appear curve (0.8 s, optionally delayed),
// shrinks away when removed or pressed (0.4 s) and breathes while idle. A removal ignores presses,
// releases and in steps, not out steps; a second Release cannot replay the press removal or its
// sound; a second AppearDelayed keeps the first time; Remove(true) early in a press removal turns it
// into an ordinary one. Its in, out, press and appear sounds play at its pan; a new in or out sound
// stops the last one.
//
// ViewportAnchor keeps a flat object at a viewport corner or edge of its camera (optionally on a
// whole pixel); ViewportAnchor3D keeps an object at a distance in front of a perspective camera and
// places it again whenever the screen-size handler reports a new aspect ratio.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "games/kit/screen/ViewportAnchors.h"
#include "games/kit/touch/ScreenButtons.h"

#include "engine/core/Ref.h"

namespace Maroki {

using GamesKit::UiButtonMode;

class GAMES_SUSHI_API UiButton : public MasterBehaviour, public GamesKit::UiButtonCore {
public:
    static constexpr float kTouchRayLength = 300.0f;

    UiButton() : UiButtonCore(GamesKit::UiButtonPolicy::Restaurant()) {}
    UiButton(const UiButton& o) : MasterBehaviour(o), UiButtonCore(o) {}

    // Finds its parts, then the tablet scaling.
    void Awake() override;
    void Setup() override;

protected:
    engine::Component& ButtonComponent() override { return *this; }
};

class GAMES_SUSHI_API UiAnimationCurveButton : public MasterBehaviour, public GamesKit::UiCurveButtonCore {
public:
    static constexpr float kMaxScaleSize = 1.2f;
    static constexpr float kScaleInDuration = 0.3f, kScaleOutDuration = 0.2f, kScaleAppearDuration = 0.8f;

    UiAnimationCurveButton()
        : UiCurveButtonCore(GamesKit::UiButtonPolicy::Restaurant(), GamesKit::UiCurveButtonPolicy::Restaurant()) {}
    UiAnimationCurveButton(const UiAnimationCurveButton& o)
        : MasterBehaviour(o), UiCurveButtonCore(o), inSound(o.inSound), outSound(o.outSound), pressSound(o.pressSound),
          appearSound(o.appearSound), pan(o.pan) {}

    engine::Ref<SAEffect> inSound, outSound, pressSound, appearSound;
    float pan = 0.0f;

    void Awake() override;
    void Setup() override;
    void Tick() override { TickCurve(); }

protected:
    engine::Component& ButtonComponent() override { return *this; }
    void PlayButtonSound(GamesKit::UiButtonSound which) override;

private:
    void StopInOutSounds();
    engine::Ref<SASource> _inSource, _outSource;
};

// The aspect range value the game root's aspect manager gives (the main camera's when there is
// none), for the self-scaling buttons.
GAMES_SUSHI_API float ButtonAspectRangeValue();

class GAMES_SUSHI_API ViewportAnchor : public GamesKit::ViewportAnchor {};

class GAMES_SUSHI_API ViewportAnchor3D : public GamesKit::ViewportAnchor3D {
public:
    ViewportAnchor3D() : GamesKit::ViewportAnchor3D(Policy::Restaurant()) { dist = 10.0f; }
};

} // namespace Maroki
