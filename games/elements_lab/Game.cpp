// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

#include "games/elements_lab/audio_and_effects/RegisterEffects.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/creature/RegisterBodies.h"
#include "games/elements_lab/creature/RegisterController.h"
#include "games/elements_lab/creature/RegisterFace.h"
#include "games/elements_lab/kit/RegisterAudio.h"
#include "games/elements_lab/kit/RegisterKit.h"
#include "games/elements_lab/kit/ZintraShaders.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/physics/ToyDrag.h"
#include "games/elements_lab/scenes/LabScene.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("elements lab");
    // The toolkit: touch dispatcher, single instances, lab camera, effect groups, shadow depths.
    Zintra::RegisterKit();
    // The creature's, the gas clouds' and the effects' shaders.
    Zintra::RegisterZintraShaders();
    // The physics facade: user-value dispatch, 1/FPS steps, log hook, configuration.
    Zintra::RegisterPhysics();
    // The sound player, the music across scenes and the room ambience.
    Zintra::RegisterAudio();
    Zintra::RegisterToyDrag();
    // The element descriptions (by the type name their content files give) and the decorations.
    Zintra::RegisterBlobDescription();
    Zintra::RegisterBlobOutgrowth();
    // The creature's ring, gas, ice and mesh bodies.
    Zintra::RegisterBodies();
    // The creature's face and voice.
    Zintra::RegisterFace();
    // The creature's controller, its drag and what reacts to it around the lab.
    Zintra::RegisterCreatureController();
    // The creature's effects, mini creatures, shakers and their "Blob/..." templates.
    Zintra::RegisterEffects();
    // The scene "Lab", its controller and the developer page.
    Zintra::RegisterLabScenes();
}
