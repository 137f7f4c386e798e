// The paths floor's type registrations.
#include "games/sushi/paths/RegisterPaths.h"

#include "games/sushi/paths/MeshAlongPath.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/paths/SplineExtensions.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Maroki {

// Registers the path types with the engine's type registry, one call per type. PlaygroundSpline
// comes before the walks that refer to it, and CharacterPath and CharacterPosition come before
// PathManager, which holds references to both. The function keeps no state of its own.
void RegisterPaths() {
    engine::TypeRegistry::Register<PlaygroundSpline>();
    engine::TypeRegistry::Register<SplineExtensionDirectionVector>();
    engine::TypeRegistry::Register<SplineExtensionTriggerArea>();
    engine::TypeRegistry::Register<SplineExtensionEventArea>();
    engine::TypeRegistry::Register<SplineExtensionValueCurve>();
    engine::TypeRegistry::Register<MeshFollowPath>();
    engine::TypeRegistry::Register<PopulateOverPath>();
    engine::TypeRegistry::Register<CharacterPath>();
    engine::TypeRegistry::Register<CharacterPosition>();
    engine::TypeRegistry::Register<PathManager>();
}

} // namespace Maroki
