// PlainLens: a plain lens the zoom tool's tests drive in place of the interface's magnifying glass.
// Enabled, it shows its object at its resting place (50 % of the screen's width, 30 % of its
// height, seen through the interface camera); moved, it follows the finger. It counts as out once
// its centre has left its button's screen rectangle, and stays out until it is put back.
#pragma once

#include "games/nature/tools/IMagnifyingGlass.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Feldra::Runtime::Nature {

class PlainLens : public engine::Component, public IMagnifyingGlass {
public:
    // The interface camera the lens is seen through (null: the lens keeps its transform).
    engine::Ref<engine::Camera> guiCamera;
    // The zoom button's rectangle in screen pixels: the lens is not out while over it.
    engine::Rect buttonRect{0, 0, 0, 0};
    // Distance of the lens in front of the interface camera.
    float depth = 10;

    void Enable() override;
    void Disable() override;
    void MoveTo(engine::Vector3 p, engine::Vector2 screenCords) override;
    engine::Vector2 ScreenCoordCenterMagnifier() const override { return m_Screen; }
    bool MagnifierOut() const override { return m_Out; }
    bool Shown() const { return m_Shown; }

private:
    void Place(engine::Vector2 screen);
    engine::Vector2 m_Screen{0};
    bool m_Out = false;
    bool m_Shown = false;
};

} // namespace Feldra::Runtime::Nature
