// The clips' events.
#include "games/plant_lab/character/CharacterEventReceiver.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

void CharacterEventReceiver::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(character); }

} // namespace Gruvio
