// The plant lab's front door: what the game registers, in the order it does so.
#include "games/plant_lab/Game.h"

#include "games/plant_lab/kit/RegisterTouchKit.h"

void RegisterGamesPlantLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The toolkit's touch, screen-adaptation and developer components.
    Gruvio::RegisterTouchKit();
}
