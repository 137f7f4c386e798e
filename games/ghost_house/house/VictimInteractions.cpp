// The victim's interactions with the object it reached.
#include "games/ghost_house/house/VictimInteractions.h"

#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/LightComponents.h"

namespace Wispen {

// Each public handler returns early while victim is null. The private steps use victim unchecked,
// as do the callbacks they leave behind, so it must stay set for as long as a request, post step
// or delay may still run.
void VictimInteractionsContainer::OnEnable() {
    AddListener<bool, bool>(Events::StartSimpleInteract,
                            [this](bool light, bool low) { AnimateSimpleInteract(light, low); });
    AddListener<bool, float>(Events::StartLoopingInteract,
                             [this](bool light, float t) { StartLoopingInteract(light, t); });
    AddListener<bool, std::string>(Events::StartAdvancedAnimation,
                                   [this](bool light, std::string name) { StartAdvancedInteract(light, name); });
    AddListener<LureContainer*>(Events::DoTheDANCE, [this](LureContainer* lure) { TryDance(lure); });
    AddListener<>(Events::StopDance, [this] { StopDancing(); });
    AddListener<bool>(Events::StartSitInteract, [this](bool side) { AnimateSit(side); });
    AddListener<>(Events::StartSleepInteract, [this] { TrySleep(); });
    AddListener<bool>(Events::Rise, [this](bool side) { DelayRise(side); });
    AddListener<>(Events::SitUp, [this] { SitUpDelayed(); });
}

void VictimInteractionsContainer::OnDisable() { RemoveAllListeners(); }

// A missing or empty animator gives kDefaultPoseTime, so an announcement made before the animation
// is loaded still carries a usable length of 3 seconds.
float VictimInteractionsContainer::Longest(Slot slot) {
    AnimateQueued* a = victim ? victim->Animator(slot) : nullptr;
    return a && a->HasAnimations() ? a->LongestAnimationLength() : kDefaultPoseTime;
}

// Tells whether the animation can play right now; HasAsset, by contrast, tells whether a request
// could bring it in.
bool VictimInteractionsContainer::Holds(Slot slot) {
    AnimateQueued* a = victim ? victim->Animator(slot) : nullptr;
    return a && a->HasAnimations();
}

void VictimInteractionsContainer::Announce(float seconds) {
    Messenger::Broadcast<float>(Events::VictimSwitchingState, seconds);
}

// Called as a rise begins, so that the walking animations can load while the victim is still
// getting up.
void VictimInteractionsContainer::QueueWalking() {
    victim->QueueLoad({"WalkingLeft", "WalkingRight", "WalkingTowards", "WalkingAway"});
}

// [SECTION] Light switch, rocking horse, washing hands, dance -------------------------------------

void VictimInteractionsContainer::AnimateSimpleInteract(bool inactivateLight, bool lowInteraction) {
    if (!victim) return;
    // Set before Play, since the post step runs when the played animation's time is over. If the
    // animator turns out to be missing, Play takes time 0 and the victim still goes back to
    // luring.
    victim->SetPostAnimation([this] { victim->ResumeLuring(); });
    victim->StopWalking();
    const Slot slot = lowInteraction ? Slot::LightSwitchLow : Slot::LightSwitch;
    // The animator is fetched inside the callback because it may not be built until the request is
    // done.
    victim->Request(
        {lowInteraction ? "LightSwitchLow" : "LightSwitch"},
        [this, slot, inactivateLight] { victim->Play(victim->Animator(slot), -1, inactivateLight); }, true);
    victim->LightLayerBehind(true);
}

void VictimInteractionsContainer::StartAdvancedInteract(bool inactivateLight, const std::string& animationName) {
    if (!victim) return;
    // This post step lowers the victim again, so it belongs to the rocking horse alone. On the
    // fallback below, AnimateSimpleInteract replaces it with a plain ResumeLuring, and a victim
    // that was not lifted is not lowered.
    victim->SetPostAnimation([this] { AfterAdvancedInteract(); });
    if (animationName == "RockingHorse" && TryRockOnHorse()) return;
    AnimateSimpleInteract(inactivateLight, true);
}

// Both refusals come before anything on the victim is changed, so the caller can fall back to the
// simple interaction from an untouched state.
bool VictimInteractionsContainer::TryRockOnHorse() {
    if (victim->LowMemory()) return false;
    if (!Holds(Slot::RockingHorse) && !victim->HasAsset("RockingHorse")) return false;
    victim->StopSweat();
    victim->LightLayerBehind(false);
    Messenger::Broadcast(Events::AdvancedInteractStart);
    victim->SetTouchArea(Area::SIT_NORMAL);
    victim->Lift(victim->RockingHorseOffset());
    victim->Request(
        {"RockingHorse"}, [this] { victim->Play(victim->Animator(Slot::RockingHorse), -1, false); }, true);
    return true;
}

void VictimInteractionsContainer::AfterAdvancedInteract() {
    // Undoes the lift from TryRockOnHorse. RockingHorseOffset is asked anew, so it must give the
    // same value both times for the victim to end at its old height.
    victim->Lift(-victim->RockingHorseOffset());
    Messenger::Broadcast(Events::AdvancedInteractFinished);
    victim->SetTouchArea(Area::STAND);
    victim->ResumeLuring();
}

// Washing runs in three phases, start, loop and end, each chained to the next through the post
// step. The light flag counts for the start phase only, while loopTime is carried along to the
// loop.
void VictimInteractionsContainer::StartLoopingInteract(bool inactivateLight, float loopTime) {
    if (!victim) return;
    victim->SetState(State::WASHING_HANDS);
    victim->LightLayerBehind(true);
    // With the loop animation at hand but not the start, the victim goes straight into the loop
    // instead of waiting for a load.
    if (!Holds(Slot::WashingHandsStart) && Holds(Slot::WashingHandsLoop)) {
        WashLoop(loopTime);
        return;
    }
    victim->Request(
        {"WashingHandsStart"},
        [this, inactivateLight, loopTime] {
            victim->SetPostAnimation([this, loopTime] {
                victim->Request(
                    {"WashingHandsLoop"}, [this, loopTime] { WashLoop(loopTime); }, true);
            });
            victim->Play(victim->Animator(Slot::WashingHandsStart), -1, inactivateLight);
        },
        true);
}

void VictimInteractionsContainer::WashLoop(float loopTime) {
    Messenger::Broadcast<float>(Events::StartInteractLoop, loopTime);
    victim->SetPostAnimation([this] {
        // The state returns to DEFAULT before the closing animation plays, so handlers that test
        // the state, such as TryDance, already accept the victim during it.
        victim->SetState(State::DEFAULT);
        victim->Request(
            {"WashingHandsEnd"},
            [this] {
                victim->SetPostAnimation([this] { victim->ResumeLuring(); });
                victim->Play(victim->Animator(Slot::WashingHandsEnd), -1, false);
            },
            true);
    });
    victim->Play(victim->Animator(Slot::WashingHandsLoop), loopTime, false);
}

// True means that the dance was requested, not that it is playing yet. Without a lure it lasts 5
// seconds and the light trigger is left on. No post step is set here, so the one already in place
// runs after the dance: for a victim in SittingIdle, that is SittingIdle again.
bool VictimInteractionsContainer::TryDance(LureContainer* lure) {
    if (!victim) return false;
    const State s = victim->GetState();
    if (s != State::DEFAULT && s != State::SITTING) return false;
    if (!Holds(Slot::Dance) && !victim->HasAsset("Dancing")) {
        // A dance this victim cannot do calls it like a normal lure.
        if (lure) victim->TreatAsLure(lure);
        return false;
    }
    const float time = lure ? lure->interactTime : 5.0f;
    const bool lightOff = lure && lure->inactivateVictimLightCollision;
    victim->Request(
        {"Dancing"},
        [this, time, lightOff] {
            victim->StopSweat();
            // Tested only once the animation is loaded, since the victim may have started or
            // stopped walking during the wait.
            if (victim->IsWalking()) {
                victim->StopWalking();
                victim->Play(victim->Animator(Slot::Idle), -1, false);
            }
            danceTime = time;
            victim->Play(victim->Animator(Slot::Dance), danceTime, lightOff);
        },
        true);
    return true;
}

void VictimInteractionsContainer::StopDancing() {
    // A seated dancer is not in DEFAULT, so it dances out its time and then follows its post step
    // instead of walking off.
    if (victim && victim->GetState() == State::DEFAULT && Holds(Slot::Dance)) victim->ResumeLuring();
}

// [SECTION] Sitting ---------------------------------------------------------------------------------

void VictimInteractionsContainer::AnimateSit(bool sitFromSide) {
    if (!victim) return;
    if (victim->GetState() == State::SITTING) {
        // Already seated: only the step after the current animation changes.
        victim->SetPostAnimation([this, sitFromSide] { sitFromSide ? SideSittingIdle() : SittingIdle(); });
        return;
    }
    // The state changes before the sit animation is even loaded, so a second sit event arriving
    // meanwhile takes the branch above and does not sit the victim down twice.
    victim->SetState(State::SITTING);
    victim->StopWalking();
    victim->StopSweat();
    if (sitFromSide) {
        if (!Holds(Slot::SitSide) && Holds(Slot::SittingIdleSide)) {
            SideSittingIdle();
            return;
        }
        victim->Request(
            {"SitProfileLeft"}, [this] { StartSitSide([this] { SideSittingIdle(); }); }, true);
        return;
    }
    // Without the sitting-down animation but with the idle at hand, the victim skips the
    // transition and is seated at once.
    if (!Holds(Slot::Sit) && Holds(Slot::SittingIdle)) {
        SittingIdle();
        return;
    }
    victim->Request(
        {"Sit"},
        [this] {
            victim->LightLayerBehind(false);
            victim->SetPostAnimation([this] { SittingIdle(); });
            if (victim->Room() == RoomsHandler::LIVINGROOM) victim->PlaySitSound(false, -1);
            victim->Play(victim->Animator(Slot::Sit), -1, false);
            victim->SetTouchArea(Area::SIT_NORMAL);
            std::vector<std::string> next{"SittingIdle"};
            // The nervous pose is left out on low memory because SittingIdle does not ask for it
            // there; the two conditions must stay in step.
            if (!victim->LowMemory()) next.push_back("SittingIdleNervous");
            next.push_back("Stand");
            victim->QueueLoad(next);
        },
        true);
}

// The shared way down for chair and bed: `post` decides what follows, SideSittingIdle for a chair
// or TrySleep for the bed. Call it from the SitProfileLeft request, so that the animator's length
// is known when it is announced.
void VictimInteractionsContainer::StartSitSide(std::function<void()> post) {
    victim->LightLayerBehind(false);
    victim->SetPostAnimation(std::move(post));
    victim->Play(victim->Animator(Slot::SitSide), -1, false);
    Announce(Longest(Slot::SitSide));
    if (victim->Room() == RoomsHandler::BEDROOM) victim->PlaySitSound(true, -1);
    victim->SetTouchArea(Area::SIT_SIDE);
    std::vector<std::string> next{"SittingIdleProfileLeft"};
    if (!victim->LowMemory()) next.push_back("SittingIdleProfileNervousLeft");
    next.push_back("StandProfileLeft");
    victim->QueueLoad(next);
}

void VictimInteractionsContainer::SittingIdle() {
    victim->SetState(State::SITTING);
    // The pose repeats by naming itself as its own post step, and each round picks calm or nervous
    // anew, so a change of mood shows at the next round. Another action ends the loop by setting a
    // different post step.
    victim->SetPostAnimation([this] { SittingIdle(); });
    victim->SetTouchArea(Area::SIT_NORMAL);
    const bool nervous = victim->IsNervous() && !victim->LowMemory();
    victim->Request(
        {nervous ? "SittingIdleNervous" : "SittingIdle"},
        [this, nervous] {
            victim->Play(victim->Animator(nervous ? Slot::SittingIdleNervous : Slot::SittingIdle), -1, false);
        },
        false);
}

void VictimInteractionsContainer::SideSittingIdle() {
    victim->SetState(State::SITTING);
    // The same self-repeating loop as SittingIdle, with the side poses and the side touch area.
    victim->SetPostAnimation([this] { SideSittingIdle(); });
    victim->SetTouchArea(Area::SIT_SIDE);
    const bool nervous = victim->IsNervous() && !victim->LowMemory();
    victim->Request(
        {nervous ? "SittingIdleProfileNervousLeft" : "SittingIdleProfileLeft"},
        [this, nervous] {
            victim->Play(victim->Animator(nervous ? Slot::SittingIdleSideNervous : Slot::SittingIdleSide), -1, false);
        },
        false);
}

// [SECTION] Bed -------------------------------------------------------------------------------------

void VictimInteractionsContainer::TrySleep() {
    if (!victim) return;
    victim->StopSweat();
    // Without the lying-down animator there are three ways on: no such asset means the victim just
    // sits on the side, a held sleeping loop is entered directly, and otherwise the switch below
    // loads what is needed.
    if (!Holds(Slot::Sleep)) {
        if (!victim->HasAsset("BedStart")) {
            AnimateSit(true);
            return;
        }
        if (Holds(Slot::SleepIdle)) {
            SleepingIdle();
            return;
        }
    }
    victim->StopWalking();
    // A standing victim passes here twice. The first time it is in DEFAULT, sits down on the side
    // and gets TrySleep as its post step; the second time it is in SITTING and requests BedStart,
    // which leads to LieDown and then SleepingIdle. Any other state starts nothing.
    switch (victim->GetState()) {
    case State::DEFAULT:
        victim->SetState(State::SITTING);
        victim->Request(
            {"SitProfileLeft"},
            [this] {
                // Set again after the load, because the second pass reaches BedStart only from
                // SITTING.
                victim->SetState(State::SITTING);
                StartSitSide([this] { TrySleep(); });
                victim->QueueLoad({"BedStart", "BedLoop", "BedEnd"});
            },
            true);
        break;
    case State::SITTING:
        victim->Request(
            {"BedStart"}, [this] { LieDown(); }, true);
        break;
    default: break;
    }
}

void VictimInteractionsContainer::LieDown() {
    victim->SetState(State::SLEEPING);
    victim->SetPostAnimation([this] { SleepingIdle(); });
    victim->Play(victim->Animator(Slot::Sleep), -1, false);
    victim->SetTouchArea(Area::SLEEP);
    Announce(Longest(Slot::Sleep));
    // Loaded while the victim lies down, so that the sleeping loop can follow without a gap and
    // the wake-up is at hand.
    victim->QueueLoad({"BedLoop", "BedEnd"});
}

void VictimInteractionsContainer::SleepingIdle() {
    victim->SetState(State::SLEEPING);
    victim->Request(
        {"BedLoop"},
        [this] {
            // Applied anew on each round of the loop, so the sleeper returns to this depth even if
            // something moved it in between.
            victim->ForceDepth(kSleepingDepth);
            victim->SetPostAnimation([this] { SleepingIdle(); });
            victim->SetTouchArea(Area::SLEEP);
            // Sleeping keeps the light trigger off for each round; SitUp switches it on again.
            victim->Play(victim->Animator(Slot::SleepIdle), -1, true);
        },
        false);
}

void VictimInteractionsContainer::SitUpDelayed() {
    if (!victim || !(Holds(Slot::StopSleep) || victim->HasAsset("BedEnd"))) return;
    victim->Request(
        {"BedEnd"},
        [this] {
            victim->QueueLoad({"BedEnd"});
            victim->RestartDelay(victim->BeforeRiseDelay(), [this] { SitUp(false); });
            // Announced after the load, when the real length is known. With a 2 second animation
            // and a 1.5 second delay this gives 3.5, and SitUp then announces 2 as the movement
            // starts.
            Announce(Longest(Slot::StopSleep) + victim->BeforeRiseDelay());
        },
        true);
}

void VictimInteractionsContainer::SitUp(bool thenGetUp) {
    victim->Request(
        {"BedEnd"},
        [this, thenGetUp] {
            // The sleeping loop may have been cut short with the light trigger still off, so it is
            // switched on here explicitly.
            victim->SetLightTriggerActive(true);
            victim->QueueLoad({"StandProfileLeft"});
            victim->SetState(State::SITTING);
            Announce(Longest(Slot::StopSleep));
            // SitUpDelayed ends in the seated loop, whereas DelayRise has the victim go on to
            // stand up.
            victim->SetPostAnimation([this, thenGetUp] { thenGetUp ? GetUpSide() : SideSittingIdle(); });
            victim->Play(victim->Animator(Slot::StopSleep), -1, false);
            victim->SetTouchArea(Area::SIT_SIDE);
        },
        true);
}

// Getting up is announced at once, wait included, before the animations are requested. If the
// wake-up animator is not built yet and the wait is 1 second, the announcement is 3 + 1 = 4
// seconds. A sleeper ignores sitFromSide, since it always sits up to the side first.
void VictimInteractionsContainer::DelayRise(bool sitFromSide) {
    if (!victim) return;
    const float wait = victim->BeforeRiseDelay();
    switch (victim->GetState()) {
    case State::SLEEPING:
        Announce(Longest(Slot::StopSleep) + wait);
        victim->RestartDelay(wait, [this] { SitUp(true); });
        break;
    case State::SITTING:
        Announce(Longest(sitFromSide ? Slot::RiseSide : Slot::Rise) + wait);
        victim->RestartDelay(wait, [this, sitFromSide] { sitFromSide ? GetUpSide() : GetUpFront(); });
        break;
    // In the other states the wait starts over with the action set before, as a null action keeps
    // it.
    default: victim->RestartDelay(wait, nullptr); break;
    }
}

void VictimInteractionsContainer::GetUpFront() {
    victim->Request(
        {"Stand"},
        [this] {
            QueueWalking();
            // The victim counts as standing from the start of the rise, not from its end, so a sit
            // event during the movement begins a full sit-down.
            victim->SetState(State::DEFAULT);
            victim->SetPostAnimation([this] { victim->ResumeLuring(); });
            victim->Play(victim->Animator(Slot::Rise), -1, false);
            victim->SetTouchArea(Area::STAND);
        },
        true);
}

void VictimInteractionsContainer::GetUpSide() {
    victim->Request(
        {"StandProfileLeft"},
        [this] {
            // Announced again with the length of the loaded animation, as DelayRise may have had
            // only the default to go by, and a rise coming from SitUp has announced just the
            // sitting up.
            Announce(Longest(Slot::RiseSide));
            QueueWalking();
            victim->SetState(State::DEFAULT);
            victim->SetPostAnimation([this] { victim->ResumeLuring(); });
            victim->Play(victim->Animator(Slot::RiseSide), -1, false);
            victim->SetTouchArea(Area::STAND);
        },
        true);
}

} // namespace Wispen
