// The game controller: shared statics and the persistent objects' keeper.
#include "games/animal_doctor/systems/Game_Controller.h"

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/LogHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

namespace Pawlo {

namespace {

// ResetStaticFields leaves the controller pointer and the two atlas hooks alone, so they are
// cleared here as well.
const bool kGameControllerReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                                 "game controller: statics", [] {
                                                                     Game_Controller::ResetStaticFields();
                                                                     Game_Controller::GameController = nullptr;
                                                                     Game_Controller::clearAtlasRegister = nullptr;
                                                                     Game_Controller::clearAtlasPaths = nullptr;
                                                                 });

} // namespace

void Game_Controller::Awake() {
    // A second controller, such as one from a scene loaded again, removes itself and leaves the
    // first in charge.
    if (GameController) {
        Destroy(gameObject());
        return;
    }
    transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
    GameController = this;
    DontDestroyOnLoad(gameObject());
    if (!VirtualTouch::VTHandler) VirtualTouch::EnsureHandler();
    // Runs after GameController is set. An interface controller that already lives is kept, so the
    // hook does not build another.
    if (!GUI_Controller::GUIController && GUICamera) GUICamera();
}

void Game_Controller::OnDestroy() {
    // A duplicate's end must not clear the pointer to the live controller.
    if (GameController == this) GameController = nullptr;
}

// Shared by the registered reset and CleanUp. Not all defaults are zero: the camera spot returns
// to 1 and newGameStarted to true.
void Game_Controller::ResetStaticFields() {
    SelectedCharacter = kDefaultCharacter;
    HealedAnimal = {};
    WaitingRoomCameraSpot = 1.0f;
    curLevelType = CurrentLevelType::None;
    gameIsDone = false;
    characterWasSelected = false;
    newGameStarted = true;
    isLoading = false;
    ScreenSizeMultiplier = 0.0f;
    ScreenHeight = 0.0f;
}

void Game_Controller::CleanUp() {
    ResetStaticFields();
    if (clearAtlasRegister) clearAtlasRegister();
    if (clearAtlasPaths) clearAtlasPaths();
    LogHandler::ClearStaticData();
}

// Takes down the game, interface and touch objects in turn, passing over those that are absent.
// Each object's CleanUp comes before its destruction.
void Game_Controller::CleanUpGame() {
    if (auto* game = GameController) {
        game->CleanUp();
        // The local pointer is needed here, because OnDestroy sets GameController to null.
        DestroyImmediate(game->gameObject());
        GameController = nullptr;
    }
    if (auto* gui = GUI_Controller::GUIController) {
        gui->CleanUp();
        DestroyImmediate(gui->gameObject());
        GUI_Controller::GUIController = nullptr;
    }
    // Read before CleanUp, so the object to destroy is known whatever that call does to the
    // static.
    if (auto* touch = VirtualTouch::VTHandler) {
        VirtualTouch::CleanUp();
        DestroyImmediate(touch->gameObject());
        VirtualTouch::VTHandler = nullptr;
    }
}

} // namespace Pawlo
