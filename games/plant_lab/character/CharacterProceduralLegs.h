// CharacterProceduralLegs: the plant's stepping legs (a leg set over its CharacterLeg parts).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLegs.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterProceduralLegs : public CharacterLegs {
public:
    std::vector<engine::Ref<CharacterLeg>> legs;

    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace Gruvio
