// The cooking kitchen's front door: what the game registers, in the order it does so.
#include "games/cooking/Game.h"

#include "games/cooking/food/RegisterFoodModel.h"
#include "games/cooking/kit/RegisterCookingKit.h"
#include "games/cooking/kit/RegisterSceneKit.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/ShellBridge.h"
#include "games/cooking/tools/RegisterTools.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "hosting/project/GameContentInfos.h"

#include "engine/core/QualitySettings.h"

namespace {

// While the kitchen is open its characters are skinned with four bones a vertex.
void InstallContentHooks() {
    Brasko::ContentInfo::willActivate = [] {
        Brasko::ShellBridge::_PreviousSkinWeight = engine::QualitySettings::skinWeights();
        engine::QualitySettings::SetSkinWeights(engine::SkinWeights::FourBones);
    };
    Brasko::ContentInfo::didDeactivate = [] {
        engine::QualitySettings::SetSkinWeights(Brasko::ShellBridge::_PreviousSkinWeight);
    };
}

} // namespace

void RegisterGamesCooking() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Entering and leaving through the shell's content description.
    InstallContentHooks();
    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("cooking");

    // The toolkit: touch priorities and records, collider buttons, the sound player, the limits.
    Brasko::RegisterCookingKitTypes();
    // The physics facade: the kitchen's names, layers and filter rule over the shared 2-D physics.
    Brasko::RegisterPhysics();
    // The food model: blueprints and taste tables, by the type names their content files give.
    Brasko::RegisterFoodModel();
    // The knife, the cutting board and the slice splash.
    Brasko::RegisterTools();
    // The scene toolkit (fades, cameras, anchors, music, sound banks) and the scenes: intro,
    // character select, loading, the kitchen and its tool scenes.
    Brasko::RegisterSceneKitTypes();
    Brasko::RegisterCookingScenes();
}
