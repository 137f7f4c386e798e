// Registration of the nature game's base floor types.
#include "games/nature/base/RegisterBase.h"

#include "games/nature/base/SimplyTween.h"

#include "games/kit/sound/RegisterZuduze.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Feldra {

void RegisterBase() {
    engine::TypeRegistry::Register<SimplyTween>();
    GamesKit::Zuduze::RegisterZuduzeTypes("Feldra.External.Zuduze");
}

} // namespace Feldra
