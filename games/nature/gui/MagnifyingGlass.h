// The magnifying glass and the zoom button it lives in. Parked, the lens sits on the button's icon
// (unseen: the icon shows). Pulled out by the zoom tool it hides the icon, appears at 50 % of the
// screen's width and 30 % of its height, grows to ten times its parked size (and 1.03 times that
// over its first second out, with a back ease), follows the finger, leans from -45 to +45 degrees
// with the side of the screen it is on, and aims the overview camera at the map point under its
// centre every frame. Dragged back over the button it stops aiming, eases into the icon's place and
// no longer counts as out. The zoom button's icon lifts and straightens while it is pressed, and
// while it is the selected tool with its lens out.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/Button.h"
#include "games/nature/tools/IMagnifyingGlass.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Renderer;
} // namespace engine

namespace Feldra::Runtime::Camera {
class OverViewCameraController;
}
namespace Feldra::Runtime::Nature {
class ToolController;
}

namespace Feldra::Runtime::Gui {

class ZoomToolButton;

class GAMES_NATURE_API MagnifyingGlass : public engine::Component, public Nature::IMagnifyingGlass {
public:
    // The lens's scale as built: its picture of one unit then spans 0.3 of the interface's units,
    // and ten times that out over the island.
    static constexpr float kParkedScale = 0.3f;
    // The lens's scale out over the island, as a multiple of its scale at start.
    static constexpr float kActiveScale = 10.0f;
    // The extra growth over the first second out.
    static constexpr float kOvershoot = 0.03f;
    // The lean at the screen's left and right edges, degrees about the view axis.
    static constexpr float kLean = 45.0f;
    // The easing rates of rotation, scale and position, per second.
    static constexpr float kRotateRate = 10.0f;
    static constexpr float kScaleRate = 50.0f;
    static constexpr float kMoveRate = 30.0f;

    engine::Ref<engine::Transform> trans;
    bool started = false;
    Camera::OverViewCameraController* overviewCamera = nullptr;
    engine::Vector3 lastPos{0};
    engine::Vector3 originalPosition{0};
    engine::Vector3 originalScale{1};
    engine::Vector3 targetScaleWhenActive{kActiveScale};
    engine::Vector3 targetPosition{0};
    engine::Quaternion targetRotation{1, 0, 0, 0};
    // The centre of the lens (set in the scene).
    engine::Ref<engine::Transform> CenterMagnifier;
    // Set by the zoom button when it starts.
    class ZoomToolButton* ZoomToolButton = nullptr;
    engine::Ref<engine::Renderer> rend;
    bool magnifierOut = false;
    Nature::ToolController* toolController = nullptr;
    engine::Ref<engine::Camera> guiCamera;
    float scaleTime = 0.0f;

    void Start() override { StartGlass(); }
    void Update() override;
    void OnDestroy() override;

    // The lazy start (also run by Enable).
    void StartGlass();

    void Enable() override;
    void Disable() override;
    void MoveTo(engine::Vector3 p, engine::Vector2 screenCords) override;
    engine::Vector2 ScreenCoordCenterMagnifier() const override;
    bool MagnifierOut() const override { return magnifierOut; }

    // The lean for a screen x: -45 degrees at the left edge to +45 at the right, about the view axis.
    static engine::Quaternion LeanFor(float screenX, float screenWidth);
    // The growth out over the island, times targetScaleWhenActive, `scaleTime` seconds after coming out.
    static float GrowthAt(float scaleTime);
    // One frame's step (Update with the frame's time).
    void Step(float deltaTime);

private:
    engine::Quaternion ParkedRotation() const;
};

class GAMES_NATURE_API ZoomToolButton : public Button {
public:
    // How far the icon lifts while pressed, in the button's frame.
    static constexpr engine::Vector3 kLift{0.11f, 0.18f, 0};
    // The icon's object under the button.
    static constexpr const char* kIconName = "Glass";
    // The icon's lift per second.
    static constexpr float kLiftRate = 5.0f;

    engine::Quaternion pressedRotation{1, 0, 0, 0};
    engine::Vector3 originalToolPosition{0};
    engine::Quaternion originalToolRotation{1, 0, 0, 0};
    engine::Vector3 pressedToolPosition{0};
    float pressedLerp = 0.0f;
    MagnifyingGlass* magnifier = nullptr;

    void Start() override;
    // Replaces the button's own per-frame step: the icon's lift and straightening.
    void Update() override;
    void OnDestroy() override;

    void HideIcon();
    void ShowIcon();
    bool IconShown() const;
    void Step(float deltaTime);
};

} // namespace Feldra::Runtime::Gui
