// The spinner's logic: the creature's Motion, the splat pool, the spin and brake sounds, the
// evolution event and the way out.
#include "games/elements_lab/tools/SpinnerController.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/tools/SpinWheel.h"
#include "games/elements_lab/tools/SpinnerSplat.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace Zintra {

// Reads the wheel's Percent once a frame and lets it drive the creature's Motion, the splats and
// the two sounds. Update looks for the wheel and the creature again if Start found none, and goes
// no further until both are there. Splats move from splatPool to activeSplats when they appear and
// return once they have switched their own object off. lastSpin carries the speed over to the next
// frame, so that hard slowing can be told from a steady spin.
bool SpinnerController::Spawning(float percent, float lastSpin) {
    return percent >= kSpawnFrom && (percent == 1.0f || lastSpin - 0.2f < percent);
}

void SpinnerController::Awake() { engine::Application::SetTargetFrameRate(60); }

void SpinnerController::Start() {
    bc = BlobController::Instance();
    if (bc) {
        bc->OnBlobEvo.Add(this, &SpinnerController::OnBlobEvo);
        // Remembers the subscription, so that Update does not add a second one and OnDestroy
        // removes only one that was made.
        m_Subscribed = true;
    }
    spinWheel = SpinWheel::Instance();
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(true);
    splatPool.clear();
    for (auto& splat : SpinnerSplats)
        if (splat) splatPool.push_back(splat);
    activeSplats.clear();
}

void SpinnerController::OnDestroy() {
    if (m_Subscribed && bc) bc->OnBlobEvo.Remove(this, &SpinnerController::OnBlobEvo);
    m_Subscribed = false;
}

void SpinnerController::Update() {
    if (!spinWheel) spinWheel = SpinWheel::Instance();
    if (!bc) {
        bc = BlobController::Instance();
        if (bc && !m_Subscribed) {
            bc->OnBlobEvo.Add(this, &SpinnerController::OnBlobEvo);
            m_Subscribed = true;
        }
    }
    if (!spinWheel || !bc) return;
    const float dt = engine::Time::deltaTime();
    const float percent = spinWheel->Percent;
    // At Percent 0.5 the target is 50: in a frame of 1/60 s a Motion of 20 rises by 0.5 to 20.5.
    if (percent != 0.0f && bc->StatusData)
        bc->StatusData->Motion = engine::Mathf::MoveTowards(bc->StatusData->Motion, percent * 100.0f, kMotionRate * dt);
    if (bc->MainDescription && bc->MainDescription->ShapeType != BlobShapeType::GAS) UpdateSplats(dt, percent);
    UpdateSounds(dt, percent);
}

void SpinnerController::UpdateSplats(float dt, float percent) {
    const bool spawning = Spawning(percent, lastSpin);
    if (spawning) {
        // The wait runs down in step with the speed: 0.4 lasts 0.4 s at full spin but 0.8 s at
        // half. As splatTime begins at 0, the first spawning frame brings a splat at once.
        splatTime -= dt * percent;
        if (splatTime < 0.0f) {
            // A new wait is drawn even when the pool is empty, so the next try comes only after
            // it.
            splatTime = engine::Random::Range(0.2f, 0.8f);
            if (!splatPool.empty()) {
                // Any but the last, which is taken only when it is the only one.
                const int pick = engine::Random::Range(0, static_cast<int>(splatPool.size()) - 1);
                auto splat = splatPool[static_cast<size_t>(pick)];
                splatPool.erase(splatPool.begin() + pick);
                activeSplats.push_back(splat);
                splat->Color = bc->MainDescription->BlobColor;
                splat->Wet = bc->MainDescription->Wet;
                // Setup hands Color to the material, so Color is set before it. It also has to
                // precede SetActive: a used splat still has a life below 0 and would switch itself
                // off at its first Update.
                splat->Setup();
                splat->gameObject()->SetActive(true);
                ++splatsSpawned;
            }
        }
    }
    // All splats on the wheel share one state: when the spin picks up again, fading pauses, but
    // the life already lost is not given back.
    for (auto& splat : activeSplats) splat->CoolDown = !spawning;
    for (auto it = activeSplats.begin(); it != activeSplats.end();) {
        auto go = (*it)->gameObject();
        if (!go || !go->activeSelf()) {
            if (go) splatPool.push_back(*it);
            // erase gives the next element, so the iterator moves on by itself only in the other
            // branch.
            it = activeSplats.erase(it);
        } else {
            ++it;
        }
    }
    // Stored after Spawning has compared it with this frame's value.
    lastSpin = percent;
}

void SpinnerController::UpdateSounds(float dt, float percent) {
    if (spinSound) {
        if (percent <= 0.05f) {
            spinSound->Stop();
        } else if (!spinSound->isPlaying()) {
            spinSound->SetVolume(0.0f);
            spinSound->Play();
        }
        if (spinSound->isPlaying()) {
            // Only the rise is held back; when the wheel slows, the pitch drops to its target at
            // once. At Percent 0.5 that target is 1.975.
            spinSound->SetPitch(std::min(percent * 2.05f + 0.95f, spinSound->pitch() + dt));
            // Begins at 0 just where the sound is cut off, so it comes in without a jump; Percent
            // 0.5 gives 0.495.
            spinSound->SetVolume((percent - 0.05f) * 1.1f);
        }
    }
    if (breakSound) {
        if (spinWheel->isBreaking) {
            if (!breakSound->isPlaying()) {
                breakSound->Play();
                const float at = engine::Random::value();
                // A random starting point is used only if it lies within the clip; otherwise the
                // sound plays from its beginning.
                if (breakSound->clip() && at < breakSound->clip()->length()) breakSound->SetTime(at);
            }
        } else {
            breakSound->Stop();
        }
        if (breakSound->isPlaying()) {
            breakSound->SetPitch(percent * 0.2f + 0.9f);
            // Grows with speed up to 0.5, reached from Percent 0.7 on; at 0.5 it is 0.4.
            breakSound->SetVolume(std::min(percent + 0.3f, 1.0f) * 0.5f);
        }
    }
}

void SpinnerController::OnBlobEvo(const engine::Ref<BlobDescription>& description) { visit.OnBlobEvo(description); }

void SpinnerController::OnBackButton() { visit.OnBackButton(); }

void RegisterSpinnerController() { engine::TypeRegistry::Register<SpinnerController>(); }

} // namespace Zintra
