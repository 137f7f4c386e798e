// The bed: follows its two lures (the bed lamps and the ceiling light) and the victim's arrival.
#include "games/ghost_house/house/Bed.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/VictimRoster.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Wispen {

namespace {
// The same name starts and stops the routine. CheckStates relies on that to restart the wait
// instead of letting two run side by side.
constexpr const char* kDelayedLure = "DelayedLure";

// A null transform and a transform without a LureContainer end alike: an error is logged and null
// comes back. The bed keeps working with whichever lure it did find, so each use of the two refs
// tests for null first.
engine::Ref<LureContainer> LureOn(engine::Transform* t, const char* what) {
    engine::Ref<LureContainer> lure = t ? t->gameObject()->GetComponent<LureContainer>() : nullptr;
    if (!lure) engine::Debug::LogError(std::string("The bed's ") + what + " carry no lure");
    return lure;
}
} // namespace

void BedContainer::OnEnable() {
    myTransform = transform().get();
    if (!interactSpots || interactSpots->empty())
        engine::Debug::LogError(gameObject()->name() + " is missing it's interact spot");
    sitFromSide = true;
    victimInteractingOnMe = InteractType::NONE;
    m_BedLamps = LureOn(bedLampsTransform, "lamps");
    m_CeilingLight = LureOn(ceilingLightTransform, "ceiling light");
    // Both lures report to the same CheckStates, which reads the lamps afresh, so it need not be
    // told which lure changed.
    for (const engine::Ref<LureContainer>& lure : {m_BedLamps, m_CeilingLight})
        if (lure) lure->CombinedLureDelegate = [this] { CheckStates(); };
    AddListener<engine::Vector2>(Events::Reached, [this](engine::Vector2 at) {
        if (IsFinalSpot(at)) DoInteract();
    });
    for (const char* e : {Events::VisibleBigBoo, Events::HiddenBigBoo, Events::WakeUp})
        AddListener<>(e, [this] { Reset(); });
    AddListener<float>(Events::VictimSwitchingState, [this](float d) { PauseABit(d); });
    UpdateInteractSpots();
}

void BedContainer::OnDisable() {
    RemoveAllListeners();
    StopAllCoroutines();
    // The lures may outlive the bed (the scene tears down in any order).
    for (const engine::Ref<LureContainer>& lure : {m_BedLamps, m_CeilingLight})
        if (lure) lure->CombinedLureDelegate = nullptr;
}

bool BedContainer::IsTurnedOn() const { return m_BedLamps && m_BedLamps->IsTurnedOn(); }

void BedContainer::StartOn() {
    ApplyVictimSpot();
    for (const engine::Ref<LureContainer>& lure : {m_BedLamps, m_CeilingLight})
        if (lure) lure->StartOn();
}

// Swaps only the last spot for the old man's and leaves the others as they are. The empty test
// matters because back() on an empty list is undefined.
void BedContainer::ApplyVictimSpot() {
    if (VictimMetaData::currentVictim == "oldman" && oldManInteractSpot && currentInteractSpots &&
        !currentInteractSpots->empty())
        currentInteractSpots->back() = oldManInteractSpot;
}

// The lamps decide first. While they are on, a victim already on the bed is handled at once by
// DoInteract; with nobody there, the lure wait starts over, so a ceiling light toggled during the
// wait also begins nervousDelay again. With the lamps off, the ceiling light is not consulted.
void BedContainer::CheckStates() {
    if (!m_BedLamps) return;
    if (m_BedLamps->IsTurnedOn()) {
        if (victimInteractingOnMe != InteractType::NONE) {
            DoInteract();
        } else {
            StopCoroutine(kDelayedLure);
            StartCoroutine(kDelayedLure, DelayedLure());
        }
        return;
    }
    Messenger::Broadcast<StoreTransforms::Array>(Events::StopLure, currentInteractSpots);
    Messenger::Broadcast<bool>(Events::Rise, true);
    victimInteractingOnMe = InteractType::NONE;
}

engine::Routine BedContainer::DelayedLure() {
    co_await engine::WaitForSeconds(nervousDelay);
    // The refresh comes before ApplyVictimSpot so that the old man's spot is the last one written
    // before Lure is sent.
    UpdateInteractSpots();
    ApplyVictimSpot();
    Messenger::Broadcast<InteractiveObjectContainer*>(Events::Lure, this);
}

// Picks the pose from the two lights and the previous pose. For example, a victim arriving with
// both lights on goes from NONE to SLEEP; ceiling light off then gives SitUp and SIT; a victim
// arriving with only the lamps on reaches Sit().
void BedContainer::DoInteract() {
    if (!m_BedLamps || !m_BedLamps->IsTurnedOn()) return;
    if (m_CeilingLight && m_CeilingLight->IsTurnedOn()) {
        Messenger::Broadcast(Events::StartSleepInteract);
        victimInteractingOnMe = InteractType::SLEEP;
    } else if (victimInteractingOnMe == InteractType::SLEEP) {
        Messenger::Broadcast(Events::SitUp);
        victimInteractingOnMe = InteractType::SIT;
    } else {
        Sit();
    }
}

// Forgets the victim and ends the lure without sending Rise, unlike the lamps-off path in
// CheckStates. The lights keep their state.
void BedContainer::Reset() {
    Messenger::Broadcast<StoreTransforms::Array>(Events::StopLure, currentInteractSpots);
    victimInteractingOnMe = InteractType::NONE;
}

void BedContainer::PauseABit(float seconds) {
    for (const engine::Ref<LureContainer>& lure : {m_BedLamps, m_CeilingLight})
        if (lure) lure->DisableTouchEntirelyForAwhile(seconds);
}

} // namespace Wispen
