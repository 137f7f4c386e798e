// RoomLinks: the room's view of the game controller's statics and the interface controller's calls.
#include "games/animal_doctor/waiting_room/RoomLinks.h"

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/waiting_room/RoomNight.h"

#include "engine/io/ProcessState.h"

namespace Pawlo {

std::string& RoomLinks::SelectedCharacter = Game_Controller::SelectedCharacter;
std::map<std::string, bool>& RoomLinks::HealedAnimal = Game_Controller::HealedAnimal;
float& RoomLinks::WaitingRoomCameraSpot = Game_Controller::WaitingRoomCameraSpot;
bool& RoomLinks::gameIsDone = Game_Controller::gameIsDone;
bool& RoomLinks::characterWasSelected = Game_Controller::characterWasSelected;
bool& RoomLinks::newGameStarted = Game_Controller::newGameStarted;
bool& RoomLinks::isLoading = Game_Controller::isLoading;

bool RoomLinks::ReachedBySwitch() { return Game_Controller::curLevelType != CurrentLevelType::None; }

void RoomLinks::SwitchScene(const std::string& scene, RoomTransition transition) {
    if (switchScene) return switchScene(scene, transition);
    // The cast relies on both enums keeping the same numbers: Curtain goes through as 1.
    GUI_Controller::SwitchScene(scene, static_cast<GUI_Controller::TransitionType>(transition), false, false);
}

engine::Ref<engine::AudioSource> RoomLinks::MusicSource() {
    if (musicSource) return musicSource();
    return GUI_Controller::GUIController ? GUI_Controller::GUIController->Music_SoundSource : nullptr;
}

float RoomLinks::MusicMinVolume() {
    if (musicSource || !GUI_Controller::GUIController) return musicMinVolume;
    return GUI_Controller::GUIController->musicMinVolume;
}

float RoomLinks::MusicMaxVolume() {
    if (musicSource || !GUI_Controller::GUIController) return musicMaxVolume;
    return GUI_Controller::GUIController->musicMaxVolume;
}

SpriteLight RoomLinks::DayLight() {
    if (auto* controller = GUI_Controller::GUIController)
        return {controller->EnviroDayColor, controller->ShadowDayAlpha, 1.0f};
    return {engine::Color::white(), 0.5f, 1.0f};
}

void RoomLinks::Install() {
    GUI_Controller::panWaitingRoom = [](bool night, float delay) {
        if (!night) {
            RoomNight::StartResetPan();
            return;
        }
        // The doubling below undoes the controller's halving, since StartNightPan halves again:
        // 0.5 handed in becomes 1.0 and the pan waits 0.5.
        const float panTime = GUI_Controller::GUIController ? GUI_Controller::GUIController->FinalCamPanTime : 10.0f;
        // (the controller hands in the delay already halved)
        RoomNight::StartNightPan(delay * 2.0f, panTime);
    };
}

void RoomLinks::Reset() {
    switchScene = nullptr;
    musicSource = nullptr;
    musicMinVolume = 0.5f;
    musicMaxVolume = 0.8f;
}

namespace {
// The initialiser does the registering, as this file's statics are set up.
const bool kRoomLinksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "waiting room: the stand-in links", [] { RoomLinks::Reset(); });
} // namespace

} // namespace Pawlo
