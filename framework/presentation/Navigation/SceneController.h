// SceneController: the root component of every scene the navigator loads. It registers its scene
// with the navigator when it is created (Awake; an override must call the base), hears the four
// transition hooks, says when the scene is ready to be shown, and is the parent of every object
// made in the scene at run time, so destroying its object removes the whole scene.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Navigation/ISceneTransitionObserver.h"

#include "engine/core/Component.h"
#include "framework/core/Scenes/SceneReference.h"

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API SceneController : public engine::Component, public ISceneTransitionObserver {
public:
    // Set by the navigator when the controller registers.
    const VumoCore::Scenes::SceneReference& Scene() const { return m_Scene; }
    void SetScene(VumoCore::Scenes::SceneReference scene) { m_Scene = std::move(scene); }

    void OnSceneWillTransitionOut(const engine::Ref<SceneController>& sceneController,
                                  const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneDidTransitionOut(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneWillTransitionIn(const engine::Ref<SceneController>& sceneController,
                                 const engine::Ref<SceneTransition>& transition) override {}
    void OnSceneDidTransitionIn(const engine::Ref<SceneController>& sceneController,
                                const engine::Ref<SceneTransition>& transition) override {}
    virtual bool IsReady() { return true; }
    void Awake() override;
    // Called just before the navigator destroys the scene's root when the scene is unloaded.
    virtual void OnWillBeDestroyed() {}

    // The scene's root object.
    engine::Ref<engine::GameObject> Content() const { return gameObject(); }
    engine::Ref<engine::Transform> Transform() const { return transform(); }

protected:
    SceneController() = default;
    SceneController(const SceneController&) = default;
    // Files the controller with the navigator (creating it if there is none yet).
    void RegisterWithSceneNavigator();

private:
    VumoCore::Scenes::SceneReference m_Scene;
};

} // namespace VumoNavigation
