// STTouch bodies: the gesture tests and the record's screen conversions through a camera (the
// dispatcher's MainCamera unless one is given).
#include "games/kit/touch/STTouch.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace GamesKit::Zuduze {

const char* ToString(STTouchState state) {
    switch (state) {
    case STTouchState::Press: return "Press";
    case STTouchState::Hold: return "Hold";
    case STTouchState::Release: return "Release";
    case STTouchState::Cancel: return "Cancel";
    }
    // Reached only by a value outside the four states, such as one made by a cast.
    return "?";
}

STTouch::~STTouch() = default;

namespace {
// Looked up anew on each call, so a changed MainCamera counts from the next conversion. Null
// without a dispatcher, which callers must check.
engine::Ref<engine::Camera> DispatcherCamera() {
    auto st = DedozaZazad::Instance();
    return st ? st->MainCamera : nullptr;
}
} // namespace

engine::Vector2 STTouch::DIPos() const { return ComputeDIPos({Position.x, Position.y, 0.0f}); }

// Scales pixels to units of 1/160 inch, so gesture thresholds mean the same finger travel on
// different screens: at 320 dpi, 200 pixels become 100.
engine::Vector2 STTouch::ComputeDIPos(const engine::Vector3& pos) {
    const engine::Vector2 p{pos.x, pos.y};
    const float dpi = engine::Screen::dpi();
    // Written as a negation so that NaN is caught along with zero and negative values; the
    // position then stays in pixels.
    if (!(dpi > 0.0f)) return p;
    return p / (dpi / 160.0f);
}

// ---- gestures

namespace {
// Net movement since the press, not the path length: a finger that returns to its start gives
// zero. At 320 dpi, from (100, 100) to (160, 180) is (30, 40), length 50.
engine::Vector2 StartToNow(const STTouch& t) {
    return t.DIPos() - STTouch::ComputeDIPos({t.StartPosition.x, t.StartPosition.y, 0.0f});
}
} // namespace

bool STTouch::IsInTapTime() const { return engine::Time::time() - StartTime < timeForTap; }

bool STTouch::IsOutsideTapMovementThreshold() const { return glm::length(StartToNow(*this)) >= kTapMovement; }

// Measures the straight-line distance, so a diagonal movement can pass here while neither
// single-axis test does.
bool STTouch::Slided() const { return IsInTapTime() && glm::length(StartToNow(*this)) > kSlideMovement; }

bool STTouch::VerticallySlided() const { return IsInTapTime() && std::fabs(StartToNow(*this).y) > kSlideMovement; }

bool STTouch::HorizontallySlided() const { return IsInTapTime() && std::fabs(StartToNow(*this).x) > kSlideMovement; }

// Compares with PrevPosition rather than the start and has no time limit, so a slow drag counts
// only while its latest step is large enough.
bool STTouch::HorizontallyPanned() const {
    const engine::Vector2 step = DIPos() - ComputeDIPos({PrevPosition.x, PrevPosition.y, 0.0f});
    return std::fabs(step.x) > kPanMovement;
}

engine::Vector3 STTouch::ScreenPositionAtDepth(const engine::Camera& camera, float depth) const {
    return camera.ScreenToWorldPoint({Position.x, Position.y, depth});
}

engine::Vector3 STTouch::ScreenPositionAtDepth(float depth) const {
    auto cam = DispatcherCamera();
    return cam ? ScreenPositionAtDepth(*cam, depth) : engine::Vector3(0.0f);
}

// The depth is a difference of world z values: a camera at z = 10 and a target z of 2 give 8. The
// camera's rotation is not taken into account.
engine::Vector3 STTouch::ScreenPositionAtZ(float z, const engine::Camera& camera) const {
    return ScreenPositionAtDepth(camera, camera.transform()->position().z - z);
}

engine::Vector3 STTouch::ScreenPositionAtZ(float z) const {
    auto cam = DispatcherCamera();
    return cam ? ScreenPositionAtZ(z, *cam) : engine::Vector3(0.0f);
}

engine::Ray STTouch::ToRay() const {
    auto cam = DispatcherCamera();
    if (!cam) return engine::Ray();
    return cam->ScreenPointToRay({Position.x, Position.y, 0.0f});
}

// Solves normal · (origin + t * direction) + distance = 0 for t. For the plane z = 2 (normal +z,
// distance -2) and a ray from (0, 0, 10) along -z, denom is -1 and t is 8, which gives (0, 0, 2).
engine::Vector3 STTouch::RayOnPlane(const engine::Ray& ray, const engine::Plane& plane) {
    const float denom = glm::dot(plane.normal, ray.direction);
    // A ray nearly parallel to the plane would divide by almost zero, so its origin is returned
    // instead.
    if (std::fabs(denom) < 1e-6f) return ray.origin;
    // A point behind the ray's origin is given too.
    const float t = -(glm::dot(plane.normal, ray.origin) + plane.distance) / denom;
    return ray.GetPoint(t);
}

