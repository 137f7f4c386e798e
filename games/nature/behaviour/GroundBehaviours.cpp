// The ground animals' behaviour types by name.
#include "games/nature/behaviour/GroundBehaviours.h"

#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/behaviour/WolfBehaviour.h"

#include "engine/core/TypeOf.h"

namespace Feldra::Runtime::Nature {

// Enters the three ground animal behaviour types in the engine's type registry, so code that looks
// them up there needs this call to have run first.
void RegisterGroundBehaviours() {
    using engine::TypeRegistry;
    TypeRegistry::Register<TerrestrialBehaviour>();
    TypeRegistry::Register<WolfBehaviour>();
    TypeRegistry::Register<BeaverBehaviour>();
}

} // namespace Feldra::Runtime::Nature
