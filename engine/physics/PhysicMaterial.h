// PhysicMaterial: friction and bounce of a 3D collider's surface and how two surfaces combine.
#pragma once

#include "engine/core/Object.h"

namespace engine {

enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

class PhysicMaterial : public Object {
public:
    PhysicMaterial() : Object("Default Material") {}
    explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}

    float dynamicFriction() const { return m_DynamicFriction; }
    void SetDynamicFriction(float v) {
        m_DynamicFriction = v < 0 ? 0 : v;
        ++m_Version;
    }
    float staticFriction() const { return m_StaticFriction; }
    void SetStaticFriction(float v) {
        m_StaticFriction = v < 0 ? 0 : v;
        ++m_Version;
    }
    float bounciness() const { return m_Bounciness; }
    void SetBounciness(float v) {
        m_Bounciness = v < 0 ? 0 : (v > 1 ? 1 : v);
        ++m_Version;
    }
    PhysicMaterialCombine frictionCombine() const { return m_FrictionCombine; }
    void SetFrictionCombine(PhysicMaterialCombine c) {
        m_FrictionCombine = c;
        ++m_Version;
    }
    PhysicMaterialCombine bounceCombine() const { return m_BounceCombine; }
    void SetBounceCombine(PhysicMaterialCombine c) {
        m_BounceCombine = c;
        ++m_Version;
    }
    Ref<Object> CloneAsset() const override { return MakeRef<PhysicMaterial>(*this); }

    // Combines two values by the stronger of two modes (Maximum over Multiply over Minimum over
    // Average).
    static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
    // Bumps on every change.
    uint64_t version() const { return m_Version; }

private:
    float m_DynamicFriction = 0.6f;
    float m_StaticFriction = 0.6f;
    float m_Bounciness = 0.0f;
    PhysicMaterialCombine m_FrictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine m_BounceCombine = PhysicMaterialCombine::Average;
    uint64_t m_Version = 1;
};

} // namespace engine
