// UIAnchor: keeps an interface object at a side or corner of its camera's view, whatever the
// screen's shape. The anchor point is the side's point of the view (the left side's middle, the top
// right corner, ...) moved by relativeOffset (fractions of the view's width and height) and by
// pixelOffset (screen pixels); the object's world x and y go there, its z stays. It places the
// object as it starts and then every frame (runOnlyOnce: once, then it switches itself off), so a
// turned screen keeps it in place. Without a camera set it takes the camera that draws the
// object's layer, else the main camera.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

#include <ostream>

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UIAnchor : public engine::Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    engine::Ref<engine::Camera> uiCamera;
    Side side = Side::Center;
    // Fractions of the view's size added to the side's point (0.1: a tenth of the width in x).
    engine::Vector2 relativeOffset{0.0f};
    engine::Vector2 pixelOffset{0.0f};
    bool runOnlyOnce = false;

    // The side's point in the view, 0..1 from the lower left.
    static engine::Vector2 SidePoint(Side side);

    // Puts the object at its anchor point now; false without a camera.
    bool Place();

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> Camera();
};

GAMES_KIT_SPRITE_UI_API const char* ToString(UIAnchor::Side side);
inline void PrintTo(UIAnchor::Side v, std::ostream* os) { *os << ToString(v); }

} // namespace GamesKit
