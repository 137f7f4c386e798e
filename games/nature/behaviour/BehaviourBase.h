// The protocol of the objects that fill an animal's outer states (AnimalBehaviour keeps one per
// state and calls the current one each frame; one being left may keep ending beside the next).
// The base waits for a wake-up clip before it acts: Start runs AwakenStart unless waitForWakeUp,
// Update runs SleepUpdate while it waits (which ends the wait once the wake-up clip is over) and
// AwakenUpdate after. End and EndUpdate answer true: ended at once.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Feldra::Runtime::Nature {

class AnimalBehaviour;
class AnimalGameObject;
class Movement;

class GAMES_NATURE_API BehaviourBase {
public:
    // Takes the context's steering, transform and animal object (the context owns the object).
    explicit BehaviourBase(AnimalBehaviour* context);
    BehaviourBase(const BehaviourBase&) = delete;
    BehaviourBase& operator=(const BehaviourBase&) = delete;
    virtual ~BehaviourBase() = default;

    virtual void Start();
    virtual void Update();
    virtual void LateUpdate() {}
    // True when the behaviour has finished at once; false keeps it ending (EndUpdate each frame).
    virtual bool End() { return true; }
    // True once it has finished.
    virtual bool EndUpdate() { return true; }
    virtual void AwakenUpdate() {}
    virtual void AwakenStart() {}
    virtual void SleepUpdate();
    // Drops the links to the animal; the behaviour does nothing after it.
    virtual void Destroy();

    void WaitForWakeUp() { waitForWakeUp = true; }

    AnimalBehaviour* context = nullptr;
    engine::Ref<Movement> movement;
    engine::Ref<engine::Transform> trans;
    engine::Ref<AnimalGameObject> animalGameObject;
    bool waitForWakeUp = false;
    bool CanThink = false;

protected:
    // Stopping: MaxSpeed = walkSpeed, target = the animal's own position.
    void Stop();
    // Running to a point: MaxSpeed = runSpeed, target p.
    void RunTo(engine::Vector3 p);
    // False once Destroy ran or the animal's steering is gone.
    bool Alive() const;
};

} // namespace Feldra::Runtime::Nature
