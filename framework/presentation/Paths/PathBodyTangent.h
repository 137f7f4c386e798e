// PathBodyTangent: a pair of path bodies that gives a direction, an angle and a local frame
// between them, and keeps both inside the path. Closer than MinDistance along the path, the pair
// uses the path's own tangent at the right body.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Paths/PathBody.h"

#include "engine/core/Component.h"

namespace VumoPaths {

class FRAMEWORK_PRESENTATION_API PathBodyTangent : public engine::Component {
public:
    const engine::Ref<PathBody>& LeftBody() const { return m_LeftBody; }
    const engine::Ref<PathBody>& RightBody() const { return m_RightBody; }
    void SetBodies(engine::Ref<PathBody> left, engine::Ref<PathBody> right);
    float MinDistance() const { return m_MinDistance; }
    void SetMinDistance(float d) { m_MinDistance = d; }

    bool IsDistanceTooSmall() const;
    // The world point between the bodies at t (clamped to 0..1).
    engine::Vector2 GetPosition(float t = 0.5f) const;
    engine::Vector2 Midpoint() const { return GetPosition(0.5f); }
    engine::Vector2 Direction() const;
    engine::Vector2 Normal() const;
    float Radians() const;
    float Degrees() const { return Radians() * 57.29578f; }

    void ApplyForce(float force);
    void SetVelocity(float value);
    void ScaleVelocity(float scale);
    void ClampVelocity(float limit);
    // Pushes both bodies back when the next step would leave the path; returns the push (0 when
    // none was needed).
    float ApplyBounds();
    void ApplyVelocity();

    engine::Vector2 InverseTransformVector(engine::Vector2 v) const;
    engine::Vector2 InverseTransformPoint(engine::Vector2 p, float t = 0.5f) const {
        return InverseTransformVector(p - GetPosition(t));
    }

private:
    engine::Ref<PathBody> m_LeftBody;
    engine::Ref<PathBody> m_RightBody;
    float m_MinDistance = 0.01f;
};

} // namespace VumoPaths
