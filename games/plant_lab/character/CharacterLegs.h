// CharacterLegs: the base of a plant's leg set (procedural legs, empty legs, moss), the subcomponent
// the plant holds as `legs`, and what the plant asks of one.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterLegs : public CharacterSubcomponent {
public:
    // The representative leg length (the shortest leg's).
    float legLength = 0.0f;
    // Read by the plant: its legLengthModifier is clamp((multiplier - 1) / 3, 0, 1).
    float legLengthMultiplier = 1.0f;

    // True when the set moves the plant itself (the moss); else the plant moves by its velocity.
    virtual bool WantsToUpdatePosition() { return false; }
    virtual void OnScaleChange() {}
    virtual void FixAnimatedLegLength(float animationWeight) { (void)animationWeight; }
    virtual bool IsDoingFootstep() { return false; }
    virtual void ForceStep() {}
};

} // namespace Gruvio
