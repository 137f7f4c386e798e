// The inventions workshop's front door: what the game registers, in the order it does so.
#include "games/inventions/Game.h"

#include "games/inventions/controls/HUDControlTemplates.h"
#include "games/inventions/kit/Visibility.h"
#include "games/inventions/scenes/BuildingObjects.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/MenuScene.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

void RegisterGamesInventions() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("inventions");
    // The messages the toolkit's components answer ("ShowHUD" and "HideHUD" on a visibility group).
    Tinkra::Scripts::GUI::VisibilityHandler::RegisterMessages();
    // The voxel world's components, found by name in the scenes, and its shader.
    Tinkra::Scripts::Voxels::RegisterVoxels();
    // The touch routing and the on-screen controls: their types, messages and templates' builder.
    Tinkra::Scripts::HUDModules::RegisterControls();
    // The scenes (the intro, "MenuScene" and "MainScene"), so that the shell opens the intro by
    // the content description's main scene.
    Tinkra::RegisterInventionsScenes();
    // The building-object templates ("BuildingObjects/Block").
    Tinkra::Scripts::RegisterBuildingObjectTemplates();
    // The menu scene's camera flight, level grid and buttons, and the messages they answer.
    Tinkra::Scripts::GUI::MenuScene::RegisterMenuScene();
}
