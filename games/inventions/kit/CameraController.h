// CameraController: the main scene's orbit camera. One finger turns it around its target and tilts
// it, a pinch moves it nearer or farther, and (when allowed) two fingers slide a pan offset. Input
// changes the "ideal" distance, yaw, pitch and pan at once; the actual values follow them smoothly
// each frame, and the camera is placed from the actual values after every other update
// (LateUpdate). The camera aims halfway between the target's height and height 2, so tall and low
// characters sit in a similar frame. Fingers reach it only through the touch routing.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <ostream>

namespace Tinkra::Scripts::TouchControl {

class GAMES_INVENTIONS_API CameraController : public engine::Component {
public:
    // Declared for the scenes' settings; no field uses it.
    enum class PanMode { Disabled = 0, OneFinger = 1, TwoFingers = 2 };

    // Settings (the defaults are those of a new component).
    engine::Ref<engine::Transform> target;
    float initialDistance = 10.0f;
    float minDistance = 1.0f;
    float maxDistance = 20.0f;
    float yawSensitivity = 80.0f; // degrees per 50 pixels of horizontal drag
    float minYaw = 0.0f;
    float maxYaw = 0.0f;
    bool clampYawAngle = false;
    float pitchSensitivity = 80.0f; // degrees per 50 pixels of vertical drag
    bool clampPitchAngle = true;
    float minPitch = -20.0f;
    float maxPitch = 80.0f;
    bool allowPinchZoom = true;
    float pinchZoomSensitivity = 2.0f;
    bool smoothMotion = true;
    float smoothZoomSpeed = 3.0f;
    float smoothOrbitSpeed = 4.0f;
    bool allowPanning = false;
    bool invertPanningDirections = false;
    float panningSensitivity = 1.0f; // pan units per 50 pixels
    // Whose right and up axes a pan follows; the camera itself when none is set at start.
    engine::Ref<engine::Transform> panningPlane;
    bool smoothPanning = true;
    float smoothPanningSpeed = 8.0f;

    // Seconds of game time of the last pan step (a one-finger drag is ignored for 0.25 s after).
    float lastPanTime = -1000.0f;

    float Distance() const { return distance; }
    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    const engine::Vector3& PanOffset() const { return panOffset; }

    float IdealDistance() const { return idealDistance; }
    // Clamped to minDistance .. maxDistance.
    void SetIdealDistance(float value);
    float IdealYaw() const { return idealYaw; }
    // Through ClampAngle with the yaw limits when clampYawAngle is on, else kept as given.
    void SetIdealYaw(float value);
    float IdealPitch() const { return idealPitch; }
    // Through ClampAngle with the pitch limits when clampPitchAngle is on, else kept as given.
    void SetIdealPitch(float value);
    const engine::Vector3& IdealPanOffset() const { return idealPanOffset; }
    void SetIdealPanOffset(const engine::Vector3& value) { idealPanOffset = value; }

    // One wrap into -360 .. 360 (+360 below -360, then -360 above 360), then min .. max.
    static float ClampAngle(float angle, float min, float max);

    // One-finger orbit: delta in screen pixels; 1 px turns 1.6 degrees with the defaults, and a
    // drag upwards lowers the pitch. Ignored without a target or within 0.25 s of a pan step.
    void OnDragMove(const engine::Vector2& fingerPos, const engine::Vector2& delta);
    // Pinch: the ideal distance shrinks by pinchZoomSensitivity x delta (when pinch zoom is on).
    void OnPinchMove(const engine::Vector2& fingerPos1, const engine::Vector2& fingerPos2, float delta);
    // Two-finger pan along the panning plane's right and up axes (when panning is on).
    void OnTwoFingerDragMove(const engine::Vector2& fingerPos, const engine::Vector2& delta);

    // (x, (y + 2) x 0.5, z): the point the camera aims at for a target at `position`.
    static engine::Vector3 GetHeightOffsettedPosition(const engine::Vector3& position);
    // The ideal pan offset becomes zero; the actual one follows.
    void ResetPanning() { idealPanOffset = engine::Vector3(0.0f); }

    // Moves the actual values towards the ideal ones by this frame's time and places the camera;
    // nothing is placed while the target is missing.
    void Apply();

    void Start() override;
    void LateUpdate() override;

private:
    float distance = 10.0f;
    float yaw = 0.0f;
    float pitch = 0.0f;
    float idealDistance = 0.0f;
    float idealYaw = 0.0f;
    float idealPitch = 0.0f;
    engine::Vector3 idealPanOffset{0.0f};
    engine::Vector3 panOffset{0.0f};
};

GAMES_INVENTIONS_API const char* ToString(CameraController::PanMode mode);
inline void PrintTo(CameraController::PanMode mode, std::ostream* os) { *os << ToString(mode); }

} // namespace Tinkra::Scripts::TouchControl
