// Registration of the creature's physics bodies.
#include "games/elements_lab/creature/RegisterBodies.h"

#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

// Enters the ring, gas, ice and mesh body types in the engine's type registry with one call, which
// has to come before content that names these types is built.
void RegisterBodies() {
    engine::TypeRegistry::Register<B2DBlob>();
    engine::TypeRegistry::Register<B2DGasBlob>();
    engine::TypeRegistry::Register<B2DIceBlob>();
    engine::TypeRegistry::Register<B2DMeshBlob>();
}

} // namespace Zintra
