// The order in which the program is assembled: each library's front door, one a line, bottom layer
// first (the order of LAYERS in tools/ci/check_includes.py, and of the engine's libraries in
// engine/CMakeLists.txt). Configuring checks this list against the libraries the executable is
// built from (pipkin_check_front_doors in cmake/PipkinModule.cmake).
#include "app/main/RegisterLibraries.h"

#include "accounts/RegisterAccounts.h"
#include "app/RegisterApp.h"
#include "engine/anim/RegisterEngineAnim.h"
#include "engine/audio/RegisterEngineAudio.h"
#include "engine/core/RegisterEngineCore.h"
#include "engine/input/RegisterEngineInput.h"
#include "engine/io/RegisterEngineIo.h"
#include "engine/net/RegisterEngineNet.h"
#include "engine/physics/RegisterEnginePhysics.h"
#include "engine/render/RegisterEngineRender.h"
#include "engine/text/RegisterEngineText.h"
#include "engine/ui/RegisterEngineUi.h"
#include "engine/video/RegisterEngineVideo.h"
#include "framework/core/RegisterFrameworkCore.h"
#include "framework/presentation/RegisterFrameworkPresentation.h"
#include "games/animal_doctor/Game.h"
#include "games/character_maker/Game.h"
#include "games/cooking/Game.h"
#include "games/elements_lab/Game.h"
#include "games/ghost_house/Game.h"
#include "games/inventions/Game.h"
#include "games/kit/behaviour/RegisterGamesKitBehaviour.h"
#include "games/kit/physics2d/RegisterGamesKitPhysics2d.h"
#include "games/kit/scene/RegisterGamesKitScene.h"
#include "games/kit/screen/RegisterGamesKitScreen.h"
#include "games/kit/sound/RegisterGamesKitSound.h"
#include "games/kit/sprite_ui/RegisterGamesKitSpriteUi.h"
#include "games/kit/touch/RegisterGamesKitTouch.h"
#include "games/kit/tween/RegisterGamesKitTween.h"
#include "games/nature/Game.h"
#include "games/plant_lab/Game.h"
#include "games/sushi/Game.h"
#include "hosting/RegisterHosting.h"
#include "menu/RegisterMenu.h"
#include "parents_area/RegisterParentsArea.h"
#include "platform/RegisterPlatform.h"
#include "screens/RegisterScreens.h"
#if PIPKIN_DEVELOPER_TOOLS
#include "devtools/RegisterDevtools.h"
#endif

namespace PipkinMain {

// Plain calls fix the order by their lines, which static initializers in separate source files
// would not: C++ leaves the order between those open. A call also refers to its library by name,
// so the linker keeps the code behind it when the library is static. The includes above are
// alphabetical and say nothing about this order.
void RegisterLibraries() {
    // The engine's own libraries come first, and io precedes even core.
    RegisterEngineIo();
    RegisterEngineCore();
    RegisterEngineText();
    RegisterEngineAudio();
    RegisterEngineInput();
    RegisterEngineRender();
    RegisterEngineAnim();
    RegisterEngineUi();
    RegisterEngineNet();
    RegisterEnginePhysics();
    RegisterEngineVideo();
    RegisterPlatform();
    RegisterFrameworkCore();
    RegisterFrameworkPresentation();
    RegisterScreens();
    RegisterHosting();
    // Despite its name, this is not the top layer: the menu, the game kit, the games, accounts and
    // the parents' area all register after it.
    RegisterApp();
    RegisterMenu();
    // The kit's eight parts go in before the first game, so a new kit part belongs in this group
    // and a new game in the one below.
    RegisterGamesKitBehaviour();
    RegisterGamesKitScene();
    RegisterGamesKitScreen();
    RegisterGamesKitTouch();
    RegisterGamesKitSound();
    RegisterGamesKitSpriteUi();
    RegisterGamesKitTween();
    RegisterGamesKitPhysics2d();
    RegisterGamesGhostHouse();
    RegisterGamesInventions();
    RegisterGamesNature();
    RegisterGamesCharacterMaker();
    RegisterGamesPlantLab();
    RegisterGamesElementsLab();
    RegisterGamesAnimalDoctor();
    RegisterGamesCooking();
    RegisterGamesSushi();
    // These two follow the games, so while a game registers, neither has registered yet.
    RegisterAccounts();
    RegisterParentsArea();
#if PIPKIN_DEVELOPER_TOOLS
    // The condition matches the one around the include, so the header and the call come and go
    // together; Start.cpp puts its developer overlay behind the same macro. Being last, this call
    // leaves the order of the others the same in both kinds of build.
    RegisterDevtools();
#endif
}

} // namespace PipkinMain
