// The registration switch of depth layers around scene transitions.
#include "framework/presentation/Navigation/LayerRootHelper.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace VumoNavigation::Depth {

using VumoCore::Depth::Layer;

void LayerRootHelper::OnProjectNavigatorWillActivateContent() { Layer::SetIsLayerRegistrationDisabled(true); }

void LayerRootHelper::OnProjectNavigatorDidDeactivateContent() { Layer::SetIsLayerRegistrationDisabled(false); }

void LayerRootHelper::Unsubscribe() {
    if (auto navigator = SceneNavigator::ExistingInstance()) {
        navigator->OnSceneWillTransitionOut.Remove(this, &LayerRootHelper::OnSceneWillTransitionOut);
        navigator->OnSceneWillTransitionIn.Remove(this, &LayerRootHelper::OnSceneWillTransitionIn);
    }
}

void LayerRootHelper::Awake() {
    Unsubscribe();
    auto navigator = SceneNavigator::Instance();
    if (!navigator) return;
    navigator->OnSceneWillTransitionOut.Add(this, &LayerRootHelper::OnSceneWillTransitionOut);
    navigator->OnSceneWillTransitionIn.Add(this, &LayerRootHelper::OnSceneWillTransitionIn);
    // Loading as part of a navigation: the layers stay out of the trees until the scene comes in.
    if (navigator->IsBusy()) Layer::SetIsLayerRegistrationDisabled(true);
}

void LayerRootHelper::OnDestroy() { Unsubscribe(); }

void LayerRootHelper::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& layer : m_RootLayers) map.Remap(layer);
}

engine::Ref<SceneController> LayerRootHelper::GetSceneController() {
    if (!m_SceneController) m_SceneController = GetComponentInParent<SceneController>(true);
    return m_SceneController;
}

void LayerRootHelper::OnSceneWillTransitionOut(engine::Ref<SceneController> sceneController,
                                               engine::Ref<SceneTransition>) {
    auto own = GetSceneController();
    if (own && sceneController == own) Layer::SetIsLayerRegistrationDisabled(true);
}

void LayerRootHelper::OnSceneWillTransitionIn(engine::Ref<SceneController> sceneController,
                                              engine::Ref<SceneTransition>) {
    auto own = GetSceneController();
    if (!own || !(sceneController == own)) return;
    if (!Layer::IsLayerRegistrationDisabled()) return;
    Layer::SetIsLayerRegistrationDisabled(false);
    for (auto& root : m_RootLayers) {
        if (root) Layer::RefreshTree(root);
    }
}

void LayerRootHelper::Reset() {
    auto top = transform()->root();
    auto layers = top ? top->Find("Layers") : engine::Ref<engine::Transform>();
    auto layer = layers ? layers->GetComponent<Layer>() : engine::Ref<Layer>();
    m_RootLayers.clear();
    if (layer) m_RootLayers.push_back(layer);
}

} // namespace VumoNavigation::Depth
