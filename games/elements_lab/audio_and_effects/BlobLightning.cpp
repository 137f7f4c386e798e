// The gas storm: stormyness from the kill timer, thunder at each flash, voltage cleared at the end.
#include "games/elements_lab/audio_and_effects/BlobLightning.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"
#include "games/elements_lab/audio_and_effects/KillTimer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Zintra {

// Ties a gas storm to the KillTimer on the same object: Update reports the share of life left as
// stormyness and ticks the inherited flashes, and each flash calls OnFlash for its sound.
std::string BlobLightning::ThunderSound(int a) { return a <= 0 ? "electricSpark1" : "thunder" + std::to_string(a); }

void BlobLightning::Awake() {
    m_KillTimer = GetComponent<KillTimer>();
    EffectCreature::SetGasStormyness(1.0f);
    for (const char* name : {"thunder1", "thunder2", "thunder3", "electricSpark1"}) EffectCreature::Preload(name);
}

void BlobLightning::OnEnable() { ResetFlashes(); }

void BlobLightning::OnDisable() {
    // Without a timer the voltages are left as they are.
    if (m_KillTimer) {
        EffectCreature::SetVoltage(0.0f);
        EffectCreature::SetEffectVoltage(0.0f);
    }
    ResetFlashes();
}

void BlobLightning::Update() {
    TickFlashes(engine::Time::deltaTime());
    // With a LifeTime of 10 and 4 seconds left the stormyness is 0.4; the check also prevents a
    // division by zero.
    if (m_KillTimer && m_KillTimer->LifeTime > 0.0f)
        EffectCreature::SetGasStormyness(m_KillTimer->TimeLeft() / m_KillTimer->LifeTime);
}

void BlobLightning::OnFlash() {
    // Draws 0 to 3, so about one flash in four sparks instead of thundering.
    EffectCreature::PlayOneShot(ThunderSound(engine::Random::Range(0, 4)), engine::Random::Range(1.0f, 2.0f),
                                engine::Random::Range(0.05f, 0.7f));
}

} // namespace Zintra
