// The scene controller of the navigation demo's scenes: it drives the scene's button (pressed,
// released, dragged off) and, after a tap on it, navigates to the other scene with the scene's
// transition kind. The back key (Escape on the desktop) goes back to BackScene with the same
// transition; a scene without one is the home scene, where the back key sends the app to the
// background, as on a phone's home screen. A busy navigator ignores both.
#pragma once

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Touch/MeshTouchArea.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace PipkinApp {

class NavigationDemoController : public VumoNavigation::SceneController {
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
};

} // namespace PipkinApp
