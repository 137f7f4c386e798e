// The sushi restaurant's front door: what the game registers, in the order it does so.
#include "games/sushi/Game.h"

#include "games/sushi/interface/RegisterInterface.h"
#include "games/sushi/kit/RegisterKit.h"

void RegisterGamesSushi() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The toolkit: the lifecycle framework, filters, curves, touch and audio policies, particles.
    Maroki::RegisterKit();
    // The interface: sound sets, the music player, the radio.
    Maroki::RegisterInterface();
}
