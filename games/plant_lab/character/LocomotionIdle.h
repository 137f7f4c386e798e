// LocomotionIdle: the controller of a plant nobody moves: it never controls the plant.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLocomotionController.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API LocomotionIdle : public CharacterLocomotionController {
public:
    void Tick() override {}
    void Setup() override {}
    void Destroy() override {}
    bool IsControllingPlant() override { return false; }
};

} // namespace Gruvio
