// SetScaleFromHeight: an object that grows as it comes down the floor towards the viewer. Its
// scale runs from `scales.x` of its own at the floor's far edge (the object tagged "FloorEdge",
// or the top of the screen in a room without one) to `scales.y` at the bottom of the screen. A
// light component: its owner builds it and calls SetScale after each move; it finds the floor's
// edge again at every room switch, for as long as it lives.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/Math.h"

namespace Wispen {

class GAMES_GHOST_HOUSE_API SetScaleFromHeight : public LightComponentBase {
public:
    SetScaleFromHeight(engine::Transform* transform, engine::Vector2 scales);
    // Its listener holds it by address.
    SetScaleFromHeight(const SetScaleFromHeight&) = delete;
    SetScaleFromHeight& operator=(const SetScaleFromHeight&) = delete;

    engine::Vector2 scales;
    float topEdge = 0.0f, bottomEdge = 0.0f; // world y of the far edge and of the screen's bottom
    engine::Vector3 startScale{1.0f};

    // The local scale for the object's height between the two edges.
    void SetScale();
    // The edges from the main camera's view and the room's "FloorEdge".
    void FindFloorEdge();

private:
    Subscription m_SwitchedRoom; // detached with the component
};

} // namespace Wispen
