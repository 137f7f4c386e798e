// The sushi restaurant's front door: what the game registers, in the order it does so.
#include "games/sushi/Game.h"

#include "games/sushi/food/RegisterFood.h"
#include "games/sushi/interface/RegisterInterface.h"
#include "games/sushi/kit/RegisterKit.h"
#include "games/sushi/scenes/RestaurantScenes.h"

void RegisterGamesSushi() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The toolkit's asset and component types, by the names content files give.
    Maroki::RegisterKit();
    // The foods, the fridge, the tray, the shadows and the pan.
    Maroki::RegisterFood();
    // The sound sets, the music player and the radio.
    Maroki::RegisterInterface();
    // The root, the way out, the loader, the stations and the three scenes (the root wakes first).
    Maroki::RegisterSushiScenes();
}
