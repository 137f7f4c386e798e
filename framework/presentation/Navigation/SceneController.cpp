// Scene controllers register their scene when they are created.
#include "framework/presentation/Navigation/SceneController.h"

#include "framework/presentation/Navigation/SceneNavigator.h"

namespace VumoNavigation {

void SceneController::Awake() { RegisterWithSceneNavigator(); }

void SceneController::RegisterWithSceneNavigator() {
    if (auto navigator = SceneNavigator::Instance()) navigator->RegisterSceneController(SelfRef<SceneController>());
}

} // namespace VumoNavigation
