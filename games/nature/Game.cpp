// The nature sandbox's front door: what the game registers, in the order it does so.
#include "games/nature/Game.h"

#include "games/nature/base/RegisterBase.h"
#include "games/nature/gui/GuiTypes.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/tools/NatureTools.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/PlainSky.h"
#include "games/nature/world/WorldMaterials.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

void RegisterGamesNature() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    Feldra::RegisterBase();
    // The world's ground, water and tree shaders, so that the loader's warm-up finds them.
    Feldra::Runtime::Nature::RegisterWorldShaders();
    // The sky's shaders: the moon's cut-off and the stand-in sky's blend of two sky textures.
    Feldra::Moon::RegisterShader();
    Feldra::PlainSky::RegisterShader();
    // The tool controller, the tools and the plain lens, found by name in the scenes.
    Feldra::Runtime::Nature::RegisterNatureTools();
    // The interface's controller, buttons, bars, views and home screen, found by name in the scenes.
    Feldra::Runtime::Gui::RegisterGuiTypes();
    // The engine's own analytics go off before the app's first scene (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("nature");
    // The scenes: the loader the shell opens by the content description's main scene, and "Main".
    Feldra::RegisterNatureScenes();
}
