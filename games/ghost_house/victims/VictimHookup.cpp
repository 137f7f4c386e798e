// The victims' side of the house's objects, and the figures' slots.
#include "games/ghost_house/victims/VictimHookup.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/BooButton.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/Figures.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/victims/Move.h"
#include "games/ghost_house/victims/Victim.h"
#include "games/ghost_house/victims/VictimLight.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Wispen {

// [SECTION] Adapter -------------------------------------------------------------------------------

std::shared_ptr<AnimateQueued>* VictimInteractionAdapter::SlotField(Slot slot) const {
    // Gives the address of the victim's own field, not the animator in it, so that Shared can copy
    // the owning pointer. The field itself may still hold null.
    if (!victim) return nullptr;
    VictimAnimations& a = victim->Animations();
    switch (slot) {
    case Slot::Idle: return &a.idleAnimator;
    case Slot::LightSwitch: return &a.lightSwitchAnimator;
    case Slot::LightSwitchLow: return &a.lightSwitchLowAnimator;
    case Slot::WashingHandsStart: return &a.washingHandsStartAnimator;
    case Slot::WashingHandsLoop: return &a.washingHandsLoopAnimator;
    case Slot::WashingHandsEnd: return &a.washingHandsEndAnimator;
    case Slot::Dance: return &a.danceAnimator;
    case Slot::RockingHorse: return &a.rockingHorseAnimator;
    case Slot::Sit: return &a.sitAnimator;
    case Slot::SittingIdle: return &a.sittingIdleAnimator;
    case Slot::SittingIdleNervous: return &a.sittingIdleNervousAnimator;
    case Slot::Rise: return &a.riseAnimator;
    case Slot::SitSide: return &a.sitSideAnimator;
    case Slot::SittingIdleSide: return &a.sittingIdleSideAnimator;
    case Slot::SittingIdleSideNervous: return &a.sittingIdleSideNervousAnimator;
    case Slot::RiseSide: return &a.riseSideAnimator;
    case Slot::Sleep: return &a.sleepAnimator;
    case Slot::SleepIdle: return &a.sleepIdleAnimator;
    case Slot::StopSleep: return &a.stopSleepAnimator;
    }
    return nullptr;
}

// Null means either that there is no victim or that the slot has no animator at present, so
// callers must check the result.
AnimateQueued* VictimInteractionAdapter::Animator(Slot slot) {
    auto* field = SlotField(slot);
    return field ? field->get() : nullptr;
}

// Turns the raw pointer handed out by Animator back into the shared one that the victim's
// animation call takes. An animator that has since been replaced in its slot is no longer found
// and gives null.
std::shared_ptr<AnimateQueued> VictimInteractionAdapter::Shared(const AnimateQueued* animator) const {
    if (!animator) return nullptr;
    // The scan counts from 0 to StopSleep, so StopSleep must stay the highest slot value. A slot
    // added after it would never be matched.
    for (int s = 0; s <= static_cast<int>(Slot::StopSleep); ++s)
        if (auto* field = SlotField(static_cast<Slot>(s)); field && field->get() == animator) return *field;
    return nullptr;
}

// Without a victim the request is dropped and the callback is never run.
void VictimInteractionAdapter::Request(const std::vector<std::string>& names, std::function<void()> then,
                                       bool accumulate) {
    if (victim) victim->Animations().LoadAnimationsQueueMethod(names, std::move(then), accumulate);
}

bool VictimInteractionAdapter::HasAsset(const std::string& name) const {
    if (!victim) return false;
    // For a victim "Boy", the name "Sit" and an extension "_x", this looks for "Boy_Sit_x" and
    // then "Boy_Sit_1_x". Either one is enough.
    const std::string base = victim->VictimName() + "_" + name;
    const std::string low = VictimAnimations::GetLowMemExtension();
    return MeshAssetLoader::AnimationExists(base + low) || MeshAssetLoader::AnimationExists(base + "_1" + low);
}

void VictimInteractionAdapter::QueueLoad(const std::vector<std::string>& names) {
    if (victim) victim->InjectAnimationToLoadAsync(names);
}

// Replaces whatever follow-up was set before. Passing an empty function clears it, and
// HasPostAnimation then answers false.
void VictimInteractionAdapter::SetPostAnimation(std::function<void()> post) {
    if (victim) victim->PostAnimationDelegate = std::move(post);
}

bool VictimInteractionAdapter::HasPostAnimation() const { return victim && victim->PostAnimationDelegate; }

