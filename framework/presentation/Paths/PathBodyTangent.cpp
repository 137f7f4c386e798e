// Pairs of path bodies.
#include "framework/presentation/Paths/PathBodyTangent.h"

#include "framework/presentation/Paths/Path.h"

#include <algorithm>
#include <cmath>

namespace VumoPaths {

// Treats two path bodies as one segment, reading direction, angle and local coordinates from their
// current points. Both bodies must be set before the other methods here run, since these
// dereference them directly. The velocity methods change both bodies and move neither;
// ApplyVelocity then takes the step, so ApplyBounds has to come before it to have an effect on
// that step.
void PathBodyTangent::SetBodies(engine::Ref<PathBody> left, engine::Ref<PathBody> right) {
    m_LeftBody = std::move(left);
    m_RightBody = std::move(right);
}

// The difference is signed, so a right body behind the left one also counts as too close: left at
// 5 and right at 3 give -2.
bool PathBodyTangent::IsDistanceTooSmall() const {
    return m_RightBody->PathPosition().Distance() - m_LeftBody->PathPosition().Distance() < m_MinDistance;
}

engine::Vector2 PathBodyTangent::GetPosition(float t) const {
    engine::Vector2 l = m_LeftBody->PathPosition().Position();
    engine::Vector2 r = m_RightBody->PathPosition().Position();
    return l + (r - l) * std::clamp(t, 0.0f, 1.0f);
}

engine::Vector2 PathBodyTangent::Direction() const {
    if (IsDistanceTooSmall()) return m_RightBody->PathPosition().Tangent();
    engine::Vector2 d = m_RightBody->PathPosition().Position() - m_LeftBody->PathPosition().Position();
    float length = glm::length(d);
    // Bodies apart along the path can still meet in space, as on a loop; the zero vector then
    // avoids a division by almost zero.
    return length > 1e-5f ? d / length : engine::Vector2{0.0f};
}

engine::Vector2 PathBodyTangent::Normal() const {
    engine::Vector2 d = Direction();
    return {-d.y, d.x};
}

float PathBodyTangent::Radians() const {
    // Uses the same switch as Direction, so angle and direction come from the same source.
    if (IsDistanceTooSmall()) {
        engine::Vector2 t = m_RightBody->PathPosition().Tangent();
        return std::atan2(t.y, t.x);
    }
    engine::Vector2 l = m_LeftBody->PathPosition().Position();
    engine::Vector2 r = m_RightBody->PathPosition().Position();
    return std::atan2(r.y - l.y, r.x - l.x);
}

void PathBodyTangent::ApplyForce(float force) {
    m_LeftBody->SetPathVelocity(m_LeftBody->PathVelocity() + force);
    m_RightBody->SetPathVelocity(m_RightBody->PathVelocity() + force);
}

void PathBodyTangent::SetVelocity(float value) {
    m_LeftBody->SetPathVelocity(value);
    m_RightBody->SetPathVelocity(value);
}

void PathBodyTangent::ScaleVelocity(float scale) {
    m_LeftBody->SetPathVelocity(m_LeftBody->PathVelocity() * scale);
    m_RightBody->SetPathVelocity(m_RightBody->PathVelocity() * scale);
}

// The limit must not be negative: std::clamp requires its lower bound to be no greater than its
// upper one.
void PathBodyTangent::ClampVelocity(float limit) {
    m_LeftBody->SetPathVelocity(std::clamp(m_LeftBody->PathVelocity(), -limit, limit));
    m_RightBody->SetPathVelocity(std::clamp(m_RightBody->PathVelocity(), -limit, limit));
}

float PathBodyTangent::ApplyBounds() {
    const auto& path = m_RightBody->PathPosition().Path();
    float length = path && path->Data() ? path->Data()->Length() : 0.0f;
    float left = m_LeftBody->PathPosition().Distance() + m_LeftBody->PathVelocity();
    float force;
    // The start of the path is tested first, and the end only when the left body stays at 0 or
    // beyond.
    if (left < 0.0f) {
        force = -left;
    } else {
        // With length 10 and the right body at 9.8 moving 0.5, this is 10 - 10.3 = -0.3; both
        // velocities drop by 0.3 and the right body lands on 10.
        force = length - (m_RightBody->PathPosition().Distance() + m_RightBody->PathVelocity());
        if (force >= 0.0f) return 0.0f;
    }
    ApplyForce(force);
    return force;
}

void PathBodyTangent::ApplyVelocity() {
    m_LeftBody->ApplyVelocity();
    m_RightBody->ApplyVelocity();
}

// The second component is the dot product with Normal: for direction (0, 1), the vector (-3, 0)
// becomes (0, 3).
engine::Vector2 PathBodyTangent::InverseTransformVector(engine::Vector2 v) const {
    engine::Vector2 d = Direction();
    return {glm::dot(v, d), v.y * d.x - v.x * d.y};
}

} // namespace VumoPaths
