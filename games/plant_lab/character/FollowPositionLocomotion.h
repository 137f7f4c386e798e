// FollowPositionLocomotion: walks the plant to a position it is given (SetTarget).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLocomotionController.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API FollowPositionLocomotion : public CharacterLocomotionController {
public:
    void SetTarget(const engine::Vector3& position);
    void Tick() override;
    void Setup() override;
    void Destroy() override;
    bool IsControllingPlant() override;
};

} // namespace Gruvio
