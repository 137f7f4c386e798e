// The sprite kit's registrations (RegisterSpriteKit.h).
#include "games/animal_doctor/kit/RegisterSpriteKit.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/SpriteTint.h"

#include "engine/core/TypeOf.h"

namespace Pawlo {

// Registers the tint shader and the AtlasAssetData type once per process; the flag is set before
// the work, so later calls return at once.
void RegisterSpriteKit() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterSpriteTintShader();
    engine::TypeRegistry::Register<AtlasAssetData>("Pawlo.Systems.AtlasAssetData");
}

} // namespace Pawlo
