// STTouch: one finger (or one emulated mouse finger) as the touch dispatcher hands it to its
// handlers. Records are reused: a handler that claims a touch sets Used and keeps the record, and
// sees its later states (Hold, then Release) through it, even in frames where the record is no
// longer in the dispatched list. Positions are screen pixels, origin at the lower left.
//
// The gesture tests measure in density-independent units (a pixel length over dpi / 160; pixels on
// a screen reporting no dpi) and time by the engine's game time since the press.
#pragma once

#include "games/kit/touch/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <ostream>
#include <vector>

namespace engine {
class Camera;
}

namespace GamesKit::Zuduze {

// The numbering is part of the contract: code stores and compares these numbers. Cancel is only
// written by a game whose policy releases held touches as cancelled (ZuduzePolicy::releaseAllAs).
enum class STTouchState { Press = 0, Hold = 1, Release = 2, Cancel = 3 };

GAMES_KIT_TOUCH_API const char* ToString(STTouchState state);
inline void PrintTo(STTouchState state, std::ostream* os) { *os << ToString(state); }

class GAMES_KIT_TOUCH_API STTouch {
public:
    // A game may hand out records of its own type (DedozaZazad::recordFactory).
    virtual ~STTouch();
    STTouch() = default;
    STTouch(const STTouch&) = default;
    STTouch& operator=(const STTouch&) = default;

    int Index = 0; // the platform's finger id; 0 for every mouse finger
    engine::Vector2 Position{0.0f};
    // Where the finger was before this frame's update (the touch proxy's records).
    engine::Vector2 PrevPosition{0.0f};
    // The finger's movement since the previous frame; zero at the press (a reused record never
    // carries the last finger's last step into a new press).
    engine::Vector2 DeltaPosition{0.0f};
    engine::Vector2 StartPosition{0.0f};
    // Seconds since the finger's previous report.
    float DeltaTime = 0.0f;
    STTouchState State = STTouchState::Release;
    int FramesDown = 0;
    // Game time of the press.
    float StartTime = 0.0f;
    bool Used = false;
    // The scene layer of the object holding the touch; written by holders. A new press starts with
    // kNoHolder, so a reused record never carries an earlier finger's holder (which would let a
    // finger that came down elsewhere pass for one sliding over from a button of that layer).
    int HolderLayer = 0;
    static constexpr int kNoHolder = -1;
    // Free for the claimant; cleared at each press.
    std::shared_ptr<void> UserData;

    // The tap window, in seconds of game time from the press.
    static constexpr float timeForTap = 0.2f;
    static constexpr float kTapMovement = 30.0f;   // density-independent units
    static constexpr float kSlideMovement = 60.0f; // density-independent units
    static constexpr float kPanMovement = 10.0f;   // density-independent units per frame

    // Release or Cancel.
    bool Ended() const { return State == STTouchState::Release || State == STTouchState::Cancel; }
    // Less than timeForTap since the press (strictly).
    bool IsInTapTime() const;
    // Moved 30 or more density-independent units from the start.
    bool IsOutsideTapMovementThreshold() const;
    bool Tapped() const { return IsInTapTime() && !IsOutsideTapMovementThreshold(); }
    // Within the tap time and more than 60 units from the start (either way, or on one axis).
    bool Slided() const;
    bool VerticallySlided() const;
    bool HorizontallySlided() const;
    // More than 10 units sideways since the previous frame; no time limit.
    bool HorizontallyPanned() const;
    // A screen point in density-independent units.
    static engine::Vector2 ComputeDIPos(const engine::Vector3& pos);

    // Position in density-independent units (dpi / 160); Position itself on a screen reporting no dpi.
    engine::Vector2 DIPos() const;
    engine::Vector3 ScreenPositionAtDepth(const engine::Camera& camera, float depth) const;
    // The camera's world point of Position at depth (the camera's world z - z): on the plane z = z
    // for a camera looking straight down -z, whatever its projection.
    engine::Vector3 ScreenPositionAtZ(float z, const engine::Camera& camera) const;
    // With the dispatcher's MainCamera (the zero vector without one).
    engine::Vector3 ScreenPositionAtZ(float z) const;
    // With the dispatcher's MainCamera (the zero vector without one).
    engine::Vector3 ScreenPositionAtDepth(float depth) const;
    // The ray from the dispatcher's MainCamera through Position.
    engine::Ray ToRay() const;
    // Where ToRay meets the plane z = depth; the ray's origin when it runs along the plane.
    engine::Vector3 ScreenPositionAtDepthOnPlane(float depth) const;
    // Where `camera`'s ray meets the plane facing along the camera's forward direction through the
    // world point (0, 0, depth).
    engine::Vector3 ScreenPositionAtDepthOnPlane(float depth, const engine::Camera& camera) const;
    // Where ToRay meets the plane facing along the MainCamera's forward direction, `depth` in front
    // of it (the zero vector without a camera).
    engine::Vector3 ScreenPositionAtDepthOnCameraPlane(float depth) const;
    engine::Vector3 ScreenPositionOnPlane(const engine::Plane& plane) const;
    // The same point: where ToRay meets the plane, behind the camera too; the ray's origin when
    // the ray runs along the plane.
    engine::Vector3 IntersectPlane(const engine::Plane& plane) const { return ScreenPositionOnPlane(plane); }
    // Position in the MainCamera's viewport (0 to 1; the zero vector without a camera).
    engine::Vector2 ViewPortPosition() const;
    static engine::Vector3 RayOnPlane(const engine::Ray& ray, const engine::Plane& plane);

    // Conversions with a camera of the caller's; a null camera means the dispatcher's MainCamera
    // (and without one they give the zero vector, or an empty ray).
    engine::Ray ToRay(const engine::Camera* camera) const;
    static engine::Ray ScreenPosToRay(const engine::Vector2& position, const engine::Camera* camera);
    // A perspective camera: where the ray meets the plane z = z; an orthographic one: the screen
    // point at depth (camera z - z).
    engine::Vector3 PositionAtZ(float z, const engine::Camera* camera) const;
    // Always the dispatcher's MainCamera, always the orthographic rule.
    static engine::Vector3 PositionAtZ(const engine::Vector3& screenPos, float z);
    engine::Vector3 PositionOnZPlane(float z, const engine::Camera* camera) const;
    engine::Vector3 PositionOnPlane(const engine::Plane& plane, const engine::Camera* camera) const;
    engine::Vector3 PositionAtSameDistanceFromCameraAsPosition(const engine::Vector3& pos,
                                                               const engine::Camera* camera) const;
    engine::Vector3 PositionAtDepth(float depth, const engine::Camera* camera) const;
};

using STTouchRef = std::shared_ptr<STTouch>;
using STTouchList = std::vector<STTouchRef>;

} // namespace GamesKit::Zuduze
