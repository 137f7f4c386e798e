// The animal doctor's front door: what the game registers, in the order it does so.
#include "games/animal_doctor/Game.h"

#include "games/animal_doctor/kit/RegisterSpriteKit.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/waiting_room/RoomParts.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

void RegisterGamesAnimalDoctor() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The sprite kit: the figures' day-and-night shader and the atlas frame lists.
    Pawlo::RegisterSpriteKit();
    // What entering and leaving the game do, handed to its content description.
    Pawlo::ShellBridge::InstallContentHooks();
    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("animal doctor");
    // The waiting room's components, by the names its scene data gives them.
    Pawlo::RegisterWaitingRoom();
    // The scenes: the intro (the main scene), the menu, the loader and the stand-ins the treatments
    // and the waiting room replace.
    Pawlo::RegisterDoctorScenes();
}
