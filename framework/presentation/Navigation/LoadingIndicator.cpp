// The loading indicator base reads the navigation's load progress and ends with it.
#include "framework/presentation/Navigation/LoadingIndicator.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/GameObject.h"

namespace VumoNavigation {

float LoadingIndicator::LoadProgress() const {
    auto navigator = SceneNavigator::Instance();
    return navigator ? navigator->SceneLoadProgress(navigator->TargetScene()) : 0.0f;
}

void LoadingIndicator::OnSceneDidTransitionIn(const engine::Ref<SceneController>&,
                                              const engine::Ref<SceneTransition>&) {
    engine::Object::Destroy(gameObject());
}

} // namespace VumoNavigation
