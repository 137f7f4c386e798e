// The controllers of the app's start-up scenes, in the order the app runs them:
//   BootstrapSceneController   the first scene: starts the services, waits for the project's own
//                              asset bundles, applies the cached A/B tests and moves on (intro).
//   OnboardingSceneController  the returning users' flow for users of the former single app, or
//                              the screen layer's onboarding; leaving the flow goes to the title,
//                              completing it to the home menu (with a waiting deep link's module).
//   TitleSceneController       the title: music, start button, the parents-area button (which
//                              pauses the music and mutes the video while the parents area is
//                              open), the promotion slot, the background video and deep links.
// Every one of them asks the services manager to start the services; only the first ask acts.
#pragma once

#include "app/Export.h"

#include "hosting/services/IntroSceneController.h"
#include "hosting/services/TitleSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/video/VideoPlayer.h"

#include <any>

namespace VumoParentsArea {
class ParentsAreaButtonController;
}
namespace VumoProductPromo {
class ProductPromoController;
}

namespace PipkinBundle::Scenes {

class BootstrapSceneController : public PipkinApp::Scenes::SimpleFlowSceneController {
public:
    void Start() override;
    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    engine::Routine InitializeAsync();
};

class IntroSceneController : public PipkinApp::Scenes::IntroSceneController {};

class OnboardingSceneController : public PipkinApp::Scenes::SimpleFlowSceneController {
public:
    SceneReference m_MenuScene;
    SceneReference m_TitleScene;
    const SceneReference& MenuScene() const { return m_MenuScene; }
    const SceneReference& TitleScene() const { return m_TitleScene; }

    void Start() override;
    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;

    // Set once, on a first run of the app: this install began as a new one. Its user is then never
    // taken for a returning user of the former app, however often a start was left mid-onboarding.
    static constexpr const char* BeganAsNewInstallKey = "PipkinBundle.Onboarding.BeganAsNewInstall";
    // Records a first run when the store model reports one (asked by the bootstrap and again here).
    static void NoteFirstAppRun();

    void OpenAndGoToStoreOnboarding();
    // Not the first run of an install that began as a new one, the updated policies not yet
    // accepted and the account's get-started due.
    bool ShouldDisplayBundleUserMigration() const;
    void NavigateToTitle();
    void NavigateToMenu();
    void TryNavigateToMenu();
    virtual void DisableAllTouchAreas();
    virtual void EnableAllTouchAreas();

private:
    void OnFlowExit();
    void OnFlowComplete();
};

class APP_API TitleSceneController : public PipkinApp::Scenes::TitleSceneController {
public:
    static constexpr const char* VumoProductPromo = "ParentsArea.ShowBundlePromos";

    engine::Ref<VumoParentsArea::ParentsAreaButtonController> m_ParentsAreaButtonController;
    engine::Ref<::VumoProductPromo::ProductPromoController> m_ProductPromoController;
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    engine::Ref<engine::GameObject> m_AlphaBlocker;

    static bool IsProductPromoEnabled();

    void Start() override;
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneWillTransitionOut(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                  const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnApplicationPause(bool paused) override;

    void InitializeProductPromo();
    void ShowProductPromo();
    void OnBasicNavigateToScene(const SceneReference& scene);
    void HandleNavigateToDeepLink();
    void OpenParentsArea();
    void CompleteAction();
    virtual void SignOutAction();
    void NavigateToContentAction(const std::any& navigationArgs);
    void ToggleTitleMusicPauseState(bool isPaused);
    void ToggleVideoAudio(bool isMuted);
};

// Registers the bootstrap, onboarding and title scenes (the intro is the flow scenes').
void RegisterStartupScenes();

} // namespace PipkinBundle::Scenes
