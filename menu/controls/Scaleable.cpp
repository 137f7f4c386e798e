/*
 * Steps a damped spring on a transform's x and y scale and can kick it off balance. UpdateScale
 * moves only when called, here from ScaleableBouncer::Update, and carries the velocity over from
 * one step to the next. Bounce merely replaces that velocity, so its effect appears with the steps
 * that follow.
 */
#include "menu/controls/Scaleable.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cmath>

namespace PipkinBundle::Menu::View::Controls {

engine::Transform* Scaleable::Target() const {
    if (m_ScaleTransform) return m_ScaleTransform.get();
    engine::GameObject* go = gameObjectPtr();
    return go ? go->transformPtr() : nullptr;
}

engine::Vector2 Scaleable::LocalScale() const {
    const auto& s = Target()->localScale();
    return {s.x, s.y};
}

void Scaleable::SetLocalScale(const engine::Vector2& s) { Target()->SetLocalScale({s.x, s.y, 1}); }

void Scaleable::UpdateScale() {
    // The clamp keeps a damping outside 0 to 1 from reversing or amplifying the velocity.
    const float k = std::clamp(1.0f - m_Damping, 0.0f, 1.0f);
    const engine::Vector2 here = LocalScale();
    // With the defaults, scale 1, target 1.2 and no velocity give (0 + 0.2 * 0.2) * 0.7 = 0.028,
    // so a frame of 1/60 second ends at 1.028.
    m_ScaleVelocity = (m_ScaleVelocity + (m_TargetLocalScale - here) * m_Strength) * k;
    // Settles on the target as the movers do; at rest nothing is written.
    if (glm::length(m_TargetLocalScale - here) < 1e-4f && glm::length(m_ScaleVelocity) < 1e-4f) {
        m_ScaleVelocity = {0, 0};
        if (m_TargetLocalScale != here) SetLocalScale(m_TargetLocalScale);
        return;
    }
    SetLocalScale(here + m_ScaleVelocity * (60.0f * engine::Time::deltaTime()));
}

void Scaleable::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_ScaleTransform); }

void ScaleableBouncer::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_Scaleable); }

void ScaleableBouncer::Bounce() {
    // From rest at 1, the default kick of -0.1 is damped to -0.07 by the next step, which takes
    // the scale to 0.93 at 60 frames per second.
    if (m_Scaleable) m_Scaleable->SetScaleVelocity({-m_BounceStrength, -m_BounceStrength});
}

void ScaleableBouncer::Update() {
    if (m_Scaleable) m_Scaleable->UpdateScale();
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterScaleable() {
    engine::TypeRegistry::Register<Scaleable>();
    engine::TypeRegistry::Register<ScaleableBouncer>();
}

} // namespace PipkinBundle::Menu::View::Controls
