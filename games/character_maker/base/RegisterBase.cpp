// Registration of the character maker's base floor types.
#include "games/character_maker/base/RegisterBase.h"

#include "games/character_maker/base/Game.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Dolbo {

void RegisterBase() { engine::TypeRegistry::Register<Game>(); }

} // namespace Dolbo