void VictimInteractionAdapter::Play(AnimateQueued* animator, float seconds, bool lightOffForTime) {
    if (!victim) return;
    VictimLightAnimatorContainer* light = victim->LightTrigger();
    // Cleared first, so that a light switch-off set by an earlier Play doesn't carry over to an
    // animation that should keep the light on.
    victim->PreAnimationDelegate = nullptr;
    if (lightOffForTime && light) victim->PreAnimationDelegate = [light](float t) { light->InactivateForSeconds(t); };
    // The animator has to sit in one of the victim's slots when this runs, because Shared finds it
    // by searching them. For any other animator a null pointer is passed on.
    victim->StartAnimationCoroutine(Shared(animator), seconds);
}

void VictimInteractionAdapter::ResumeLuring() {
    if (victim) victim->CheckAssetBundleFinishedThenLure();
}

void VictimInteractionAdapter::TreatAsLure(InteractiveObjectContainer* object) {
    if (!victim || !object) return;
    // The spots are stored before CheckLureObjects runs, so that they are there when it picks
    // where to go. The animations are queued in between, ahead of the walk that may need them.
    victim->LureStore().StoreTransform(object->UpdateAndGetInteractSpots());
    victim->QueueInteractAnimations(object);
    victim->CheckLureObjects();
}

// Without a victim this reads as DEFAULT. States with no counterpart here, such as SUPER_SCARED,
// are all reported as OTHER.
InteractingVictim::State VictimInteractionAdapter::GetState() const {
    switch (victim ? victim->State() : VictimState::DEFAULT) {
    case VictimState::DEFAULT: return State::DEFAULT;
    case VictimState::SITTING: return State::SITTING;
    case VictimState::SLEEPING: return State::SLEEPING;
    case VictimState::WASHING_HANDS: return State::WASHING_HANDS;
    default: return State::OTHER;
    }
}

void VictimInteractionAdapter::SetState(State state) {
    if (!victim) return;
    switch (state) {
    case State::DEFAULT: victim->SetState(VictimState::DEFAULT); break;
    case State::SITTING: victim->SetState(VictimState::SITTING); break;
    case State::SLEEPING: victim->SetState(VictimState::SLEEPING); break;
    case State::WASHING_HANDS: victim->SetState(VictimState::WASHING_HANDS); break;
    // OTHER stands for several victim states and can't be turned back into one, so the victim
    // keeps the state it has. Writing back an OTHER that was read from GetState therefore changes
    // nothing.
    case State::OTHER: break;
    }
}

bool VictimInteractionAdapter::IsWalking() const {
    return victim && victim->walkMover() && victim->walkMover()->IsMoving();
}

void VictimInteractionAdapter::StopWalking() {
    if (victim) victim->StopMovingIfMoving();
}

bool VictimInteractionAdapter::IsNervous() const { return victim && victim->IsNervous(); }

void VictimInteractionAdapter::StopSweat() {
    if (victim && victim->sweatParticles) victim->sweatParticles->Stop();
}

void VictimInteractionAdapter::SetTouchArea(Area area) {
    if (!victim) return;
    // An area that is none of the three named here uses the standing area's name.
    const std::string& name = area == Area::SIT_NORMAL ? victim->sitNormalAreaName
                              : area == Area::SIT_SIDE ? victim->sitSideAreaName
                              : area == Area::SLEEP    ? victim->sleepAreaName
                                                       : victim->standAreaName;
    // The area is looked up by name from the victim's transform. If it isn't found, the standing
    // area takes its place, and if that is missing too, the current touch area stays.
    if (CBArea* found = Container::FindArea(name, victim->transform().get())) victim->SetTouchArea(found);
    else if (CBArea* stand = victim->StandArea()) victim->SetTouchArea(stand);
}

void VictimInteractionAdapter::LightLayerBehind(bool behind) {
    if (victim) victim->ShiftLightDepth(behind);
}

void VictimInteractionAdapter::SetLightTriggerActive(bool active) {
    VictimLightAnimatorContainer* light = victim ? victim->LightTrigger() : nullptr;
    if (!light) return;
    if (active) light->Activate();
    else light->Inactivate();
}

void VictimInteractionAdapter::Lift(float dy) {
    if (victim) victim->transform()->Translate({0, dy, 0}, false);
}

void VictimInteractionAdapter::ForceDepth(float z) {
    if (!victim) return;
    // The victim's depth handler is found through its area test, whose object must be the
    // victim's. Only the first match is forced.
    for (DepthHandler* h : DepthHandler::AllDepthHandlers())
        if (h && h->GetAreaTest() && h->GetAreaTest()->gameObject().get() == victim->gameObject().get()) {
            h->ForceToValue(z);
            return;
        }
}

