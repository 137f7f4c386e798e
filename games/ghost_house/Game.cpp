// The ghost house's front door: what the game registers, in the order it does so.
#include "games/ghost_house/Game.h"

#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/scenes/GameScenes.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/TypeOf.h"

void RegisterGamesGhostHouse() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The configuration assets of the game's scope: the mesh animations, the ghost's animation
    // sets and lists, and the victims' metadata.
    using engine::TypeRegistry;
    TypeRegistry::Register<Wispen::MeshAnimationAssetObject>("Wispen.MeshAnimationAsset");
    TypeRegistry::Register<Wispen::GhostAnimations>("Wispen.GhostAnimations");
    TypeRegistry::Register<Wispen::AnimationListObject>("Wispen.AnimationListObject");
    TypeRegistry::Register<Wispen::AnimationReferenceObject>("Wispen.AnimationReferenceObject");
    TypeRegistry::Register<Wispen::VictimMetaData>("Wispen.VictimMetaData");

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("ghost house");

    // The scenes ("Main", "Intro", "Start", "Base" and the rooms), so that the shell opens "Main" by
    // name, and the callbacks the scenes hand the floors below them.
    Wispen::RegisterGhostHouseScenes();
}
