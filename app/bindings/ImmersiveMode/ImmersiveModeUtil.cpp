/*
 * Counts and logs requests for immersive mode, and can subscribe to the scene navigator so that
 * each OnWillNavigateToScene event makes such a request. A BindingState reset sets the count back
 * to zero.
 */
#include "app/bindings/ImmersiveMode/ImmersiveModeUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"

namespace VumoImmersiveMode {

namespace {
int g_Count = 0;
const bool g_ImmersiveModeReset = PipkinApp::Bindings::BindingState::RegisterReset([] { g_Count = 0; });
// One lasting handler object, so that Remove is given the very handler that Add received.
const engine::Event<engine::Ref<VumoNavigation::SceneController>>::Handler& Handler() {
    static const engine::Event<engine::Ref<VumoNavigation::SceneController>>::Handler handler(
        [](engine::Ref<VumoNavigation::SceneController>) { ImmersiveModeUtil::ActivateImmersiveMode(); });
    return handler;
}
} // namespace

void ImmersiveModeUtil::RegisterWithSceneNavigator() {
    if (auto navigator = VumoNavigation::SceneNavigator::ExistingInstance()) {
        // Removing first keeps a repeated registration from subscribing twice, which would count
        // two activations for one scene change.
        navigator->OnWillNavigateToScene.Remove(Handler());
        navigator->OnWillNavigateToScene.Add(Handler());
    }
}

void ImmersiveModeUtil::ActivateImmersiveMode() {
    ++g_Count;
    engine::Debug::Log("[ImmersiveMode] Immersive Mock Platform: the desktop window keeps its frame.");
}

int ImmersiveModeUtil::ActivationCount() { return g_Count; }

} // namespace VumoImmersiveMode
