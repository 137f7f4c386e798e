// What an animal's look, record, registry and food ask of the animal's behaviour and steering,
// which sit a floor higher (behaviour/): AnimalBehaviour implements it, and the floor below finds
// it among the animal object's components (engine::Ref<AnimalMind> turns null once the component
// is gone, so a food's eater or a registry's loop never follows a removed animal).
#pragma once

#include "engine/core/Math.h"

namespace Feldra::Runtime::Nature {

class AnimalMind {
public:
    virtual ~AnimalMind() = default;

    // Swimming time the behaviour keeps; drives the swimming tint.
    virtual float TimeSwiming() const = 0;
    // In SLEEP and asleep (not walking to its spot or waking).
    virtual bool IsSleeping() const = 0;
    // A ground animal whose eating behaviour plays an eating clip; false for the others.
    virtual bool Eating() const = 0;
    // The clip component of the overview model (toLOD) or of the close-up one becomes the active one.
    virtual void SwitchAnimationComponent(bool toLOD) = 0;
    virtual void GoDie() = 0;
    virtual void EmigrateTo(engine::Vector2 pos, float emigrationRadius) = 0;
    virtual void OnFleeFrom(engine::Vector3 position, float radius) = 0;
    // The steering's position (the animal's position as of its last step).
    virtual engine::Vector3 MovementPosition() const = 0;
    // The sleeping sound has just played at the animal (the snore of its ambient step).
    virtual void OnSnored() {}
};

} // namespace Feldra::Runtime::Nature
