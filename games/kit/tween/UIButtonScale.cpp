// The press-scale effect: a tween of the target's scale on press and release.
#include "games/kit/tween/UIButtonScale.h"

#include "engine/core/MessageTable.h"

namespace GamesKit {

void UIButtonScale::RegisterMessages() { engine::MessageTable::Register("OnPress", &UIButtonScale::OnPress); }

engine::Ref<engine::Transform> UIButtonScale::Target() const {
    auto t = tweenTarget.Lock();
    return t ? t : transform();
}

void UIButtonScale::Start() {
    if (m_Started) return;
    m_Started = true;
    if (auto t = Target()) m_Rest = t->localScale();
}

void UIButtonScale::OnPress(bool isPressed) {
    if (!isActiveAndEnabled()) return;
    Start();
    auto t = Target();
    if (!t) return;
    if (m_Tween) m_Tween->Kill();
    m_Tween = Tweens::Scale(t, isPressed ? m_Rest * pressed : m_Rest, duration)->SetEase(Ease::OutQuad);
}

void UIButtonScale::OnDisable() {
    // A button switched off while held goes back to rest at once.
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
    if (!m_Started) return;
    if (auto t = Target()) t->SetLocalScale(m_Rest);
}

} // namespace GamesKit
