// The body parts' base: nothing but the plant it is bound to.
#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

void CharacterSubcomponent::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(character); }

void CharacterSubcomponent::OnDestroy() { character = nullptr; }

} // namespace Gruvio
