// GhostFood: the mouth, eating and the power-ups.
#include "games/ghost_house/ghost/GhostFood.h"

#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Wispen {

// A medium boo is never cut short: while it plays, this call is parked in PostAnimationDelegate
// and runs again when the boo ends. Otherwise the start animation plays once and its end leads
// into KeepMouthOpen.
void GhostFood::OpenMouth() {
    if (v.isHidden || !v.m_SetUp) return;
    if (v.IsActive(v.booMediumAnimator.get()) && v.animationBusy) {
        v.PostAnimationDelegate = [this] { OpenMouth(); };
        return;
    }
    v.PostAnimationDelegate = [this] { KeepMouthOpen(); };
    v.StartAnimationCoroutine(v.openMouthAnimatorStart.get(), false);
}

// Loops by naming itself as the post-animation callback, so each pass starts the next until
// CloseMouth clears the callback or the ghost is found hidden at the start of a pass.
void GhostFood::KeepMouthOpen() {
    if (v.isHidden) return;
    if (v.openMouthAudioSource && !v.openMouthAudioSource->isPlaying()) v.openMouthAudioSource->Play();
    v.PostAnimationDelegate = [this] { KeepMouthOpen(); };
    v.StartAnimationCoroutine(v.openMouthAnimatorLoop.get(), false);
}

// Acts only while one of the two mouth animations is active, so it cannot break off a boo or a
// meal. The callback and the running timer both go, or the loop would open the mouth again, and
// animationBusy is cleared first because AnimateIdle returns while it is set.
void GhostFood::CloseMouth() {
    if (!v.IsActive(v.openMouthAnimatorStart.get()) && !v.IsActive(v.openMouthAnimatorLoop.get())) return;
    v.animationBusy = false;
    v.PostAnimationDelegate = nullptr;
    v.StopCoroutine("Animating");
    v.AnimateIdle();
}

// PostEat lifts this touch lock and movement ban once the eating animation has ended.
void GhostFood::OnEatingStart() {
    v.dragging.ForceReleaseTouch();
    v.LockTouch(true);
    if (v.movementComponent) v.movementComponent->movementAllowed = false;
}

// Eat does not test for hiding, room changes or listening itself, so a caller has to ask here
// first.
bool GhostFood::IsEatReady() const {
    // (the medium boo counts while it plays: on a low-memory device no follow-up replaces it)
    return !(v.IsActive(v.booMediumAnimator.get()) && v.animationBusy) && !v.isHidden && !v.transitioning &&
           !v.listening;
}

void GhostFood::Eat(FoodType type) {
    if (!v.m_SetUp || (v.IsActive(v.booMediumAnimator.get()) && v.animationBusy)) return;
    v.eating = true;
    Messenger::Broadcast(GhostEvents::OmNomNom);
    if (v.zoomComponent) v.zoomComponent->ZoomOnEat();
    // Must run before foodstate changes, as it needs the old food: going from soda to chili, the
    // soda's particles stop here and the chili's start below.
    SwitchParticles(v.foodstate, false);
    v.PostAnimationDelegate = [this] { PostEat(); };
    v.foodstate = type;
    switch (type) {
    // The plum shows no particles yet; Fart turns them on in flight.
    case FoodType::PLUM: v.StartAnimationCoroutine(v.eatPlumAnimator.get(), false); break;
    case FoodType::CHILI:
        SwitchParticles(FoodType::CHILI, true);
        v.StartAnimationCoroutine(v.eatChiliAnimator.get(), false);
        break;
    case FoodType::SODA:
        SwitchParticles(FoodType::SODA, true);
        v.StartAnimationCoroutine(v.eatSodaAnimator.get(), false);
        break;
    // With no animation there is no callback to wait for, so the meal is closed directly.
    case FoodType::NONE: PostEat(); break;
    }
}

// Leaves foodstate as it is, so the power-up outlasts the meal. The callback is cleared before
// AnimateIdle, which may install its own.
void GhostFood::PostEat() {
    v.eating = false;
    v.PostAnimationDelegate = nullptr;
    if (v.movementComponent) v.movementComponent->movementAllowed = true;
    v.LockTouch(false);
    if (v.zoomComponent) v.zoomComponent->Reset();
    v.AnimateIdle();
}

void GhostFood::SwitchParticles(FoodType type, bool on) {
    if (type == FoodType::NONE) return;
    auto it = v.floatParticlesDictionary.find(type);
    // A food without an entry, or with a null list, simply has no particles.
    if (it == v.floatParticlesDictionary.end() || !it->second) return;
    for (engine::ParticleSystem* p : *it->second) {
        if (!p) continue;
        if (on) {
            p->gameObject()->SetActive(true);
            for (auto& r : p->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(true);
            p->Play();
        } else {
            p->Stop();
            p->Clear();
            p->gameObject()->SetActive(false);
        }
    }
}

engine::Routine GhostFood::PlaySodaSoundLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Tested after the wait, since the source or the clips may have changed meanwhile; an empty
    // list would leave nothing to index.
    if (!v.powerUpAudioSource || v.sodaFlySounds.empty()) co_return;
    auto& clip =
        v.sodaFlySounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(v.sodaFlySounds.size())))];
    if (!clip) co_return;
    v.powerUpAudioSource->SetClip(clip);
    v.powerUpAudioSource->Play();
}

// Runs from the fly animation's frame callback. The flag allows one puff per pass above frame 20,
// and a frame of 20 or less arms it again: frames 5, 21, 25, 12, 22 puff at 21 and at 22.
void GhostFood::Fart(int frame) {
    if (frame > 20 && v.foodstate == FoodType::PLUM && !recentlyFarted) {
        SwitchParticles(FoodType::PLUM, true);
        recentlyFarted = true;
    } else if (frame < 21) {
        recentlyFarted = false;
    }
}

} // namespace Wispen
