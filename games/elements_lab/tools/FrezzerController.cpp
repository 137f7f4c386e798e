// The freezer's logic: the room's cold, the frost, the creature's Coldness and freezing, the tickle,
// the spray's sound; snow hits, the evolution event and the way out.
#include "games/elements_lab/tools/FrezzerController.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/tools/FrezzNozzle.h"
#include "games/elements_lab/tools/Frost.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Zintra {

// One step a call, not scaled by time. Held, the added cooling is taken off again below, so the
// net gain is kSprayCold; let go, the loss is cooling. With a cooling of 0.01 and a spray of 0.02,
// 0.5 becomes 0.52 held and 0.49 let go.
float FrezzerController::NextCold(float cold, bool held, float cooling) {
    if (held) cold += cooling + kSprayCold;
    // Past the top, cold falls back to just under 1: with the same numbers 0.995 rises to 1.025
    // and ends at 0.99.
    if (cold > 1.0f) cold = 1.0f - cooling;
    else if (cold > 0.0f) cold -= cooling;
    return std::clamp(cold, 0.0f, 1.0f);
}

void FrezzerController::Awake() {
    engine::Application::SetTargetFrameRate(60);
    for (const char* sound : {kShowerOn, kShowerOff, kFreezes}) AudioManager::PreLoad(sound);
}

void FrezzerController::Start() {
    for (const auto& relay : SnowSystems)
        if (relay) relay->OnParticleHit.Add(this, &FrezzerController::OnSnowHit);
    mAudio = GetComponent<engine::AudioSource>();
    bc = BlobController::Instance();
    frezzFloor = FrezzFloor::Instance();
    frezzNozzle = FrezzNozzle::Instance();
    // One effect is made here and reused for each freeze, moved to the creature in Update.
    if (SpawnEffectPrefab) {
        // (under the scene root)
        spawnEffect = VumoNavigation::SceneObjectUtil::Instantiate(SpawnEffectPrefab);
        if (spawnEffect) spawnEffect->SetActive(true);
    }
    if (bc) {
        bc->OnBlobEvo.Add(this, &FrezzerController::OnBlobEvo);
        m_Subscribed = true;
    }
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(true);
}

// Takes back the handlers added in Start or Update, so neither the creature nor the snow relays
// call a destroyed controller. The relays are let go only after their handlers are removed.
void FrezzerController::OnDestroy() {
    if (m_Subscribed && bc) bc->OnBlobEvo.Remove(this, &FrezzerController::OnBlobEvo);
    m_Subscribed = false;
    for (const auto& relay : SnowSystems)
        if (relay) relay->OnParticleHit.Remove(this, &FrezzerController::OnSnowHit);
    SnowSystems.clear();
}

void FrezzerController::Update() {
    const float dt = engine::Time::deltaTime();
    // Instances that were missing at Start are looked for again each frame; m_Subscribed keeps the
    // creature's event from being added twice.
    if (!frezzNozzle) frezzNozzle = FrezzNozzle::Instance();
    if (!frezzFloor) frezzFloor = FrezzFloor::Instance();
    if (!bc) {
        bc = BlobController::Instance();
        if (bc && !m_Subscribed) {
            bc->OnBlobEvo.Add(this, &FrezzerController::OnBlobEvo);
            m_Subscribed = true;
        }
    }
    const bool on = frezzNozzle && frezzNozzle->IsOn;
    cold = NextCold(cold, on, coldCooling);
    if (FrostPlate) FrostPlate->UpdateFrost(cold);
    if (frezzFloor) frezzFloor->UpdateFrost(cold);

    if (bc && bc->StatusData) {
        auto& status = *bc->StatusData;
        // Coldness trails the room: a cold of 0.6 sets a target of 60, approached by at most
        // kColdnessRate a second. Unlike cold itself, this step is scaled by the frame time.
        status.Coldness = engine::Mathf::MoveTowards(status.Coldness, cold * 100.0f, kColdnessRate * dt);
        // Frezz comes last because it acts: it is called only on a creature not yet frozen and at
        // the limit. The count, effect and sound follow only if it returns true.
        if (!status.Frozzen && status.Coldness >= BlobStatusData::FrezzLimit && bc->Frezz()) {
            ++freezes;
            if (spawnEffect) {
                auto group = spawnEffect->GetComponent<EffectGroup>();
                // Stopped before the move and played after it, so the effect starts afresh at the
                // creature's place.
                if (group) group->Stop();
                spawnEffect->transform()->SetPosition(bc->transform()->position());
                if (group) group->Play();
            }
            AudioManager::Play(kFreezes, false);
        }
        // The tickle is for a creature with no evolution by cold. For others neither the timer nor
        // Ticklish is touched here.
        if (!bc->GotEvolutionForCondition(BlobEvoCondition::COLD)) {
            tickelColdown -= dt;
            if (auto face = bc->Face()) face->Ticklish = tickelColdown > 0.0f;
        }
    }
    // Kept outside the creature's block, so the spray is heard even without a creature.
    UpdateSound(dt);
}

