// The menu's springy scale and its kick: IScaleable with Scaleable (a damped spring towards a target
// scale, the same spring as the movers, z scale always 1) and ScaleableBouncer (shrinks it for a
// moment so it springs back).
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace PipkinBundle::Menu::View::Controls {

class MENU_API IScaleable {
public:
    virtual ~IScaleable() = default;
    virtual engine::Vector2 LocalScale() const = 0;
    virtual void SetLocalScale(const engine::Vector2& s) = 0;
    virtual engine::Vector2 TargetLocalScale() const = 0;
    virtual void SetTargetLocalScale(const engine::Vector2& s) = 0;
    virtual engine::Vector2 ScaleVelocity() const = 0;
    virtual void SetScaleVelocity(const engine::Vector2& v) = 0;
    virtual void UpdateScale() = 0;
};

class MENU_API Scaleable : public engine::Component, public IScaleable {
public:
    engine::Vector2 m_TargetLocalScale{1, 1};
    engine::Vector2 m_ScaleVelocity{0, 0};           // per 1/60 second
    engine::Ref<engine::Transform> m_ScaleTransform; // its own transform when empty
    float m_Strength = 0.2f;
    float m_Damping = 0.3f;

    engine::Vector2 LocalScale() const override;
    void SetLocalScale(const engine::Vector2& s) override;
    engine::Vector2 TargetLocalScale() const override { return m_TargetLocalScale; }
    void SetTargetLocalScale(const engine::Vector2& s) override { m_TargetLocalScale = s; }
    engine::Vector2 ScaleVelocity() const override { return m_ScaleVelocity; }
    void SetScaleVelocity(const engine::Vector2& v) override { m_ScaleVelocity = v; }
    void UpdateScale() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Transform* Target() const;
};

class MENU_API ScaleableBouncer : public engine::Component {
public:
    engine::Ref<Scaleable> m_Scaleable;
    float m_BounceStrength = 0.1f;

    void Bounce();
    void Update() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace PipkinBundle::Menu::View::Controls
