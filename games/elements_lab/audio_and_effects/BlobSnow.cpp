// The snow's hold on the gas colour and its stop.
#include "games/elements_lab/audio_and_effects/BlobSnow.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Zintra {

void BlobSnow::Awake() {
    EffectCreature::AttachWithOffset(transform());
    m_Ps = GetComponent<engine::ParticleSystem>();
    // The life has not been set yet: the first report is 0.
    EffectCreature::SetGasSnowness(LifeTime > 0.0f ? m_Life / LifeTime : 0.0f);
    m_Life = LifeTime;
}

void BlobSnow::Update() {
    if (m_Dead) return;
    EffectCreature::SetGasSnowness(LifeTime > 0.0f ? m_Life / LifeTime : 0.0f);
    m_Life -= engine::Time::deltaTime();
    if (m_Life > 0.0f) return;
    m_Dead = true;
    for (int i = 0; i < transform()->childCount(); ++i) {
        if (auto ps = transform()->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>()) ps->Stop(false);
    }
    if (m_Ps) m_Ps->Stop(false);
}

} // namespace Zintra
