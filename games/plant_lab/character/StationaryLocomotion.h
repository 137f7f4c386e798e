// StationaryLocomotion: always in control, heading for its order, which stays where it was put
// (at the origin, facing forward, until someone moves it).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLocomotionController.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API StationaryLocomotion : public CharacterLocomotionController {
public:
    void Tick() override {}
    void Setup() override {}
    void Destroy() override {}
    bool IsControllingPlant() override { return true; }
};

} // namespace Gruvio
