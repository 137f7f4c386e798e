// The game's geometry helpers beside Utils: the 2-D use of a matrix, bounds carried through a
// transform, the box a camera sees, component-wise vector maths and the random forms built on
// them, and two small scene components: SimpleShadow (a flat shadow kept under its target, widened
// and narrowed with the target's size) and TriggerArea (the engine's trigger contacts handed to
// callbacks).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
class Collider;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API Matrix4x4Extensions {
    // (m00 x + m01 y + m03, m10 x + m11 y + m13), mRC the entry in row R and column C.
    static engine::Vector2 Multiply2x4(const engine::Matrix4x4& m, engine::Vector2 point);
    // The translation (m03, m13, m23).
    static engine::Vector3 Position(const engine::Matrix4x4& m);
};

struct GAMES_SUSHI_API BoundsExtensions {
    // The local box carried through trs: its centre as a point, its extents per world axis the
    // summed reach of the three turned half sizes (so a turned box grows to hold itself).
    static engine::Bounds TransformBounds(const engine::Bounds& localBounds, const engine::Matrix4x4& trs);
};

struct GAMES_SUSHI_API VectorMaths {
    static engine::Vector2 MemberWiseDivision(engine::Vector2 a, engine::Vector2 b) { return a / b; }
    static engine::Vector3 MemberWiseDivision(const engine::Vector3& a, const engine::Vector3& b) { return a / b; }
    static engine::Vector3 MemberWiseClamp(const engine::Vector3& a, float min, float max);
    static engine::Vector2 MemberWiseAbs(engine::Vector2 a) { return glm::abs(a); }
    static engine::Vector3 MemberWiseAbs(const engine::Vector3& a) { return glm::abs(a); }
    // Not clamped: l outside 0..1 goes beyond the ends.
    static engine::Vector3 MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b, float l);
    static engine::Vector3 MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b,
                                          const engine::Vector3& time);
};

struct GAMES_SUSHI_API RandomForms {
    // range scaled by a draw in [padding, 1] per axis.
    static engine::Vector3 RandomPaddedRange(const engine::Vector3& range, float padding);
    static engine::Vector3 Random0Range(const engine::Vector3& range);
    // A random direction times a length drawn between |min| and |max|.
    static engine::Vector3 RandomDonut(float min, float max);
    static engine::Color RandomColor();
    static engine::Vector3 RandomPosWitin(const engine::Bounds& bounds);
};

// The axis-aligned box between the camera's near lower-left and far upper-right corners of the
// screen. A ray that runs along its plane gives its own origin.
GAMES_SUSHI_API engine::Bounds GetFrustrumBounds(const engine::Camera& camera);

// Keeps its object under its target on the floor: the target's x and z, its own height and
// turn; its scale follows the target's drawn size against the size it had when the shadow began.
class GAMES_SUSHI_API SimpleShadow : public engine::Component {
public:
    SimpleShadow() = default;
    SimpleShadow(const SimpleShadow& o) : engine::Component(o), target(o.target) {}

    engine::Ref<engine::Transform> target;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 _originalPosition{0.0f}, _originalScale{1.0f}, _originalBounds{0.0f};
    engine::Quaternion _originalRotation{1, 0, 0, 0};
    engine::Ref<engine::MeshRenderer> _targetRenderer;
    bool _started = false;
};

// Hands the engine's trigger contacts to whoever uses the area (each callback may be empty).
class GAMES_SUSHI_API TriggerArea : public engine::Component {
public:
    using OnTriggerDelegate = std::function<void(const engine::Ref<engine::Collider>& other)>;
    OnTriggerDelegate onTriggerEnter, onTriggerExit, onTriggerStay;

    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerExit(const engine::Ref<engine::Collider>& other) override;
    void OnTriggerStay(const engine::Ref<engine::Collider>& other) override;
};

} // namespace Maroki
