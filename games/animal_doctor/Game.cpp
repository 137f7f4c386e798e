// The animal doctor's front door: what the game registers, in the order it does so.
#include "games/animal_doctor/Game.h"

#include "games/animal_doctor/kit/RegisterSpriteKit.h"
#include "games/animal_doctor/waiting_room/RoomParts.h"

void RegisterGamesAnimalDoctor() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The sprite kit: the figures' day-and-night shader and the atlas frame lists.
    Pawlo::RegisterSpriteKit();
    // The waiting room's components, by the names its scene data gives them.
    Pawlo::RegisterWaitingRoom();
}
