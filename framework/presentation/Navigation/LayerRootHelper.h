// LayerRootHelper: switches depth-layer registration off while its scene transitions out (or
// loads during a navigation), so that a whole scene coming or going leaves every layer tree
// untouched, and switches it on and rebuilds the scene's root layers once when the scene
// transitions in.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Depth/Layer.h"

#include "engine/core/Component.h"

#include <vector>

namespace VumoNavigation {
class SceneController;
class SceneTransition;
} // namespace VumoNavigation

namespace VumoNavigation::Depth {

class FRAMEWORK_PRESENTATION_API LayerRootHelper : public engine::Component {
public:
    LayerRootHelper() = default;
    // A copy finds its own controller, and root layers inside the copied tree follow the copy.
    LayerRootHelper(const LayerRootHelper& other) : engine::Component(other), m_RootLayers(other.m_RootLayers) {}

    void SetRootLayers(std::vector<engine::Ref<VumoCore::Depth::Layer>> layers) { m_RootLayers = std::move(layers); }
    const std::vector<engine::Ref<VumoCore::Depth::Layer>>& RootLayers() const { return m_RootLayers; }

    // Hooks for the content activation of the project navigator.
    static void OnProjectNavigatorWillActivateContent();
    static void OnProjectNavigatorDidDeactivateContent();

    void Awake() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // The authoring start: the child "Layers" of the hierarchy's top object, when it has a layer.
    void Reset();

private:
    engine::Ref<SceneController> GetSceneController();
    void OnSceneWillTransitionOut(engine::Ref<SceneController> sceneController,
                                  engine::Ref<SceneTransition> transition);
    void OnSceneWillTransitionIn(engine::Ref<SceneController> sceneController, engine::Ref<SceneTransition> transition);
    void Unsubscribe();

    std::vector<engine::Ref<VumoCore::Depth::Layer>> m_RootLayers;
    engine::Ref<SceneController> m_SceneController;
};

} // namespace VumoNavigation::Depth
