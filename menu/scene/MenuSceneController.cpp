/*
 * Relays scene transitions to the menu controller and carries a game's identifier across the scene
 * change that leads back to the menu. The identifier travels in steps: the project navigator's
 * event hands over the content description, a temporary handler on the scene navigator keeps the
 * options made from it, and InitializeMenu passes them to the menu controller of the scene that
 * arrives. No member holds this state; it lives in the temporary handler until that handler ends
 * its own wait.
 */
#include "menu/scene/MenuSceneController.h"

#include "hosting/project/NavigateToSceneControllers.h"
#include "hosting/project/ProjectNavigator.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

#include <memory>

namespace PipkinBundle::Menu::Scene {

using VumoNavigation::SceneController;
using VumoNavigation::SceneTransition;

// The function-local static gives the process one slot, returned by reference so that a caller can
// install, replace or clear the function. It starts empty.
std::function<void()>& MenuSceneController::InitializeServicesFunc() {
    static std::function<void()> fn;
    return fn;
}

void MenuSceneController::SubscribeToProjectNavigator() {
    auto navigator = PipkinApp::Project::ProjectNavigator::Instance();
    if (!navigator) {
        engine::Debug::LogError("Failed to subscribed to ProjectNavigator");
        return;
    }
    // One handler value, so that subscribing again never adds it twice.
    static const engine::Event<engine::Ref<PipkinApp::Content::ContentInfo>>::Handler handler(&OnWillNavigateToProject);
    // The order matters: Remove after Add would take out the entry just added and leave nothing
    // subscribed.
    navigator->WillNavigateToProject.Remove(handler);
    navigator->WillNavigateToProject.Add(handler);
}

void MenuSceneController::OnWillNavigateToProject(engine::Ref<PipkinApp::Content::ContentInfo> contentInfo) {
    auto sceneNavigator = VumoNavigation::SceneNavigator::ExistingInstance();
    // Without a scene navigator there is nothing to wait on, and without a content description
    // there is no identifier to pass, so the menu keeps its own default.
    if (!sceneNavigator || !contentInfo) return;
    const std::string name = contentInfo->SubmoduleName();
    engine::Debug::Log("[MenuSceneController] Navigating to Project from " + name + "; initializing menu");
    MenuInitializationOptions options;
    options.SetDefaultMenuModuleIdentifier(name);
    // One shot: waits through the transit scene for the menu scene.
    auto handler = std::make_shared<engine::Event<engine::Ref<SceneController>>::Handler>();
    // The handler holds the navigator weakly, so a pending wait does not keep it alive. The lock
    // can therefore fail, which unsubscribe allows for.
    std::weak_ptr<VumoNavigation::SceneNavigator> weakNavigator = sceneNavigator.shared();
    *handler = [handler, options, weakNavigator](engine::Ref<SceneController> controller) {
        auto navigator = weakNavigator.lock();
        // Remove has to come before the reset, because it needs the handler's value to find the
        // entry.
        auto unsubscribe = [&] {
            if (navigator) navigator->OnWillNavigateToScene.Remove(*handler);
            *handler = nullptr; // lets go of the handler's hold on itself
        };
        if (auto menu = controller.As<MenuSceneController>()) {
            menu->InitializeMenu(options);
            unsubscribe();
        } else if (controller.As<PipkinApp::Project::NavigateToProjectSceneController>()) {
            // The transit scene: keep waiting.
        } else {
            // A null controller lands here too, as neither cast succeeds. Ending the wait keeps an
            // old identifier from selecting a tile in some later menu scene.
            engine::Debug::LogWarning("[MenuSceneController] Failsafe - scene controller is unexpected type: " +
                                      (controller ? controller->TypeName() : std::string("null")));
            unsubscribe();
        }
    };
    sceneNavigator->OnWillNavigateToScene.Add(*handler);
}

void MenuSceneController::InitializeMenu(const MenuInitializationOptions& options) {
    const std::string& id = options.DefaultMenuModuleIdentifier();
    // An empty identifier leaves the controller's default untouched. If m_MenuController is unset
    // or does not implement IMenuController, the cast gives null and the request is dropped after
    // the log line.
    if (id.empty()) return;
    engine::Debug::Log("[Menu] InitializeMenu - setting default module to " + id);
    if (auto* controller = MenuController()) controller->SetDefaultMenuModule(id);
}

void MenuSceneController::OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                                   const engine::Ref<SceneTransition>& transition) {
    // On the way out the menu controller hears first and the base class second; the two methods
    // for the way in reverse this.
    if (auto* controller = MenuController()) controller->OnWillTransitionOut();
    DelayableSceneController::OnSceneWillTransitionOut(sceneController, transition);
}

void MenuSceneController::OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                                  const engine::Ref<SceneTransition>& transition) {
    if (auto* controller = MenuController()) controller->OnDidTransitionOut();
    DelayableSceneController::OnSceneDidTransitionOut(sceneController, transition);
}

void MenuSceneController::OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                                  const engine::Ref<SceneTransition>& transition) {
    DelayableSceneController::OnSceneWillTransitionIn(sceneController, transition);
    if (auto* controller = MenuController()) controller->OnWillTransitionIn();
}

void MenuSceneController::OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                                 const engine::Ref<SceneTransition>& transition) {
    DelayableSceneController::OnSceneDidTransitionIn(sceneController, transition);
    if (auto* controller = MenuController()) controller->OnDidTransitionIn();
}

void MenuSceneController::Start() {
    // An empty slot is skipped, so the scene also starts where nobody has installed the function.
    if (auto& initialize = InitializeServicesFunc()) initialize();
    engine::Application::SetTargetFrameRate(60);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuSceneController() { engine::TypeRegistry::Register<MenuSceneController>(); }

} // namespace PipkinBundle::Menu::Scene
