// IMagnifyingGlass: what the zoom tool asks of the lens the child pulls out of the zoom button.
// The interface's magnifying glass implements it.
#pragma once

#include "engine/core/Math.h"

namespace Feldra::Runtime::Nature {

class IMagnifyingGlass {
public:
    virtual ~IMagnifyingGlass() = default;
    // Shows the lens (at its resting place until it is moved).
    virtual void Enable() = 0;
    // Puts the lens back into its button and hides it.
    virtual void Disable() = 0;
    // Moves the lens to a point of the interface's space under a screen point.
    virtual void MoveTo(engine::Vector3 p, engine::Vector2 screenCords) = 0;
    // The lens's centre in screen pixels.
    virtual engine::Vector2 ScreenCoordCenterMagnifier() const = 0;
    // The lens is out over the island (it has left its button).
    virtual bool MagnifierOut() const = 0;
};

} // namespace Feldra::Runtime::Nature
