// The geometry helpers (see the header).
#include "games/sushi/kit/GeometryHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Maroki {

namespace {

// The relative term is below |v| itself unless v is 0, so the fixed floor of about 9.4e-38
// decides: this is true for zero and the very tiniest values only.
bool GeometryNearZero(float v) { return std::abs(v) < std::max(1e-6f * std::abs(v), 8.0f * 1.175494e-38f); }

engine::Vector3 GeometryNormalize(const engine::Vector3& v) {
    const float l = glm::length(v);
    // A vector of length 1e-5 or less becomes zero instead of being divided, so callers can't
    // count on a length of 1.
    return l > 1e-5f ? v / l : engine::Vector3(0.0f);
}

// Where the ray meets the plane through `point` with normal `normal`; its origin when it runs
// along the plane.
engine::Vector3 GeometryMeetPlane(const engine::Ray& ray, const engine::Vector3& normal, const engine::Vector3& point) {
    const float d = glm::dot(normal, ray.direction);
    const float t = GeometryNearZero(d) ? 0.0f : glm::dot(normal, point - ray.origin) / d;
    return ray.origin + ray.direction * t;
}

float FiniteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

} // namespace

// The z column is left out, which takes the point to lie at z = 0. With a scale of 2 and a
// translation of (5, 7) the point (1, 1) goes to (7, 9).
engine::Vector2 Matrix4x4Extensions::Multiply2x4(const engine::Matrix4x4& m, engine::Vector2 p) {
    // glm is column-major: m[column][row].
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

engine::Vector3 Matrix4x4Extensions::Position(const engine::Matrix4x4& m) { return {m[3][0], m[3][1], m[3][2]}; }

engine::Bounds BoundsExtensions::TransformBounds(const engine::Bounds& local, const engine::Matrix4x4& trs) {
    const engine::Vector3 centre = engine::MultiplyPoint3x4(trs, local.center);
    const engine::Vector3 e = local.extents;
    // The translation must not enter the half sizes, hence MultiplyVector here and the point form
    // for the centre. The absolute values keep turned axes from cancelling: half sizes of 1 turned
    // 45 degrees about z reach 0.707 + 0.707 = 1.414 on x.
    const engine::Vector3 ax = glm::abs(engine::MultiplyVector(trs, {e.x, 0.0f, 0.0f}));
    const engine::Vector3 ay = glm::abs(engine::MultiplyVector(trs, {0.0f, e.y, 0.0f}));
    const engine::Vector3 az = glm::abs(engine::MultiplyVector(trs, {0.0f, 0.0f, e.z}));
    engine::Bounds out;
    out.center = centre;
    out.extents = ax + ay + az;
    return out;
}

engine::Vector3 VectorMaths::MemberWiseClamp(const engine::Vector3& a, float min, float max) {
    return glm::clamp(a, engine::Vector3(min), engine::Vector3(max));
}

engine::Vector3 VectorMaths::MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b, float l) {
    return a + (b - a) * l;
}

engine::Vector3 VectorMaths::MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b,
                                            const engine::Vector3& time) {
    return a + (b - a) * time;
}

engine::Vector3 RandomForms::RandomPaddedRange(const engine::Vector3& range, float padding) {
    // The padding is the smallest share of the range kept: 0.25 on a range of 8 gives 2 to 8, and
    // 1 gives the range itself.
    const float x = engine::Random::Range(padding, 1.0f);
    const float y = engine::Random::Range(padding, 1.0f);
    const float z = engine::Random::Range(padding, 1.0f);
    return {range.x * x, range.y * y, range.z * z};
}

engine::Vector3 RandomForms::Random0Range(const engine::Vector3& range) {
    const float x = engine::Random::Range(0.0f, range.x);
    const float y = engine::Random::Range(0.0f, range.y);
    const float z = engine::Random::Range(0.0f, range.z);
    return {x, y, z};
}

