// Rotation and transform math of the physics toolkit, for placing points in a body's frame without
// a native call. A transform holds its rotation by reference: transforms made with one rotation
// turn together. Angles are radians.
#pragma once

#include "engine/core/Math.h"

#include <cmath>
#include <memory>

namespace Brasko {

class b2Rot {
public:
    b2Rot() = default;
    explicit b2Rot(float angle) { Set(angle); }
    void Set(float angle) {
        s = std::sin(angle);
        c = std::cos(angle);
    }
    void SetIdentity() {
        s = 0.0f;
        c = 1.0f;
    }
    float GetAngle() const { return std::atan2(s, c); }
    engine::Vector2 GetXAxis() const { return {c, s}; }
    engine::Vector2 GetYAxis() const { return {-s, c}; }

    float s = 0.0f;
    float c = 0.0f;
};

class b2Transform {
public:
    // No rotation yet: SetIdentity and Set give it one of its own.
    b2Transform() = default;
    b2Transform(engine::Vector2 position, std::shared_ptr<b2Rot> rotation) : p(position), q(std::move(rotation)) {}
    void SetIdentity() {
        p = {0.0f, 0.0f};
        Rotation().SetIdentity();
    }
    void Set(engine::Vector2 position, float angle) {
        p = position;
        Rotation().Set(angle);
    }

    engine::Vector2 p{0.0f, 0.0f};
    std::shared_ptr<b2Rot> q;

private:
    // A transform made without a rotation gets one rather than failing.
    b2Rot& Rotation() {
        if (!q) q = std::make_shared<b2Rot>();
        return *q;
    }
};

struct b2Math {
    // The point v placed by T: rotated by T.q, then moved by T.p (no rotation counts as none).
    static engine::Vector2 b2Mul(const b2Transform& T, engine::Vector2 v) {
        const float c = T.q ? T.q->c : 1.0f, s = T.q ? T.q->s : 0.0f;
        return {c * v.x - s * v.y + T.p.x, s * v.x + c * v.y + T.p.y};
    }
};

} // namespace Brasko
