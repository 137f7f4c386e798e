// One procedural leg.
#include "games/plant_lab/character/CharacterLeg.h"

#include "engine/core/Transform.h"

namespace Gruvio {

engine::Vector3 CharacterLeg::FootPosition() const { return transform()->position(); }

} // namespace Gruvio
