// The legs' companions by name.
#include "games/plant_lab/character/RegisterLegsParts.h"

#include "games/plant_lab/character/BopAnimation.h"
#include "games/plant_lab/character/CharacterEmptyLegs.h"
#include "games/plant_lab/character/CharacterMoss.h"
#include "games/plant_lab/character/MossEyes.h"
#include "games/plant_lab/character/OnCollisionPlayAnimation.h"
#include "games/plant_lab/character/SetRenderQueue.h"

#include "engine/core/PlacedComponents.h"
#include "engine/core/TypeOf.h"

namespace Gruvio {

// Registers six component types by name with the engine's type registry, then declares for each,
// under the given game's name, how it comes to be placed: one by code, the other five with a note
// of the scene content that will carry them later. Both lists run over the same six types, so a
// new companion needs a line in each.
void RegisterLegsParts(std::string_view game) {
    engine::TypeRegistry::Register<CharacterEmptyLegs>();
    engine::TypeRegistry::Register<CharacterMoss>();
    engine::TypeRegistry::Register<MossEyes>();
    engine::TypeRegistry::Register<BopAnimation>();
    engine::TypeRegistry::Register<OnCollisionPlayAnimation>();
    engine::TypeRegistry::Register<SetRenderQueue>();
    using engine::PlacedComponents;
    // The empty leg set is the one type here placed by code, so it names no scene content to wait
    // for.
    PlacedComponents::Own<CharacterEmptyLegs>(game, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<CharacterMoss>(game, PlacedComponents::Later("the moss plant in the scenes of the stations"));
    PlacedComponents::Own<MossEyes>(game, PlacedComponents::Later("the moss plant in the scenes of the stations"));
    PlacedComponents::Own<BopAnimation>(game, PlacedComponents::Later("the lab's toys"));
    PlacedComponents::Own<OnCollisionPlayAnimation>(game, PlacedComponents::Later("the cross-breed station's seed"));
    PlacedComponents::Own<SetRenderQueue>(game, PlacedComponents::Later("the stations' see-through parts"));
}

} // namespace Gruvio
