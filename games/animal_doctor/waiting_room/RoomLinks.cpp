// RoomLinks: the reset of the room's links with the game's other statics.
#include "games/animal_doctor/waiting_room/RoomLinks.h"

#include "games/animal_doctor/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Pawlo {

void RoomLinks::Reset() {
    SelectedCharacter = kDefaultCharacter;
    HealedAnimal.clear();
    WaitingRoomCameraSpot = kDefaultSpot;
    reachedBySwitch = false;
    gameIsDone = false;
    characterWasSelected = false;
    newGameStarted = true;
    isLoading = false;
    switchScene = nullptr;
    musicSource = nullptr;
    musicMinVolume = 0.5f;
    musicMaxVolume = 0.8f;
    dayLight = SpriteLight{engine::Color::white(), 0.5f, 1.0f};
}

namespace {
const bool kRoomLinksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "waiting room: the links to the controllers", [] { RoomLinks::Reset(); });
} // namespace

} // namespace Pawlo