engine::Vector3 RandomForms::RandomDonut(float min, float max) {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    // The direction comes from a point in a cube, so it leans towards the cube's corners. A point
    // almost at the centre gives the zero vector, and the result is then zero whatever min is.
    const engine::Vector3 direction = GeometryNormalize({x, y, z});
    return direction * engine::Random::Range(std::abs(min), std::abs(max));
}

engine::Color RandomForms::RandomColor() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    const float g = engine::Random::Range(0.0f, 1.0f);
    const float b = engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

engine::Vector3 RandomForms::RandomPosWitin(const engine::Bounds& bounds) {
    const engine::Vector3 e = bounds.extents;
    // Drawn into locals because C++ leaves the order of evaluating constructor arguments in
    // parentheses open; this way the draws come in the order x, y, z.
    const float x = engine::Random::Range(-e.x, e.x);
    const float y = engine::Random::Range(-e.y, e.y);
    const float z = engine::Random::Range(-e.z, e.z);
    return bounds.center + engine::Vector3(x, y, z);
}

engine::Bounds GetFrustrumBounds(const engine::Camera& camera) {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Vector3 a, b;
    if (camera.orthographic()) {
        a = camera.ScreenToWorldPoint({0.0f, 0.0f, camera.nearClipPlane()});
        b = camera.ScreenToWorldPoint({w, h, camera.farClipPlane()});
    } else {
        // The corner rays spread away from the view direction, so each is cut with the plane at
        // the clip distance rather than followed for that distance: a ray from the camera 60
        // degrees off forward meets a far plane at 100 only after 200.
        const engine::Vector3 f = camera.transform()->forward(), c = camera.transform()->position();
        b = GeometryMeetPlane(camera.ScreenPointToRay({w, h, 0.0f}), f, c + f * camera.farClipPlane());
        a = GeometryMeetPlane(camera.ScreenPointToRay({0.0f, 0.0f, 0.0f}), f, c + f * camera.nearClipPlane());
    }
    engine::Bounds out;
    out.center = (a + b) * 0.5f;
    // A turned camera can put a beyond b on an axis; without the absolute value that extent would
    // be negative.
    out.extents = glm::abs(a - b) * 0.5f;
    return out;
}

void SimpleShadow::Start() {
    _originalScale = transform()->localScale();
    _originalPosition = transform()->position();
    _originalRotation = transform()->rotation();
    // Looked up only here: a target set after Start is followed in place, but the shadow's scale
    // is left alone.
    if (target) _targetRenderer = target->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    if (_targetRenderer) _originalBounds = _targetRenderer->bounds().size();
    _started = true;
}

void SimpleShadow::LateUpdate() {
    if (!_started || !target) return;
    const engine::Vector3 t = target->position();
    transform()->SetPosition({t.x, _originalPosition.y, t.z});
    if (_targetRenderer) {
        // World sizes are compared per axis: a target 2 wide at the start and 3 wide now makes the
        // shadow 1.5 times its first x scale.
        const engine::Vector3 size = _targetRenderer->bounds().size();
        // A factor that is not a number (a target of no width when the shadow began) counts as 0.
        transform()->SetLocalScale({FiniteOrZero(size.x / _originalBounds.x) * _originalScale.x,
                                    _originalScale.y * _originalScale.y,
                                    FiniteOrZero(size.z / _originalBounds.z) * _originalScale.z});
    }
    // Set again in world space each time, so a shadow parented to a turning target keeps its first
    // turn.
    transform()->SetRotation(_originalRotation);
}

// Calling an empty std::function throws std::bad_function_call, so the three contact methods each
// test their callback first.
void TriggerArea::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    if (onTriggerEnter) onTriggerEnter(other);
}
void TriggerArea::OnTriggerExit(const engine::Ref<engine::Collider>& other) {
    if (onTriggerExit) onTriggerExit(other);
}
void TriggerArea::OnTriggerStay(const engine::Ref<engine::Collider>& other) {
    if (onTriggerStay) onTriggerStay(other);
}

} // namespace Maroki
