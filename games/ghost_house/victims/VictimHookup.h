// Joins the victims to the house's objects: each spawned victim gets its side of the objects'
// interactions (VictimInteractionsContainer, played through VictimInteractionAdapter on its own
// VictimContainer), the attic's climbing figure gets the victim's running-away animation, and a
// victim fleeing for good through a door starts the run-out figure there.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/house/VictimInteractions.h"

namespace Wispen {

class VictimContainer;

class GAMES_GHOST_HOUSE_API VictimInteractionAdapter : public engine::Component, public InteractingVictim {
public:
    VictimContainer* victim = nullptr;

    AnimateQueued* Animator(Slot slot) override;
    void Request(const std::vector<std::string>& names, std::function<void()> then, bool accumulate) override;
    bool HasAsset(const std::string& name) const override;
    void QueueLoad(const std::vector<std::string>& names) override;
    void SetPostAnimation(std::function<void()> post) override;
    bool HasPostAnimation() const override;
    void Play(AnimateQueued* animator, float seconds, bool lightOffForTime) override;
    void ResumeLuring() override;
    void TreatAsLure(InteractiveObjectContainer* object) override;
    State GetState() const override;
    void SetState(State state) override;
    bool IsWalking() const override;
    void StopWalking() override;
    bool IsNervous() const override;
    void StopSweat() override;
    void SetTouchArea(Area area) override;
    void LightLayerBehind(bool behind) override;
    void SetLightTriggerActive(bool active) override;
    void Lift(float dy) override;
    void ForceDepth(float z) override;
    void RestartDelay(float seconds, std::function<void()> action) override;
    void PlaySitSound(bool bed, float delay) override;
    std::string Room() const override;
    bool LowMemory() const override;
    float RockingHorseOffset() const override;
    float BeforeRiseDelay() const override;

private:
    std::shared_ptr<AnimateQueued> Shared(const AnimateQueued* animator) const;
    std::shared_ptr<AnimateQueued>* SlotField(Slot slot) const;
    engine::Routine SoundAfter(float seconds, bool bed);
};

// In the base scene: hooks each spawned victim up and fills the victims' slots for the figures.
class GAMES_GHOST_HOUSE_API HouseVictimHookup : public Container {
public:
    // Gives a victim object its side of the objects (nothing for another object, nor twice).
    static void HookUp(engine::GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Wispen
