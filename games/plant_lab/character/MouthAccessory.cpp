// The mouth accessory (MouthAccessory.h). The crumbs and the puke are the scene particle hub's;
// a mouth destroyed while the crumbs hang under it hands them back to the hub first, so that they
// outlive it.
#include "games/plant_lab/character/MouthAccessory.h"

#include "games/plant_lab/character/AttachmentPoint.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Gruvio {

using engine::Ref;

namespace {

// Drives a mouth's animator and lends it the scene's shared particle effects. Requests become
// triggers, a bool or a state change, and most are first checked against the state that layer 0 is
// in, so that feeding, chewing and reactions do not cut each other off. The crumbs and the puke
// effect belong to the hub and are only hung under the mouth. This pointer, when set, answers for
// the voice of every mouth.
bool (*g_mouthVoiceAnswer)(const MouthAccessory&) = nullptr;

int MouthStateHash(const char* name) { return engine::Animator::StringToHash(name); }

} // namespace

// The hash is worked out at the first call and then kept. The ids ending in STATE_ID are compared
// with the current state; the others name animator parameters.
int MouthAccessory::BEING_FED_ID() {
    static const int id = MouthStateHash("fed");
    return id;
}
int MouthAccessory::CHEWING_ID() {
    static const int id = MouthStateHash("chewing");
    return id;
}
int MouthAccessory::CHEW_OPEN_STATE_ID() {
    static const int id = MouthStateHash("MouthChewOpen");
    return id;
}
int MouthAccessory::CHEW_CLOSED_STATE_ID() {
    static const int id = MouthStateHash("MouthChewClosed");
    return id;
}
int MouthAccessory::CHEWING_FINISHED_ID() {
    static const int id = MouthStateHash("chewingFinished");
    return id;
}

void MouthAccessory::SetVoiceAnimatingForTesting(bool (*answer)(const MouthAccessory&)) { g_mouthVoiceAnswer = answer; }

bool MouthAccessory::VoiceAnimatesMouth() const {
    if (g_mouthVoiceAnswer) return g_mouthVoiceAnswer(*this);
    const auto& point = _attachmentPoint;
    if (!point || !point->character || !point->character->characterVoice) return false;
    const auto& voice = *point->character->characterVoice;
    // A voice that plays without moving the mouth leaves it free for reactions.
    return voice.IsPlaying() && voice.IsAnimatingMouth();
}

int MouthAccessory::CurrentStateHash() const {
    // Without an animator the result is 0, which the callers compare like any other hash.
    return animator ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
}

void MouthAccessory::AnimateFed() {
    if (animator && CurrentStateHash() != CHEW_OPEN_STATE_ID()) animator->SetTrigger(BEING_FED_ID());
}

void MouthAccessory::AnimateTaste() {
    if (animator && CurrentStateHash() == CHEW_OPEN_STATE_ID()) animator->SetTrigger(CHEWING_FINISHED_ID());
}

// This reads the state, not the chewing bool, so it is false in MouthChewClosed even while the
// bool is on.
bool MouthAccessory::IsChewing() const { return CurrentStateHash() == CHEW_OPEN_STATE_ID(); }

void MouthAccessory::AnimateChewing(bool on, bool useChewingParticles) {
    // Only a change goes further, so a call repeated every frame does not restart the crumbs.
    if (!animator || animator->GetBool(CHEWING_ID()) == on) return;
    animator->SetBool(CHEWING_ID(), on);
    auto hub = ParticleSystemHub::Instance();
    if (!useChewingParticles || !hub || !hub->chewingParticles) return;
    auto& crumbs = *hub->chewingParticles;
    auto self = transform();
    crumbs.transform()->SetParent(on ? self : hub->transform(), true);
    crumbs.Loop(self->position() + self->forward() * 0.5f, self->rotation(), on);
}

void MouthAccessory::AnimateID(int animID, bool voiceAnimation) {
    // The voice's own requests pass this check; other callers wait until the voice lets go of the
    // mouth.
    if (!voiceAnimation && VoiceAnimatesMouth()) return;
    static const int neutral = MouthStateHash("Idle");
    static const int happy = MouthStateHash("MouthReactHappy");
    static const int tasty = MouthStateHash("MouthReactTasty");
    const int current = CurrentStateHash();
    // Idle is dropped only while the bool is on and a chew state is current; after
    // AnimateChewing(false) it goes through.
    if (animator && animID == neutral && animator->GetBool(CHEWING_ID()) &&
        (current == CHEW_CLOSED_STATE_ID() || current == CHEW_OPEN_STATE_ID()))
        return;
    if ((animID == happy || animID == neutral) && current == tasty) return;
    AnimatedAccessory::AnimateID(animID, voiceAnimation);
}

void MouthAccessory::PukeEvent() {
    if (!ParticleSystemHub::Instance()) return;
    StartCoroutine(PukeAtEndOfFrame());
}

engine::Routine MouthAccessory::PukeAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    auto hub = ParticleSystemHub::Instance();
    // The mouth or the hub may have gone during the wait, so both are checked again.
    if (IsDestroyed() || !hub || !hub->pukeParticles) co_return;
    auto mouth = transform();
    hub->pukeParticles->transform()->SetParent(mouth, true);
    hub->pukeParticles->PlayOnce(mouth->position() + mouth->forward() * 0.5f, mouth->rotation());
}

void MouthAccessory::SetMaterials(const Ref<engine::Material>& mouthMaterial, const Ref<engine::Material>&) {
    if (mouthRenderer) mouthRenderer->SetSharedMaterial(mouthMaterial);
}

void MouthAccessory::Destroy() {
    auto hub = ParticleSystemHub::Instance();
    if (hub && hub->chewingParticles && hub->chewingParticles->HasBeenInstantiated()) {
        auto crumbs = hub->chewingParticles->transform();
        // Another mouth may hold the shared crumbs by now, so they are taken back only from this
        // one.
        if (crumbs->parentPtr() == transform().get()) crumbs->SetParent(hub->transform(), true);
    }
    mouthRenderer = nullptr;
    AnimatedAccessory::Destroy();
}

} // namespace Gruvio
