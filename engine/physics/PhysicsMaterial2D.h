// PhysicsMaterial2D: friction and bounciness of a 2D collider's surface.
#pragma once

#include "engine/core/Object.h"

namespace engine {

// Holds the two surface coefficients of a 2D material, raising negative values to zero and setting
// no upper limit, so a bounciness above 1 is kept.
class PhysicsMaterial2D : public Object {
public:
    PhysicsMaterial2D() : Object("Default Material 2D") {}
    explicit PhysicsMaterial2D(std::string name) : Object(std::move(name)) {}
    float friction() const { return m_Friction; }
    void SetFriction(float f) { m_Friction = f < 0 ? 0 : f; }
    float bounciness() const { return m_Bounciness; }
    void SetBounciness(float b) { m_Bounciness = b < 0 ? 0 : b; }
    // Copy construction gives the clone its own friction and bounciness.
    Ref<Object> CloneAsset() const override { return MakeRef<PhysicsMaterial2D>(*this); }

private:
    float m_Friction = 0.4f;
    float m_Bounciness = 0.0f;
};

} // namespace engine
