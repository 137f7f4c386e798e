#include "menu/controls/Fader.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace PipkinBundle::Menu::View::Controls {

void Fader::SetAlpha(float t) {
    auto* fadeable = dynamic_cast<IFadeable*>(m_Fadeable.get());
    if (!fadeable) return;
    auto* curve = dynamic_cast<IParameterizedCurve*>(m_Curve.get());
    const float c = std::clamp(curve ? curve->Evaluate(t) : t, 0.0f, 1.0f);
    fadeable->SetAlpha(m_AlphaRange.x + (m_AlphaRange.y - m_AlphaRange.x) * c);
}

void Fader::Start() {
    m_Started = true;
    auto fade = std::make_shared<Fade>();
    fade->waitEnd = engine::Time::time() + m_StartDelay;
    m_Fade = fade;
    StartCoroutine(Run(fade));
}

// The routine's clock lives in its state, so a run started again after a pause carries on.
void Fader::OnEnable() {
    if (m_Started && m_Fade) StartCoroutine(Run(m_Fade));
}

engine::Routine Fader::Run(std::shared_ptr<Fade> fade) {
    // A newer run of the same fade (started on re-enabling) takes over from this one.
    const int run = ++fade->run;
    if (fade->waiting) SetAlpha(0);
    while (fade->waiting) {
        if (engine::Time::time() >= fade->waitEnd) {
            fade->waiting = false;
            fade->fadeStart = engine::Time::time();
            fade->fadeEnd = fade->fadeStart + m_Duration;
            break;
        }
        SetAlpha(0);
        co_await engine::NextFrame();
        if (fade->run != run) co_return;
    }
    while (engine::Time::time() < fade->fadeEnd) {
        SetAlpha((engine::Time::time() - fade->fadeStart) / m_Duration);
        co_await engine::NextFrame();
        if (fade->run != run) co_return;
    }
    SetAlpha(1);
    if (m_Fade == fade) m_Fade.reset();
}

void Fader::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Fadeable);
    map.Remap(m_Curve);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterFader() { engine::TypeRegistry::Register<Fader>(); }

} // namespace PipkinBundle::Menu::View::Controls
