// CharacterLeg: one procedural leg (hip, knee, foot) of the plant; a part set up by its leg set and
// by the end of the plant's Setup.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/core/Math.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterLeg : public CharacterSubcomponent {
public:
    // The foot's world position.
    virtual engine::Vector3 FootPosition() const;
};

} // namespace Gruvio
