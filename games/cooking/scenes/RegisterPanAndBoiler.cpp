// The pan's and the pot's types by name (see Placements.h).
#include "games/cooking/scenes/Placements.h"

#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/stations/PanButter.h"

#include "engine/core/TypeOf.h"

namespace Brasko {

// Enters the pan's and the pot's component types in the engine's type registry, each under a fixed
// "Brasko." name. The whole list runs inside the initialiser of a function-local static, so the
// first call does the work and later calls pass straight through.
void RegisterPanAndBoilerTypes() {
    // The lambda returns true just to give the static a value; a type added here must go before
    // that return.
    static const bool once = [] {
        engine::TypeRegistry::Register<FryingPanController>("Brasko.FryingPanController");
        engine::TypeRegistry::Register<FryingFood>("Brasko.FryingFood");
        engine::TypeRegistry::Register<PanBubbles>("Brasko.PanBubbles");
        engine::TypeRegistry::Register<ButterColor>("Brasko.ButterColor");
        engine::TypeRegistry::Register<Butter>("Brasko.Butter");
        engine::TypeRegistry::Register<AnimateButterColor>("Brasko.AnimateButterColor");
        engine::TypeRegistry::Register<AnimateHeat>("Brasko.AnimateHeat");
        engine::TypeRegistry::Register<CookingPanBlender>("Brasko.CookingPanBlender");
        // The string follows the class's own spelling; another spelling would be another key in
        // the registry.
        engine::TypeRegistry::Register<FryinPanSoundFX>("Brasko.FryinPanSoundFX");
        engine::TypeRegistry::Register<BoilerController>("Brasko.BoilerController");
        engine::TypeRegistry::Register<BoilWater>("Brasko.BoilWater");
        engine::TypeRegistry::Register<BoilingFood>("Brasko.BoilingFood");
        engine::TypeRegistry::Register<BoilingBubbleGroup>("Brasko.BoilingBubbleGroup");
        engine::TypeRegistry::Register<AnimateHeatBoiler>("Brasko.AnimateHeatBoiler");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
