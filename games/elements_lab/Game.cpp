// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/RegisterKit.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/LabScene.h"

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Zintra::RegisterKit();
    Zintra::RegisterPhysics();
    Zintra::RegisterBlobDescription();

    // The lab's controller, home button and developer page, and the scene "Lab".
    Zintra::RegisterLabScenes();
}
