// The ghost house: what the game registers, in the order it is registered.
#include "games/ghost_house/Game.h"

#include "games/ghost_house/core/GameScenes.h"
#include "games/ghost_house/core/VictimRoster.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/TypeOf.h"

#include <utility>

void RegisterGamesGhostHouse() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    using namespace Wispen;
    // The scenes, so that the app can open "Main" by name.
    RegisterGhostHouseScenes();
    // The types of the game's assets.
    engine::TypeRegistry::Register<VictimMetaData>("Wispen.VictimMetaData");
    engine::TypeRegistry::Register<GhostAnimations>("Wispen.GhostAnimations");
    engine::TypeRegistry::Register<AnimationListObject>("Wispen.AnimationListObject");
    engine::TypeRegistry::Register<AnimationReferenceObject>("Wispen.AnimationReferenceObject");
    engine::TypeRegistry::Register<MeshAnimationAssetObject>("Wispen.MeshAnimationAsset");
}
