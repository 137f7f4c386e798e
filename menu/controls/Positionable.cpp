/*
 * Moves objects in the x-y plane towards a target and leaves their depth alone. The base class
 * converts between world and parent space, and targets are held in parent space. Setting a target
 * moves nothing by itself: each call of UpdatePosition takes one step, either by a damped pull or
 * along a timed curve. PositionableAnimator makes that call every frame and supplies the start and
 * end of a slide.
 */
#include "menu/controls/Positionable.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cmath>

namespace PipkinBundle::Menu::View::Controls {

using engine::Vector2;
using engine::Vector3;

// Null without a game object; the methods below use the result unchecked, so the component must be
// attached to one.
engine::Transform* PositionableBase::Own() const {
    engine::GameObject* go = gameObjectPtr();
    return go ? go->transformPtr() : nullptr;
}

Vector2 PositionableBase::Position() const {
    const Vector3 p = Own()->position();
    return {p.x, p.y};
}

void PositionableBase::SetPosition(const Vector2& p) {
    engine::Transform* t = Own();
    const Vector3 old = t->position();
    t->SetPosition({p.x, p.y, old.z});
}

Vector2 PositionableBase::LocalPosition() const {
    const Vector3& p = Own()->localPosition();
    return {p.x, p.y};
}

void PositionableBase::SetLocalPosition(const Vector2& p) {
    engine::Transform* t = Own();
    const Vector3 old = t->localPosition();
    t->SetLocalPosition({p.x, p.y, old.z});
}

Vector2 PositionableBase::TargetPosition() const {
    const Vector2 local = TargetLocalPosition();
    engine::Transform* parent = Own()->parentPtr();
    if (!parent) return local;
    const Vector3 w = parent->TransformPoint({local.x, local.y, 0});
    return {w.x, w.y};
}

// Inverse of the conversion in TargetPosition: under an unrotated parent at x 10 with scale 2,
// world x 14 becomes local x 2.
Vector2 PositionableBase::ToParent(const Vector2& world) const {
    engine::Transform* parent = Own()->parentPtr();
    if (!parent) return world;
    const Vector3 l = parent->InverseTransformPoint({world.x, world.y, 0});
    return {l.x, l.y};
}

void PositionableBase::SetTargetPosition(const Vector2& p) { SetTargetLocalPosition(ToParent(p)); }

void Positionable::UpdatePosition() {
    const float k = std::clamp(1.0f - m_Damping, 0.0f, 1.0f);
    const Vector2 target = TargetPosition(), here = Position();
    // With strength 0.1, damping 0.2 and a target 10 away, a start from rest gives (0 + 1) * 0.8 =
    // 0.8. Damping of 1 or more makes k zero, which stops all movement.
    m_Velocity = (m_Velocity + (target - here) * m_Strength) * k;
    // Within a ten-thousandth of the target and all but still, it settles there; at rest nothing is
    // written, so a still menu changes no transform.
    if (glm::length(target - here) < 1e-4f && glm::length(m_Velocity) < 1e-4f) {
        m_Velocity = {0, 0};
        if (target != here) SetPosition(target);
        return;
    }
    // Velocity counts units per sixtieth of a second, so at 60 frames a second it is added once
    // per frame.
    SetPosition(here + m_Velocity * (60.0f * engine::Time::deltaTime()));
}

void CurvePositionable::Awake() { SetTargetLocalPosition(LocalPosition()); }

// Places the object at once but leaves the target alone, so the next UpdatePosition takes it to
// the end of the curve. To keep it in place, set the target too.
void CurvePositionable::SetPosition(const Vector2& p) {
    PositionableBase::SetPosition(p);
    StopAnimation();
}

void CurvePositionable::SetLocalPosition(const Vector2& p) {
    PositionableBase::SetLocalPosition(p);
    StopAnimation();
}

void CurvePositionable::SetTargetLocalPosition(const Vector2& p) {
    const Vector2 d = p - m_TargetLocalPosition;
    // Changes of up to 0.01 units are ignored, so setting the same target every frame does not
    // restart the animation.
    if (d.x * d.x + d.y * d.y <= 0.0001f) return;
    m_TargetLocalPosition = p;
    StartAnimation();
}

void CurvePositionable::StartAnimation() {
    StartTime = engine::Time::time();
    StartLocalPosition = LocalPosition();
}

// Dating the start one full duration back makes CurrentParameter return 1.
void CurvePositionable::StopAnimation() { StartTime = engine::Time::time() - Duration(); }

float CurvePositionable::CurrentParameter() const {
    return std::clamp((engine::Time::time() - StartTime) / Duration(), 0.0f, 1.0f);
}

Vector2 CurvePositionable::Evaluate(const Vector2& start, const Vector2& end, float t) const {
    if (auto* curve = dynamic_cast<IParameterizedCurve*>(m_EaseCurve.get())) t = curve->Evaluate(t);
    // A curve that overshoots, or has a range beyond 0..1, is cut off at the start and end points.
    t = std::clamp(t, 0.0f, 1.0f);
    return start + (end - start) * t;
}

void CurvePositionable::UpdatePosition() {
    const Vector2 p = Evaluate(StartLocalPosition, m_TargetLocalPosition, CurrentParameter());
    // Calls the base version because the override would stop the animation after its first step.
    if (p != LocalPosition()) PositionableBase::SetLocalPosition(p);
}

IPositionable* PositionableAnimator::Mover() const { return dynamic_cast<IPositionable*>(m_Positionable.get()); }

void PositionableAnimator::Start() { StartCoroutine(Slide()); }

engine::Routine PositionableAnimator::Slide() {
    IPositionable* mover = Mover();
    if (!mover) co_return;
    const Vector2 here = mover->LocalPosition();
    // From x 100 with an offset of 50, the slide runs from 50 to 100 if the initial position is
    // the target, otherwise from 100 to 150.
    StartLocalPosition = m_IsInitialPositionTarget ? here - m_Offset : here;
    TargetLocalPosition = m_IsInitialPositionTarget ? here : here + m_Offset;
    // The target is set along with the position so that Update holds the object at the start
    // during the delay.
    mover->SetTargetLocalPosition(StartLocalPosition);
    mover->SetLocalPosition(StartLocalPosition);
    co_await engine::WaitForSeconds(m_StartDelay);
    // Looked up again because m_Positionable may have changed during the wait.
    if (auto* still = Mover()) still->SetTargetLocalPosition(TargetLocalPosition);
}

void PositionableAnimator::Update() {
    if (auto* mover = Mover()) mover->UpdatePosition();
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterPositionable() {
    engine::TypeRegistry::Register<Positionable>();
    engine::TypeRegistry::Register<CurvePositionable>();
    engine::TypeRegistry::Register<PositionableAnimator>();
}

} // namespace PipkinBundle::Menu::View::Controls
