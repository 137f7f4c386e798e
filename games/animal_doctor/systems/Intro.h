// The intro's pieces: Intro installs the log hook and fixes the frame rate when it starts (and,
// once at app start, switches the engine's own analytics off); MainSceneStarter runs the interface
// controller's animal spawning; IntroSceneController (the shared kit's) moves on to its next scene
// as soon as its own transition in has finished, behind two fades or copies of its custom
// transition and loader.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/kit/scene/IntroSceneController.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Pawlo {

// The intro has no white picture over the screen of its own: this engine draws no textures in an
// immediate-mode pass, and the intro's camera clears the whole screen to white every frame, which
// is what such a picture stretched over the screen would show (GameScenes: the intro's camera).
class GAMES_ANIMAL_DOCTOR_API Intro : public engine::Component {
public:
    void Start() override;
    // No engine analytics, no performance reporting: the games' shared step, which the front door
    // registers to run before the first scene of the whole app.
    static void DisableEngineAnalytics();
};

class GAMES_ANIMAL_DOCTOR_API MainSceneStarter : public engine::Component {
public:
    void Start() override;
};

namespace PipkinContent {

// The shared kit's intro controller, under this game's name.
class GAMES_ANIMAL_DOCTOR_API IntroSceneController : public GamesKit::IntroSceneController {};

} // namespace PipkinContent

} // namespace Pawlo
