// The rain's colour, drop splats, stop and fading sound.
#include "games/elements_lab/audio_and_effects/BlobRain.h"

#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <string>

namespace Zintra {

// Runs the rain in two phases, split by m_Dead. While m_Life lasts, Update only counts it down;
// after that it fades the sound. Particle collisions go through OnDrop, which places splats from a
// pool of inactive copies built in Awake, so landing drops create no objects.
void BlobRain::Awake() {
    EffectCreature::AttachWithOffset(transform());
    m_Ps = GetComponent<engine::ParticleSystem>();
    m_Audio = GetComponent<engine::AudioSource>();
    const auto gas = EffectCreature::Look().gasColor;
    if (m_Ps) m_Ps->main().startColor = engine::MinMaxGradient(gas);
    for (int i = 0; i < transform()->childCount(); ++i) {
        if (auto ps = transform()->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>())
            ps->main().startColor = engine::MinMaxGradient(gas);
    }
    m_Events.reserve(16);
    m_Splats.clear();
    for (int i = 0; i < SplatAmmo && BlobSplatsTemplate; ++i) {
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(BlobSplatsTemplate);
        if (!copy) continue;
        copy->SetName(copy->name() + "_" + std::to_string(i));
        if (auto splat = copy->GetComponent<BlobSplat>()) splat->Color = gas;
        copy->SetActive(false);
        m_Splats.push_back(copy);
    }
    m_NextSplat = m_RainCount = 0;
    m_Life = LifeTime;
}

void BlobRain::OnDestroy() {
    for (auto& s : m_Splats)
        if (s) engine::Object::Destroy(s);
    m_Splats.clear();
}

void BlobRain::OnParticleCollision(engine::GameObject& other) {
    if (!m_Ps) return;
    // The buffer is a member so that its storage is reused from one collision call to the next.
    m_Events.clear();
    m_Ps->GetCollisionEvents(&other, m_Events);
    for (const auto& e : m_Events) OnDrop(e.intersection);
}

void BlobRain::OnDrop(engine::Vector3 at) {
    ++m_RainCount;
    if (m_RainCount % 2 == 0) return;
    // Counted before use: drops 1, 3 and 5 take copies 1, 2 and 3, and with 20 copies the first
    // one is reached at drop 39. After that the oldest splats are moved.
    ++m_NextSplat;
    if (m_Splats.empty()) return;
    auto& o = m_Splats[static_cast<size_t>(m_NextSplat) % m_Splats.size()];
    if (!o) return;
    o->transform()->SetPosition(at);
    if (auto splat = o->GetComponent<BlobSplat>()) {
        splat->Wet = true;
        splat->Size = 0.2f;
        // Read again for each splat, as the gas colour may have changed since Awake.
        splat->Color = EffectCreature::Look().gasColor;
    }
    // Comes last, so the splat already has its place, size and colour when it is switched on.
    o->SetActive(true);
}

void BlobRain::Update() {
    const float dt = engine::Time::deltaTime();
    if (!m_Dead) {
        m_Life -= dt;
        if (m_Life <= 0.0f) {
            m_Dead = true;
            if (m_Ps) m_Ps->Stop(false);
        }
        // The fade therefore begins on the frame after the rain stops.
        return;
    }
    if (m_Audio && m_Audio->isPlaying()) {
        // From full volume 1 the fade takes half a second; a sound that has stopped is left alone.
        const float volume = m_Audio->volume() - 2.0f * dt;
        if (volume <= 0.0f) m_Audio->Stop();
        else m_Audio->SetVolume(volume);
    }
}

} // namespace Zintra
