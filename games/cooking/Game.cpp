// The cooking kitchen's front door: what the game registers, in the order it does so.
#include "games/cooking/Game.h"

#include "games/cooking/physics/Physics.h"

void RegisterGamesCooking() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Brasko::RegisterPhysics();
}
