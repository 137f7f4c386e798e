// The frog's and the iguana's treatment types (RegisterFrogIguana.h).
#include "games/animal_doctor/treatments/RegisterFrogIguana.h"

#include "games/animal_doctor/treatments/Heal_Grodilainen.h"
#include "games/animal_doctor/treatments/Heal_Leguan.h"

#include "engine/core/TypeOf.h"

namespace Pawlo {

// Ties the treatment classes of both animals to their text names in the type registry; a static
// flag set on the first call makes later calls return at once.
void RegisterFrogAndIguana() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The text is independent of the class name: renaming a class must leave it alone, or data
    // holding the old name no longer matches.
    engine::TypeRegistry::Register<Heal_Grodilainen>("Pawlo.Minigames.Heal_Grodilainen");
    engine::TypeRegistry::Register<CreamTube>("Pawlo.Minigames.CreamTube");
    engine::TypeRegistry::Register<FrogCream>("Pawlo.Minigames.FrogCream");
    engine::TypeRegistry::Register<FrogSpot>("Pawlo.Minigames.FrogSpot");
    engine::TypeRegistry::Register<Heal_Leguan>("Pawlo.Minigames.Heal_Leguan");
    engine::TypeRegistry::Register<LeguanFly>("Pawlo.Minigames.LeguanFly");
    engine::TypeRegistry::Register<FoodFly>("Pawlo.Minigames.FoodFly");
}

} // namespace Pawlo
