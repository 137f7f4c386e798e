// The ghost-house game's entry and exit: the main scene's starter (on one load it opens the game,
// on the next it closes it and hands back to the shell), its delayed activator, the main scene's
// controller, the opening scene's Intro, the home button and fader (WispenUIManager), and the
// pause handler that tells the music when the app comes back.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Wispen {

class MainSceneController : public VumoNavigation::SceneController {};

// A new game inside the visit, from `startRoom` (the restart entry point and the reset button):
// the rooms handler's game state, the victim to come, the depth handlers and the ghost are put
// back. The statics of the visit itself stay (ResetStatics puts those back as the game is left).
GAMES_GHOST_HOUSE_API void StartAgain(const std::string& startRoom);

class GAMES_GHOST_HOUSE_API MainSceneStarter : public engine::Component {
public:
    std::string m_SceneName = "Intro";
    engine::GameObject* m_DelayableSceneController = nullptr; // switched on when the game is left
    static inline bool shouldOpenTheGame = true;

    void Start() override { StartCoroutine(Run()); }

private:
    engine::Routine Run();
};

class DelayedActivator : public engine::Component {
public:
    engine::GameObject* starterObject = nullptr;
    float delay = 1.0f;
    // The shell's scene navigator may hide the scene while it transitions in, which ends running
    // routines: the wait starts (again) whenever the activator is enabled.
    void OnEnable() override { StartCoroutine("Run", Run()); }
    void OnDisable() override { StopCoroutine("Run"); }

private:
    engine::Routine Run();
};

class GAMES_GHOST_HOUSE_API Intro : public Container {
public:
    // Switches the engine's own analytics off: the games' shared step, which the front door
    // registers to run once before the app's first scene.
    static void DisableEngineAnalytics();
    void Start() override;
};

// The home button and the full-screen fader. Alphas are applied to their renderers' colours.
class GAMES_GHOST_HOUSE_API WispenUIManager : public engine::Component {
public:
    std::vector<engine::MeshRenderer*> m_ButtonGroup; // drawn pieces of the home button
    engine::Component* m_HomeButton = nullptr;        // switched on when the button shows
    engine::MeshRenderer* m_Fader = nullptr;          // black, alpha 0 clear .. 1 black

    float buttonAlpha() const { return m_ButtonAlpha; }
    float faderAlpha() const { return m_FaderAlpha; }
    bool leaving() const { return m_Leaving; }

    void ShowUIButton();
    void OnHomeButtonClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButtonAlpha(float a);
    void SetFaderAlpha(float a);
    engine::Routine FadeInButton();
    engine::Routine FadeOutAndLeave();

    Subscription m_ShowListener;
    float m_ButtonAlpha = 0.0f;
    float m_FaderAlpha = 0.0f;
    bool m_Leaving = false;
};

class GAMES_GHOST_HOUSE_API PauseHandler : public engine::Component {
public:
    using PauseEvent = std::function<void()>;
    static uint64_t AddPauseEventCallback(PauseEvent fn);
    static void RemovePauseEventCallback(uint64_t id);
    static int callbackCount();

    void Awake() override;
    void OnApplicationPause(bool paused) override;

    static void ShowWhiteScreen();
    // The restart entry point: resets the game's state and opens "Intro" again.
    static void DidShowWhiteScreen(const std::string& ignore);
};

} // namespace Wispen
