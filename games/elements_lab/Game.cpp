// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/creature/RegisterBodies.h"
#include "games/elements_lab/kit/RegisterKit.h"
#include "games/elements_lab/kit/ZintraShaders.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/physics/ToyDrag.h"

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The toolkit: touch dispatcher, single instances, lab camera, effect groups, shadow depths.
    Zintra::RegisterKit();
    // The creature's, the gas clouds', the effects' and the debug lines' shaders.
    Zintra::RegisterZintraShaders();
    // The physics components under the game's type names, the log hook, the application set-up.
    Zintra::RegisterPhysics();
    Zintra::RegisterToyDrag();
    // The element descriptions (by the type name their content files give) and the decorations.
    Zintra::RegisterBlobDescription();
    Zintra::RegisterBlobOutgrowth();
    // The creature's ring, gas, ice and mesh bodies.
    Zintra::RegisterBodies();
}
