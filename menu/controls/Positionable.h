// The menu's movers, in the x-y plane (z is always kept): IPositionable, a damped spring
// (Positionable) and a timed tween along an easing curve (CurvePositionable), both moving one step
// when asked; PositionableAnimator slides an element in from an offset after a delay with either.
#pragma once

#include "menu/Export.h"

#include "menu/controls/EaseCurve.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace PipkinBundle::Menu::View::Controls {

class IPositionable {
public:
    virtual ~IPositionable() = default;
    virtual engine::Vector2 Position() const = 0;
    virtual void SetPosition(const engine::Vector2& p) = 0;
    virtual engine::Vector2 LocalPosition() const = 0;
    virtual void SetLocalPosition(const engine::Vector2& p) = 0;
    virtual engine::Vector2 TargetPosition() const = 0;
    virtual void SetTargetPosition(const engine::Vector2& p) = 0;
    virtual engine::Vector2 TargetLocalPosition() const = 0;
    virtual void SetTargetLocalPosition(const engine::Vector2& p) = 0;
    virtual engine::Vector2 Velocity() const = 0;
    virtual void SetVelocity(const engine::Vector2& v) = 0;
    virtual void UpdatePosition() = 0;
};

// Shared placement helpers of the movers.
class MENU_API PositionableBase : public engine::Component, public IPositionable {
public:
    engine::Vector2 Position() const override;
    void SetPosition(const engine::Vector2& p) override;
    engine::Vector2 LocalPosition() const override;
    void SetLocalPosition(const engine::Vector2& p) override;
    engine::Vector2 TargetPosition() const override;
    void SetTargetPosition(const engine::Vector2& p) override;

protected:
    engine::Vector2 ToParent(const engine::Vector2& world) const;
    // The object's transform without taking a handle (movers are asked every frame).
    engine::Transform* Own() const;
};

class MENU_API Positionable : public PositionableBase {
public:
    engine::Vector2 m_TargetLocalPosition{0, 0};
    engine::Vector2 m_Velocity{0, 0}; // world units per 1/60 second
    float m_Strength = 0.2f;
    float m_Damping = 0.3f;

    engine::Vector2 TargetLocalPosition() const override { return m_TargetLocalPosition; }
    void SetTargetLocalPosition(const engine::Vector2& p) override { m_TargetLocalPosition = p; }
    engine::Vector2 Velocity() const override { return m_Velocity; }
    void SetVelocity(const engine::Vector2& v) override { m_Velocity = v; }
    // One spring step: the factors apply once per step, the advance follows the frame time.
    void UpdatePosition() override;
};

class MENU_API CurvePositionable : public PositionableBase {
public:
    engine::Vector2 m_Velocity{0, 0}; // kept, not used by the motion
    float m_Duration = 2.0f;
    engine::Ref<engine::Component> m_EaseCurve; // an IParameterizedCurve; optional
    float StartTime = 0;
    engine::Vector2 StartLocalPosition{0, 0};

    void Awake() override;
    float Duration() const { return m_Duration < 0.0001f ? 0.0001f : m_Duration; }
    void SetPosition(const engine::Vector2& p) override;
    void SetLocalPosition(const engine::Vector2& p) override;
    engine::Vector2 TargetLocalPosition() const override { return m_TargetLocalPosition; }
    // A target within 0.01 of the current one is ignored; another starts a new tween from here.
    void SetTargetLocalPosition(const engine::Vector2& p) override;
    engine::Vector2 Velocity() const override { return m_Velocity; }
    void SetVelocity(const engine::Vector2& v) override { m_Velocity = v; }
    void UpdatePosition() override;
    void StartAnimation();
    void StopAnimation();
    float CurrentParameter() const;
    engine::Vector2 Evaluate(const engine::Vector2& start, const engine::Vector2& end, float t) const;

private:
    engine::Vector2 m_TargetLocalPosition{0, 0};
};

class MENU_API PositionableAnimator : public engine::Component {
public:
    engine::Ref<engine::Component> m_Positionable; // an IPositionable
    float m_StartDelay = 0;
    engine::Vector2 m_Offset{0, 0};
    bool m_IsInitialPositionTarget = false;
    engine::Vector2 TargetLocalPosition{0, 0};
    engine::Vector2 StartLocalPosition{0, 0};

    void Start() override;
    void Update() override;

private:
    IPositionable* Mover() const;
    engine::Routine Slide();
};

} // namespace PipkinBundle::Menu::View::Controls
