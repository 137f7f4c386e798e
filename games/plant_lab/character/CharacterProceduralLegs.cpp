// The plant's stepping legs.
#include "games/plant_lab/character/CharacterProceduralLegs.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

void CharacterProceduralLegs::OnAfterInstantiate(const engine::CloneMap& map) {
    CharacterLegs::OnAfterInstantiate(map);
    for (auto& leg : legs) map.Remap(leg);
}

} // namespace Gruvio
