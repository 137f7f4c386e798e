// CharacterLegs: the base of the plant's leg sets (procedural legs, empty legs, moss): a part in
// the execution order with the leg-set operations the plant calls.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterLegs : public CharacterSubcomponent {
public:
    // Leg length scale read by the plant.
    float legLengthMultiplier = 1.0f;

    // False: the plant moves itself by its velocity.
    virtual bool WantsToUpdatePosition() { return false; }
    virtual void OnScaleChange() {}
    virtual void FixAnimatedLegLength(float animationWeight) {}
    virtual bool IsDoingFootstep() { return false; }
    virtual void ForceStep() {}
};

} // namespace Gruvio
