// The scene controller of the navigation demo's scenes: it drives the scene's button (pressed,
// released, dragged off) and, after a tap on it, navigates to the other scene with the scene's
// transition kind. The back key (Escape on the desktop) goes back to BackScene with the same
// transition; a scene without one is the home scene, where the back key sends the app to the
// background, as on a phone's home screen. A busy navigator ignores both. While a screen of the
// shell is open over the scene, the screen layer pauses the scene: the button and the back key
// then belong to the screen, and the scene ignores both.
#pragma once

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneControllerInterfaces.h"
#include "framework/presentation/Touch/MeshTouchArea.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

namespace PipkinApp {

class NavigationDemoController : public VumoNavigation::SceneController,
                                 public VumoNavigation::IPausableSceneController {
public:
    enum class TransitionKind { Fade, CircleWipe };

    // Where a tap leads and how the scene is left.
    std::string TargetScene;
    // Where the back key leads; empty on the home scene.
    std::string BackScene;
    TransitionKind Transition = TransitionKind::Fade;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<VumoTouch::MeshTouchArea> Button;
    // The drawn button, pressed in by scale and tint.
    engine::Ref<engine::Transform> ButtonVisual;
    engine::Ref<engine::MeshRenderer> ButtonRenderer;

    NavigationDemoController() = default;
    NavigationDemoController(const NavigationDemoController& other) = default;

    bool IsPressed() const { return m_Pressed; }
    bool IsPaused() const override { return m_Paused; }
    // Paused, the scene's touch areas take no touches (a press under way is let go) and the back
    // key is ignored; resumed, the areas that were on are on again.
    void SetIsPaused(bool paused) override;

    void Start() override;
    void Update() override;
    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void SetPressed(bool pressed);
    void Navigate(const std::string& scene);
    void Back();

    bool m_Pressed = false;
    bool m_NavigatePending = false;
    bool m_Paused = false;
    std::vector<engine::Ref<VumoTouch::TouchArea>> m_PausedAreas;
};

} // namespace PipkinApp
