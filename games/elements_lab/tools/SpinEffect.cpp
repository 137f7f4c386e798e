// The sparks, their sounds, the gear and the strap.
#include "games/elements_lab/tools/SpinEffect.h"

#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/tools/SpinWheel.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace Zintra {

// Turns the spin wheel's speed, angle and share into sparks, sounds and motion. SpinEffect watches
// the speed and, when it crosses VelocityLimit, switches its children and calls Begin or Stop on
// the SpinSparkSounds of its own object, which then plays its burst loop by itself. SmallSpinWheel
// and SpinStrap work apart from that and read the wheel directly. All three that need the wheel
// look it up again in Update while they have none.
void SpinEffect::Start() {
    spinWheel = SpinWheel::Instance();
    cActive = false;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto child = transform()->GetChild(i)->gameObject();
        if (!child->GetComponent<engine::ParticleSystem>()) child->SetActive(false);
    }
    sounds = GetComponent<SpinSparkSounds>();
}

void SpinEffect::Update() {
    if (!spinWheel) spinWheel = SpinWheel::Instance();
    if (!spinWheel) return;
    // The absolute value makes both directions of spin count; a speed exactly at the limit does
    // not.
    const bool active = std::abs(spinWheel->AnglureVelocity) > VelocityLimit;
    // Acting only on a change matters for the sounds: Begin in each frame would keep setting their
    // timer back to 0, and no later burst would come due.
    if (active == cActive) return;
    cActive = active;
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto child = transform()->GetChild(i)->gameObject();
        if (auto ps = child->GetComponent<engine::ParticleSystem>()) {
            if (active) {
                ps->Play();
                // This runs once per particle child, so without such a child the sounds never
                // begin. Repeats in one frame do no harm, as Begin only enables and zeroes the
                // timer.
                if (sounds) sounds->Begin();
            } else {
                ps->Stop();
                if (sounds) sounds->Stop();
            }
            continue;
        }
        // The child is activated before its animation is played, so Play meets an active object.
        child->SetActive(active);
        if (auto anim = child->GetComponent<engine::Animation>()) {
            if (active) anim->Play();
            else anim->Stop();
        }
    }
}

void SpinSparkSounds::Start() {
    SetEnabled(false);
    for (const char* spark : kSparks) AudioManager::PreLoad(spark);
}

void SpinSparkSounds::Begin() {
    SetEnabled(true);
    timer = 0.0f;
}

void SpinSparkSounds::Stop() { SetEnabled(false); }

void SpinSparkSounds::Update() {
    if (burstTimes.empty()) return;
    timer += engine::Time::deltaTime();
    // (an index past the authored times starts the loop again rather than reading past them)
    if (currentBurst < 0 || currentBurst >= static_cast<int>(burstTimes.size())) currentBurst = 0;
    if (timer < burstTimes[static_cast<size_t>(currentBurst)]) return;
    // A draw of 0 leaves this burst silent, but the schedule moves on either way, which varies the
    // loop.
    if (engine::Random::Range(0, 3) != 0) {
        AudioManager::Play(kSparks[engine::Random::Range(1, 4) - 1], engine::Random::Range(0.9f, 1.1f), 1.0f);
        ++played;
    }
    if (++currentBurst >= static_cast<int>(burstTimes.size())) {
        currentBurst = 0;
        // Subtracting keeps the loop's length exact. With a last burst at 1.5 and a loopDuration
        // of 2, a timer of 1.52 becomes -0.48, so the next loop first waits out the rest of this
        // one.
        timer -= loopDuration;
    }
}

void SmallSpinWheel::Start() {
    trans = transform();
    spinWheel = SpinWheel::Instance();
}

void SmallSpinWheel::Update() {
    if (!spinWheel) spinWheel = SpinWheel::Instance();
    if (!spinWheel) return;
    const engine::Vector3 e = trans->localEulerAngles();
    // The angle is set from the wheel's total and not added up, so the gear cannot drift: 100
    // degrees of wheel give 120 here.
    trans->SetLocalEulerAngles({e.x, e.y, spinWheel->TotalRotation * 1.2f});
}

void SpinStrap::Start() {
    trans = transform();
    spinWheel = SpinWheel::Instance();
    orgPos = trans->position();
}

void SpinStrap::Update() {
    if (!spinWheel) spinWheel = SpinWheel::Instance();
    const float p = spinWheel ? spinWheel->Percent : 0.0f;
    const float r1 = engine::Random::Range(-0.1f, 0.1f), r2 = engine::Random::Range(-0.1f, 0.1f);
    // Squaring p keeps the strap calm at low speed: half the share shakes by at most 0.025, full
    // share by 0.1. Starting from orgPos each time stops it from wandering.
    trans->SetPosition(orgPos + engine::Vector3(r1 * p * p, r2 * p * p, 0.0f));
}

void RegisterSpinEffect() {
    engine::TypeRegistry::Register<SpinEffect>();
    engine::TypeRegistry::Register<SpinSparkSounds>();
    engine::TypeRegistry::Register<SmallSpinWheel>();
    engine::TypeRegistry::Register<SpinStrap>();
}

} // namespace Zintra
