// AndroidUIRelativePosition: the fraction of the screen under the parent's scale.
#include "games/inventions/kit/ScreenShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include <cmath>

namespace Tinkra::Scripts::Utilities {

// Recomputes one axis of the local position from the current screen size and writes the position
// back, so a resized screen or a rescaled parent shows at the next Update. With a ratio of 0.25, a
// width of 1920 and a parent scale of 2, x becomes 240.
void AndroidUIRelativePosition::Update() {
    auto t = transform();
    engine::Vector3 p = t->localPosition();
    const engine::Vector3 parentScale = t->parent() ? t->parent()->localScale() : engine::Vector3(1.0f);
    // A zero scale skips the division, and the axis then keeps its old value apart from the
    // rounding below.
    if (positioningMode == RelativePositionMode::RelativeToWidth && parentScale.x != 0.0f)
        p.x = positioningRatio * static_cast<float>(engine::Screen::width()) / parentScale.x;
    else if (positioningMode == RelativePositionMode::RelativeToHeight && parentScale.y != 0.0f)
        p.y = positioningRatio * static_cast<float>(engine::Screen::height()) / parentScale.y;
    p.x = std::nearbyint(p.x);
    p.y = std::nearbyint(p.y);
    t->SetLocalPosition(p);
}

} // namespace Tinkra::Scripts::Utilities
