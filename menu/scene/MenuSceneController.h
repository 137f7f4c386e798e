// MenuSceneController: the menu scene's controller. It forwards the scene's transitions to the
// menu controller, asks for the app services when the scene starts, and arranges that coming back
// from a game selects that game's tile: a process-wide handler of the project navigator's
// will-navigate-to-project event waits, through the transit scene, for the next menu scene and
// gives it the game's identifier.
#pragma once

#include "menu/Export.h"

#include "menu/scene/IMenuController.h"

#include "hosting/project/ContentInfo.h"

#include "framework/presentation/Navigation/DelayableSceneController.h"

#include <functional>
#include <string>

namespace PipkinBundle::Menu::Scene {

struct MenuInitializationOptions {
    std::string m_DefaultMenuModuleIdentifier;
    const std::string& DefaultMenuModuleIdentifier() const { return m_DefaultMenuModuleIdentifier; }
    void SetDefaultMenuModuleIdentifier(std::string id) { m_DefaultMenuModuleIdentifier = std::move(id); }
};

class MENU_API MenuSceneController : public VumoNavigation::DelayableSceneController {
public:
    MenuSceneController() = default;
    MenuSceneController(const MenuSceneController&) = default;

    // Scene data: the component implementing IMenuController.
    engine::Ref<engine::Component> m_MenuController;
    IMenuController* MenuController() const { return dynamic_cast<IMenuController*>(m_MenuController.get()); }

    // Once at start-up, after the first scene has loaded.
    static void SubscribeToProjectNavigator();
    static void OnWillNavigateToProject(engine::Ref<PipkinApp::Content::ContentInfo> contentInfo);
    // How the scene asks the app's services manager to start its services (once per process, the
    // manager's own rule); the app installs it.
    static std::function<void()>& InitializeServicesFunc();

    void InitializeMenu(const MenuInitializationOptions& options);

    void OnSceneWillTransitionOut(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                  const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneDidTransitionOut(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;

    void Start() override;
};

} // namespace PipkinBundle::Menu::Scene