void VictimInteractionAdapter::RestartDelay(float seconds, std::function<void()> action) {
    if (!victim) return;
    // An empty action keeps the one set earlier and just restarts the wait.
    if (action) victim->DelayDelegate = std::move(action);
    // A wait still running under this name is ended first, so that it can't finish as well and set
    // off the action early.
    victim->StopCoroutine("Delay");
    victim->StartDelay(seconds);
}

void VictimInteractionAdapter::PlaySitSound(bool bed, float delay) {
    // A negative delay asks for the default: -1 waits 0.3 seconds, while 0 and 0.5 are used as
    // given.
    StartCoroutine(SoundAfter(delay < 0 ? 0.3f : delay, bed));
}

// The wait runs as a coroutine of the adapter, not of the victim, so stopping the victim's
// coroutines by name doesn't cancel the sound.
engine::Routine VictimInteractionAdapter::SoundAfter(float seconds, bool bed) {
    co_await engine::WaitForSeconds(seconds);
    auto clip = engine::Resources::Load<engine::AudioClip>(bed ? "Sounds/SitBed" : "Sounds/SitSofa");
    auto source = GetComponent<engine::AudioSource>();
    // The audio source is added the first time one is needed and found again by later calls.
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    if (clip && source) source->PlayOneShot(clip);
}

std::string VictimInteractionAdapter::Room() const { return RoomsHandler::CurrentRoomName(); }
bool VictimInteractionAdapter::LowMemory() const { return DeviceMemory::isLow; }
// These two fall back to fixed values without a victim: no offset, and a delay of 1.
float VictimInteractionAdapter::RockingHorseOffset() const { return victim ? victim->rockingHorseOffset : 0.0f; }
float VictimInteractionAdapter::BeforeRiseDelay() const { return victim ? victim->beforeRiseDelay : 1.0f; }

// [SECTION] Hook-up -------------------------------------------------------------------------------

void HouseVictimHookup::HookUp(engine::GameObject& object) {
    auto victim = object.GetComponent<VictimContainer>();
    // The adapter doubles as the mark that an object is already hooked up, so a second Spawn
    // message for the same object adds nothing.
    if (!victim || object.GetComponent<VictimInteractionAdapter>()) return;
    auto adapter = object.AddComponent<VictimInteractionAdapter>();
    // The adapter gets its victim before the interactions container gets the adapter, so the
    // container is never handed one that has no victim behind it.
    adapter->victim = victim.get();
    object.AddComponent<VictimInteractionsContainer>()->victim = adapter.get();
}

void HouseVictimHookup::OnEnable() {
    // Only objects announced while this component is enabled are hooked up. One that spawned
    // earlier needs a direct HookUp call.
    AddListener<engine::GameObject*>(Events::Spawn, [](engine::GameObject* spawned) {
        if (spawned) HookUp(*spawned);
    });
    // The climbers are searched for at the time of the call, so one that appears later doesn't
    // receive this animation.
    VictimContainer::giveClimbingVictimAnimation = [](const MeshAnimationAsset* animation) {
        for (auto& climber : engine::Object::FindObjectsOfType<ClimbingVictimContainer>())
            climber->SetClimbingAnim(animation);
    };
    // The boo button reads the spawned victim's nerves and plays the heartbeat on its calls.
    BooButtonContainer::victimIsNervous = [](engine::GameObject& object) {
        // An object that isn't a victim counts as calm.
        auto victim = object.GetComponent<VictimContainer>();
        return victim && victim->IsNervous();
    };
    BooButtonContainer::bindVictim = [](engine::GameObject& object, BooButtonContainer::BooButtonDelegate nervous,
                                        BooButtonContainer::BooButtonDelegate calm) {
        if (auto victim = object.GetComponent<VictimContainer>()) {
            // Both delegates are replaced, not added to, so the last binding for a victim is the
            // one that is called.
            victim->OnNervousDelegate = std::move(nervous);
            victim->OnCalmDelegate = std::move(calm);
        }
    };
    VictimContainer::startRunOut = [](engine::GameObject& figure, DoorContainer& door, float speed,
                                      const std::string& animation, const std::string& name) {
        // A figure that has run before keeps its component and is initialized again with the new
        // door, speed and names.
        auto run = figure.GetComponent<RunOutOfDoorAnimatorContainer>();
        if (!run) run = figure.AddComponent<RunOutOfDoorAnimatorContainer>();
        run->Initialize(door, speed, animation, name);
    };
}

void HouseVictimHookup::OnDisable() {
    RemoveAllListeners();
    // The slots are static and outlive this component. Left filled, they would go on being called
    // after the hook-up is switched off.
    VictimContainer::giveClimbingVictimAnimation = nullptr;
    VictimContainer::startRunOut = nullptr;
    BooButtonContainer::victimIsNervous = nullptr;
    BooButtonContainer::bindVictim = nullptr;
}

} // namespace Wispen
