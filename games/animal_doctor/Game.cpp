// The animal doctor's front door: what the game registers, in the order it does so.
#include "games/animal_doctor/Game.h"

void RegisterGamesAnimalDoctor() {
    static bool registered = false;
    if (registered) return;
    registered = true;
}
