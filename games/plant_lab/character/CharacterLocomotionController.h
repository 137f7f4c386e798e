// CharacterLocomotionController: the base of what decides where a plant goes (idle, stationary,
// follow a position, a cut-scene, touch, the lab's tap-to-walk). The plant sets it up with itself
// (SetLocomotion), ticks it, takes its order while it controls the plant, and lets it raise the
// jump and flight wishes after its parts have ticked.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Gruvio {

class STTouch;

// The controller's wish for this frame.
class GAMES_PLANT_LAB_API LocomotionOrder {
public:
    engine::Vector3 position{0.0f};
    // Plant-local facing while moving.
    engine::Vector3 localMovementDirection{0.0f, 0.0f, 1.0f};
};

// Held by the plant (shared): a controller may hand the plant to its successor from inside its own
// tick, and keeps itself alive to the end of that tick.
class GAMES_PLANT_LAB_API CharacterLocomotionController
    : public std::enable_shared_from_this<CharacterLocomotionController> {
public:
    // A flight starts once its wish has held for longer than this.
    static constexpr float kFlyingWishTime = 0.02f;

    virtual ~CharacterLocomotionController() = default;

    // Stores the plant, makes a fresh order, then Setup().
    void LocomotionSetup(const engine::Ref<CharacterPlant>& plant);
    void LocomotionTick() { Tick(); }
    void LocomotionFixedTick() { FixedTick(); }
    void LocomotionDestroy() { Destroy(); }
    const std::shared_ptr<LocomotionOrder>& GetOrder() const { return _locomotionOrder; }
    // The flying trigger of every controller that can fly: the wish held for more than
    // kFlyingWishTime starts a flight (shouldStart), which cannot start again until the wish has
    // dropped once (the plant sets flyingUsed at take-off); toTarget follows the order meanwhile.
    void UpdateFlyingState(CharacterPlant::FlyingState& flyingState, bool shouldFly, const engine::Vector3& plantPos);
    // The order's position lies more than 0.5 above the plant.
    bool ShouldFlyBasedOnOrder(const engine::Vector3& plantPos) const;

    virtual void Tick() = 0;
    virtual void FixedTick() {}
    virtual void Setup() = 0;
    virtual void Destroy() = 0;
    virtual bool IsControllingPlant() = 0;
    virtual void UpdateShouldStartJump(CharacterPlant::JumpState& jumpState) {}
    virtual void UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) {}
    virtual void ReceiveTouch(const std::shared_ptr<STTouch>& touch) {}
    virtual bool IgnoreCollisions() { return false; }
    // A touch locomotion holding a touch answers true.
    virtual bool HoldsTouch() const { return false; }

    engine::Ref<CharacterPlant> plant;

protected:
    std::shared_ptr<LocomotionOrder> _locomotionOrder;
};

} // namespace Gruvio
