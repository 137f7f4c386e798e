// CharacterBody: the plant's body motion (bob, breathe, lean, sway, touch wobble, landing, flight,
// swim, pushes): a part in the plant's execution order.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/core/Math.h"

#include <limits>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterBody : public CharacterSubcomponent {
public:
    // The body's lowest height (moss sets it).
    float minBodyY = -std::numeric_limits<float>::infinity();

    void SetScaleModifier(const engine::Vector3& scale);
    void ApplyPushForce(const engine::Vector3& force);
};

} // namespace Gruvio
