// The scenes on the way into the kitchen: the intro, which installs the game's log hook and moves
// on to character select after two frames and 0.1 s (asking once the navigator is free and the
// game's scenes can be named), and the loading scene, which fades in from white, waits 0.5 s and
// asks for the kitchen once the navigator is free.
#pragma once

#include "games/cooking/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Brasko {

class FadeQuad;

class GAMES_COOKING_API IntroController : public VumoNavigation::SceneController {
public:
    IntroController() = default;
    IntroController(const IntroController&) = default;
    bool waitingForVideo = false;
    void Start() override;

private:
    engine::Routine IntroCO();
};

class GAMES_COOKING_API Loading : public engine::Component {
public:
    engine::Ref<FadeQuad> fadeScript;
    // The loader's turning mill (scene data; shown while the kitchen loads).
    engine::Ref<engine::GameObject> loadingObjectAnimation;
    void Start() override;
    void OnDestroy() override;
    void StartLoading();
    void StartNextScene() {}

private:
    engine::Routine LoadCO();
};

} // namespace Brasko
