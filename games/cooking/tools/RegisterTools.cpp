// Registers the kitchen's tool types under their scene names.
#include "games/cooking/tools/RegisterTools.h"

#include "games/cooking/tools/Knife.h"
#include "games/cooking/tools/ToolLoader.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Brasko {

// Ties the tool components to the fixed strings that scenes know them by; calls after the first
// register nothing more.
void RegisterTools() {
    // C++ runs a local static's initializer once, even with concurrent callers, so the lambda
    // returns a dummy value just to carry the registrations.
    static const bool once = [] {
        engine::TypeRegistry::Register<NinjaSwordController>("Brasko.NinjaSwordController");
        engine::TypeRegistry::Register<CuttingBoardController>("Brasko.CuttingBoardController");
        engine::TypeRegistry::Register<SliceSplashEffect>("Brasko.SliceSplashEffect");
        // KeepPreviousSceneTransition has no entry here; ToolLoader builds it in code through
        // Create.
        engine::TypeRegistry::Register<ToolLoader>("Brasko.ToolLoader");
        engine::TypeRegistry::Register<ToolFoodSpawner>("Brasko.ToolFoodSpawner");
        engine::TypeRegistry::Register<SelectedFoodSpawner>("Brasko.SelectedFoodSpawner");
        engine::TypeRegistry::Register<SafeSpotMarker>("Brasko.SafeSpotMarker");
        return true;
    }();
    (void)once;
}

} // namespace Brasko
