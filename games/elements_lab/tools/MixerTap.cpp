// The mixer's drain tap (see the header).
#include "games/elements_lab/tools/MixerTap.h"

#include "games/elements_lab/kit/STColliderButton.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"

namespace Zintra {

// Turns presses of the tap's collider button into OnMixerTap and plays the open and close clips on
// request. The subscription flag makes a second Activate do nothing and lets OnDestroy remove the
// handler only if it was added; after a call without a button, Activate can be tried again.
void MixerTap::Activate() {
    if (m_Subscribed) return;
    if (!btn) {
        engine::Debug::LogWarning("[Mixer] The tap has no button: it answers no presses");
        return;
    }
    btn->OnSTColliderButtonPress += STColliderButton::STColliderButtonDelegate(this, &MixerTap::OnPress);
    m_Subscribed = true;
}

void MixerTap::OnPress(STColliderButton&) { OnMixerTap.Invoke(); }

void MixerTap::Open() {
    if (anim) anim->Play(kOpenClip);
}

void MixerTap::Close() {
    if (anim) anim->Play(kCloseClip);
}

void MixerTap::OnDestroy() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (btn) btn->OnSTColliderButtonPress -= STColliderButton::STColliderButtonDelegate(this, &MixerTap::OnPress);
}

} // namespace Zintra
