// The kitchen interface's screen-edge anchors: an object keeps its place relative to a corner or
// edge of its camera's view, and an object on the left or right edge keeps clear of a display
// cut-out by the screen's unsafe margin (the shared safe-area measurer, games/kit/
// GuiNotchPositioner.h, measured once). Anchors place their object once, when it wakes.
// XAnchor / YAnchor: 0 left or bottom, 1 centre, 2 right or top. No vertical margin is applied.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/screen/GuiNotchPositioner.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Brasko {

// The kitchen's measurer settings: measuring keeps debug as it was, no debug top offset.
GAMES_COOKING_API GamesKit::GuiNotchPositioner::Policy CookingNotchPolicy();

// The horizontal notch shift of an anchor: the right margin (negative, inward) for XAnchor 2, the
// left margin for XAnchor 0, nothing for a centred anchor; times the factor.
GAMES_COOKING_API float NotchShift(int xAnchor, float offsetLeft, float offsetRight, float factor);

class GAMES_COOKING_API ViewportAnchor : public engine::Component {
public:
    engine::Vector2 Anchor{0.0f};
    engine::Ref<engine::Camera> ViewportCamera;
    bool PixelCorrect = false;
    engine::Ref<GamesKit::GuiNotchPositioner> notchPositioner;
    float notchOffsetFactor = 1.0f;
    int XAnchor = 0, YAnchor = 0;
    bool Locked = false;

    void Awake() override;
    void CorrectPosition();
    void UpdateAnchor();
};

class GAMES_COOKING_API ViewportAnchor3D : public engine::Component {
public:
    engine::Vector2 Anchor{0.0f};
    float ZOffset = 0.0f;
    engine::Ref<engine::Camera> ViewportCamera;
    engine::Ref<GamesKit::GuiNotchPositioner> notchPositioner;
    float notchMoveFactor = 1.0f;
    bool moveForNotch = false;
    int XAnchor = 0, YAnchor = 0;
    float dist = 10.0f;
    bool Locked = false;

    void Awake() override;
    void CorrectPosition();
    void UpdateAnchor();
};

} // namespace Brasko
