// LabStateSoundController: a plant's body sounds (landing, pick-up, throw, jump, impact), each after
// a short delay with its grunt or shout. Made by the plant's Setup and ticked by it.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API LabStateSoundController {
public:
    static constexpr float MIN_FORCE_FOR_HARD_IMPACT = 20.0f;

    explicit LabStateSoundController(engine::Ref<CharacterPlant> plant);
    virtual ~LabStateSoundController() = default;

    void Landed(float impactMagnitude, bool hurtLanding, bool isWet);
    void PickedUp();
    void Thrown();
    void Jumped();
    void Impacted(float impactMagnitude, bool hurt);
    void Tick();
    void Disable();
    void Enable();

protected:
    engine::Ref<CharacterPlant> _plant;
};

} // namespace Gruvio