// Moves between silent, spraying and fading. The looked-up nozzle state and isPlaying decide the
// change, and isSoundFadingOut keeps the closing sound from repeating on every frame of a fade.
void FrezzerController::UpdateSound(float dt) {
    if (!mAudio) return;
    const bool on = frezzNozzle && frezzNozzle->IsOn;
    if (!on && mAudio->isPlaying() && !isSoundFadingOut) {
        isSoundFadingOut = true;
        AudioManager::Play(kShowerOff, false);
    } else if (on) {
        // Taking the nozzle again during a fade brings back full volume at once; the opening sound
        // plays only if the spray had stopped.
        if (mAudio->volume() < 1.0f) mAudio->SetVolume(1.0f);
        if (!mAudio->isPlaying()) {
            AudioManager::Play(kShowerOn, false);
            mAudio->Play();
        }
    }
    if (on) {
        const float y = frezzNozzle->transform()->localPosition().y;
        // The lower the nozzle, the higher the pitch: a local y of -1.7 gives 1.0 and -2.7 gives
        // 1.3. The clamp holds it at 0.9 from about -1.37 upwards and at 1.8 from about -4.37
        // downwards.
        mAudio->SetPitch(std::clamp(1.0f - 0.3f * (y + 1.7f), 0.9f, 1.8f));
    } else if (isSoundFadingOut) {
        // The volume falls evenly, so a fade from 1 lasts 1 / kFadeOutRate seconds. Stopping at 0
        // ends the fade and lets the next spray start from silence.
        const float volume = mAudio->volume() - kFadeOutRate * dt;
        if (volume <= 0.0f) {
            mAudio->SetVolume(0.0f);
            mAudio->Stop();
            isSoundFadingOut = false;
        } else {
            mAudio->SetVolume(volume);
        }
    }
}

// The push needs the creature's own object to be struck and uses only x and y of the collision.
// The tickle timer restarts with each hit and is counted down in Update.
void FrezzerController::OnParticleHit(const engine::ParticleCollisionEvent& collision, const engine::GameObject* hit) {
    if (bc && hit && hit == bc->gameObjectPtr())
        bc->PushBlob({collision.normal.x, collision.normal.y}, {collision.velocity.x, collision.velocity.y},
                     {collision.intersection.x, collision.intersection.y});
    tickelColdown = kTickleSeconds;
}

void FrezzerController::OnBlobEvo(const engine::Ref<BlobDescription>& description) { visit.OnBlobEvo(description); }

void FrezzerController::OnBackButton() { visit.OnBackButton(); }

// Turns the relay's event into the struck object; a collision without a collider passes null, so
// nothing is pushed.
void FrezzerController::OnSnowHit(ParticleDelegate&, const engine::ParticleCollisionEvent& collision) {
    const auto& hit = collision.colliderComponent;
    OnParticleHit(collision, hit ? hit->gameObjectPtr() : nullptr);
}

void RegisterFrezzerController() { engine::TypeRegistry::Register<FrezzerController>(); }

} // namespace Zintra
