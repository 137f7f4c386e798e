// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

#include "games/elements_lab/scenes/LabScene.h"

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The lab's controller, home button and developer page, and the scene "Lab".
    Zintra::RegisterLabScenes();
}
