// StoreLocalizationSceneController: the scene controller of the developer tools' screen-capture
// scene, in which screens are opened one after the other in each language and their pages
// stepped through. It adds nothing to the scene controller.
#pragma once

#include "framework/presentation/Navigation/SceneController.h"

namespace VumoStore {

class StoreLocalizationSceneController : public VumoNavigation::SceneController {};

} // namespace VumoStore
