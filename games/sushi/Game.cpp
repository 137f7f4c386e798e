// The sushi restaurant's front door: what the game registers, in the order it does so.
#include "games/sushi/Game.h"

#include "games/sushi/scenes/RestaurantScenes.h"

void RegisterGamesSushi() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The root, the way out, the loader, the stations and the three scenes (the root wakes first).
    Maroki::RegisterSushiScenes();
}
