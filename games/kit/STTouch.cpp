// STTouch bodies: the record's screen conversions through the dispatcher's MainCamera.
#include "games/kit/STTouch.h"

#include "games/kit/DedozaZazad.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace GamesKit::Zuduze {

// Converts a touch's pixel position into density-independent units, world points, rays and points
// on planes. The calls that take no camera look up the dispatcher's MainCamera each time, so they
// follow a change of camera, and without one they give a zero vector or a default ray. The plane
// calls build on ToRay and leave the intersection to RayOnPlane.
const char* ToString(STTouchState state) {
    switch (state) {
    case STTouchState::Press: return "Press";
    case STTouchState::Hold: return "Hold";
    case STTouchState::Release: return "Release";
    }
    return "?";
}

namespace {
engine::Ref<engine::Camera> DispatcherCamera() {
    auto st = DedozaZazad::Instance();
    return st ? st->MainCamera : nullptr;
}
} // namespace

engine::Vector2 STTouch::DIPos() const {
    const float dpi = engine::Screen::dpi();
    // Written as a negation so that a NaN dpi also returns the pixels unchanged.
    if (!(dpi > 0.0f)) return Position;
    // At 320 dpi the divisor is 2, so pixel 300 becomes 150.
    return Position / (dpi / 160.0f);
}

engine::Vector3 STTouch::ScreenPositionAtDepth(const engine::Camera& camera, float depth) const {
    return camera.ScreenToWorldPoint({Position.x, Position.y, depth});
}

engine::Vector3 STTouch::ScreenPositionAtDepth(float depth) const {
    auto cam = DispatcherCamera();
    return cam ? ScreenPositionAtDepth(*cam, depth) : engine::Vector3(0.0f);
}

engine::Ray STTouch::ToRay() const {
    auto cam = DispatcherCamera();
    if (!cam) return engine::Ray();
    return cam->ScreenPointToRay({Position.x, Position.y, 0.0f});
}

engine::Vector3 STTouch::RayOnPlane(const engine::Ray& ray, const engine::Plane& plane) {
    // How far the ray moves towards the plane per unit of length; near zero it runs along the
    // plane, and the division below would blow up.
    const float denom = glm::dot(plane.normal, ray.direction);
    if (std::fabs(denom) < 1e-6f) return ray.origin;
    // A point behind the ray's origin is given too.
    const float t = -(glm::dot(plane.normal, ray.origin) + plane.distance) / denom;
    return ray.GetPoint(t);
}

engine::Vector3 STTouch::ScreenPositionAtDepthOnPlane(float depth) const {
    // The plane faces +z and passes through (0, 0, depth).
    return RayOnPlane(ToRay(), engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, depth}));
}

engine::Vector3 STTouch::ScreenPositionOnPlane(const engine::Plane& plane) const { return RayOnPlane(ToRay(), plane); }

} // namespace GamesKit::Zuduze