// Here depth is the world z of the plane, not a distance from the camera.
engine::Vector3 STTouch::ScreenPositionAtDepthOnPlane(float depth) const {
    return RayOnPlane(ToRay(), engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, depth}));
}

// The plane faces along the camera's forward but passes through the world point (0, 0, depth), so
// depth is not measured from the camera.
engine::Vector3 STTouch::ScreenPositionAtDepthOnPlane(float depth, const engine::Camera& camera) const {
    const engine::Vector3 forward = camera.transform()->forward();
    return RayOnPlane(ToRay(&camera), engine::Plane(forward, {0.0f, 0.0f, depth}));
}

// Here depth is measured from the camera along its forward: at (0, 0, 10) looking along -z, a
// depth of 4 puts the plane through (0, 0, 6).
engine::Vector3 STTouch::ScreenPositionAtDepthOnCameraPlane(float depth) const {
    auto cam = DispatcherCamera();
    if (!cam) return engine::Vector3(0.0f);
    const auto t = cam->transform();
    return RayOnPlane(ToRay(), engine::Plane(t->forward(), t->position() + t->forward() * depth));
}

engine::Vector3 STTouch::ScreenPositionOnPlane(const engine::Plane& plane) const { return RayOnPlane(ToRay(), plane); }

engine::Vector2 STTouch::ViewPortPosition() const {
    auto cam = DispatcherCamera();
    if (!cam) return engine::Vector2(0.0f);
    const engine::Vector3 v = cam->ScreenToViewportPoint({Position.x, Position.y, 0.0f});
    return {v.x, v.y};
}

// ---- conversions through a given camera

namespace {
// The camera given, else the dispatcher's; null when there is neither.
const engine::Camera* CameraOr(const engine::Camera* camera, engine::Ref<engine::Camera>& keep) {
    if (camera) return camera;
    keep = DispatcherCamera();
    return keep.get();
}
} // namespace

engine::Ray STTouch::ToRay(const engine::Camera* camera) const { return ScreenPosToRay(Position, camera); }

engine::Ray STTouch::ScreenPosToRay(const engine::Vector2& position, const engine::Camera* camera) {
    engine::Ref<engine::Camera> keep;
    const engine::Camera* cam = CameraOr(camera, keep);
    if (!cam) return engine::Ray();
    return cam->ScreenPointToRay({position.x, position.y, 0.0f});
}

engine::Vector3 STTouch::PositionAtZ(float z, const engine::Camera* camera) const {
    engine::Ref<engine::Camera> keep;
    const engine::Camera* cam = CameraOr(camera, keep);
    if (!cam) return engine::Vector3(0.0f);
    // A perspective camera's ray is intersected with the plane, which holds for a tilted camera
    // too; the orthographic case below converts at a depth taken from the z difference.
    if (!cam->orthographic()) return PositionOnZPlane(z, cam);
    return cam->ScreenToWorldPoint({Position.x, Position.y, cam->transform()->position().z - z});
}

// Unlike the member overload, this uses the z difference for both kinds of camera.
engine::Vector3 STTouch::PositionAtZ(const engine::Vector3& screenPos, float z) {
    auto cam = DispatcherCamera();
    if (!cam) return engine::Vector3(0.0f);
    return cam->ScreenToWorldPoint({screenPos.x, screenPos.y, cam->transform()->position().z - z});
}

engine::Vector3 STTouch::PositionOnZPlane(float z, const engine::Camera* camera) const {
    return PositionOnPlane(engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, z}), camera);
}

// The camera is resolved here first, so that a missing one gives the zero vector instead of a
// default ray meeting the plane.
engine::Vector3 STTouch::PositionOnPlane(const engine::Plane& plane, const engine::Camera* camera) const {
    engine::Ref<engine::Camera> keep;
    const engine::Camera* cam = CameraOr(camera, keep);
    if (!cam) return engine::Vector3(0.0f);
    return RayOnPlane(ToRay(cam), plane);
}

// The straight-line distance to pos serves as the depth: an offset of (3, 0, 4) from the camera
// gives 5.
engine::Vector3 STTouch::PositionAtSameDistanceFromCameraAsPosition(const engine::Vector3& pos,
                                                                    const engine::Camera* camera) const {
    engine::Ref<engine::Camera> keep;
    const engine::Camera* cam = CameraOr(camera, keep);
    if (!cam) return engine::Vector3(0.0f);
    return PositionAtDepth(glm::distance(cam->transform()->position(), pos), cam);
}

engine::Vector3 STTouch::PositionAtDepth(float depth, const engine::Camera* camera) const {
    engine::Ref<engine::Camera> keep;
    const engine::Camera* cam = CameraOr(camera, keep);
    if (!cam) return engine::Vector3(0.0f);
    return cam->ScreenToWorldPoint({Position.x, Position.y, depth});
}

} // namespace GamesKit::Zuduze
