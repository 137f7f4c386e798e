// CameraController: ideal values from drags and pinches, actual values following them each frame,
// and the placement from the actual values.
#include "games/inventions/kit/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Tinkra::Scripts::TouchControl {

namespace {
// A drag's pixels turn by sensitivity degrees per 50 pixels.
constexpr float kDegreesPerPixelPerSensitivity = 0.02f;
// A one-finger drag this soon after a pan step is the lift of one of the two panning fingers.
constexpr float kOrbitLockAfterPan = 0.25f;
// The camera aims halfway between the target's height and this height.
constexpr float kAimHeight = 2.0f;
} // namespace

const char* ToString(CameraController::PanMode mode) {
    switch (mode) {
    case CameraController::PanMode::Disabled: return "Disabled";
    case CameraController::PanMode::OneFinger: return "OneFinger";
    case CameraController::PanMode::TwoFingers: return "TwoFingers";
    }
    return "?";
}

void CameraController::SetIdealDistance(float value) {
    idealDistance = engine::Mathf::Clamp(value, minDistance, maxDistance);
}

// Without the clamp the yaw is not wrapped and may pass 360 as drags add up. Apply blends yaw as a
// plain number, so a wrap from 359 to -1 would swing the camera back through the whole turn.
void CameraController::SetIdealYaw(float value) {
    idealYaw = clampYawAngle ? ClampAngle(value, minYaw, maxYaw) : value;
}

void CameraController::SetIdealPitch(float value) {
    idealPitch = clampPitchAngle ? ClampAngle(value, minPitch, maxPitch) : value;
}

// Only one turn is taken off. With limits -20 and 80, 400 becomes 40 and is kept, while 800
// becomes 440 and ends at 80.
float CameraController::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

void CameraController::OnDragMove(const engine::Vector2&, const engine::Vector2& delta) {
    // lastPanTime starts at -1000, so a drag in the first moments of the game is not mistaken for
    // the end of a pan.
    if (engine::Time::time() - lastPanTime < kOrbitLockAfterPan || !target) return;
    // Adds to the ideal angle, not the smoothed one, so no part of a quick drag is lost while the
    // camera is still catching up.
    SetIdealYaw(idealYaw + delta.x * yawSensitivity * kDegreesPerPixelPerSensitivity);
    SetIdealPitch(idealPitch + delta.y * pitchSensitivity * -kDegreesPerPixelPerSensitivity);
}

void CameraController::OnPinchMove(const engine::Vector2&, const engine::Vector2&, float delta) {
    if (allowPinchZoom) SetIdealDistance(idealDistance - pinchZoomSensitivity * delta);
}

void CameraController::OnTwoFingerDragMove(const engine::Vector2&, const engine::Vector2& delta) {
    if (!allowPanning) return;
    const auto plane = panningPlane ? panningPlane : transform();
    if (!plane) return;
    // The factor is negative, so the offset moves against the fingers: 50 pixels to the right at
    // sensitivity 1 is one unit to the plane's left, unless the directions are inverted.
    const engine::Vector3 move =
        (plane->right() * delta.x + plane->up() * delta.y) * panningSensitivity * -kDegreesPerPixelPerSensitivity;
    idealPanOffset += invertPanningDirections ? -move : move;
    // Set only when a pan was really applied, so two-finger drags with panning off never hold up
    // the orbit.
    lastPanTime = engine::Time::time();
}

engine::Vector3 CameraController::GetHeightOffsettedPosition(const engine::Vector3& position) {
    return {position.x, (position.y + kAimHeight) * 0.5f, position.z};
}

void CameraController::Start() {
    if (!panningPlane) panningPlane = transform();
    const engine::Vector3 angles = transform()->eulerAngles();
    // Actual and ideal angles both start from the placed rotation, so the view does not swing in
    // from zero.
    yaw = angles.y;
    pitch = angles.x;
    SetIdealYaw(yaw);
    SetIdealPitch(pitch);
    distance = initialDistance;
    SetIdealDistance(initialDistance);
    if (auto body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
    Apply();
}

void CameraController::LateUpdate() { Apply(); }

void CameraController::Apply() {
    const float dt = engine::Time::deltaTime();
    if (smoothMotion) {
        // The blend closes a share of the remaining gap: at 60 frames a second and speed 3, that
        // is 0.05 of it each frame.
        distance = engine::Mathf::Lerp(distance, idealDistance, dt * smoothZoomSpeed);
        yaw = engine::Mathf::Lerp(yaw, idealYaw, dt * smoothOrbitSpeed);
        pitch = engine::Mathf::Lerp(pitch, idealPitch, dt * smoothOrbitSpeed);
    } else {
        distance = idealDistance;
        yaw = idealYaw;
        pitch = idealPitch;
    }
    // glm::mix does not limit its factor, so it is clamped here: a 0.2 s frame at speed 8 gives
    // 1.6, which would overshoot the ideal offset.
    panOffset = smoothPanning ? glm::mix(panOffset, idealPanOffset, engine::Mathf::Clamp01(dt * smoothPanningSpeed))
                              : idealPanOffset;
    // Comes after the blending, so the values keep following while there is no target.
    if (!target) return;
    auto self = transform();
    // The rotation must be set before forward is read, since the position is measured back along
    // the new direction.
    self->SetRotation(engine::Quat::Euler(pitch, yaw, 0.0f));
    const engine::Vector3 forward = self->forward();
    const engine::Vector3 aim = target->position();
    engine::Vector3 position = aim + panOffset - distance * forward;
    // Replaces the height from the line above with one based on the halfway aim. For a target at
    // height 4, no pan, distance 10 and forward.y -0.5, it gives 3 + 5 = 8 instead of 9.
    position.y = panOffset.y + GetHeightOffsettedPosition(aim).y - distance * forward.y;
    self->SetPosition(position);
}

} // namespace Tinkra::Scripts::TouchControl
