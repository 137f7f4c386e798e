// The animal doctor's front door: what the game registers, in the order it does so.
#include "games/animal_doctor/Game.h"

#include "games/animal_doctor/kit/RegisterSpriteKit.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/systems/Intro.h"

#include "engine/core/Engine.h"

void RegisterGamesAnimalDoctor() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The sprite kit: the figures' day-and-night shader and the atlas frame lists.
    Pawlo::RegisterSpriteKit();
    // What entering and leaving the game do, handed to its content description.
    Pawlo::ShellBridge::InstallContentHooks();
    // Before the app's first scene: the engine's own analytics off.
    engine::RuntimeInitialize::Register(engine::RuntimeInitializeLoadType::BeforeSceneLoad,
                                        &Pawlo::Intro::DisableEngineAnalytics, "animal doctor: engine analytics off");
    // The scenes: the intro (the main scene), the menu, the loader and the stand-ins the treatments
    // and the waiting room replace.
    Pawlo::RegisterDoctorScenes();
}
