// The kill timer, the follower and the radiation sizer.
#include "games/elements_lab/audio_and_effects/KillTimer.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Zintra {

// Small components that act on their own object: one counts its life down every frame, while the
// other two read the creature's state once, in Awake.
void KillTimer::Awake() { m_Life = LifeTime; }

void KillTimer::Update() {
    m_Life -= engine::Time::deltaTime();
    if (m_Life <= 0.0f) gameObject()->SetActive(false);
}

void FollowBlob::Awake() { EffectCreature::AttachWithOffset(transform()); }

void RadiationSizeController::Awake() {
    const auto look = EffectCreature::Look();
    bool big = false;
    if (look.shape == EffectShape::BLOB) big = look.height >= 1.9f;
    else if (look.shape == EffectShape::MESH) big = look.meshScale >= 1.0f;
    if (!systemToChange) return;
    systemToChange->main().startSize = engine::MinMaxCurve(big ? kBigSize : kSmallSize);
    // Activated only after startSize is set, so the particles emitted from here on start with the
    // chosen size.
    systemToChange->gameObject()->SetActive(true);
}

} // namespace Zintra
