// What a test that runs the whole shell (hosting, scene navigation, touch, physics, localization)
// puts back after each case, so that the next starts from a fresh process's state.
#pragma once

#include "hosting/HostingEntryPoints.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace pipkin_test {

inline void ResetShellForTesting() {
    PipkinApp::Hosting::ResetForTesting();
    VumoNavigation::SceneNavigator::ResetForTesting();
    VumoTouch::TouchDispatcher::ResetForTesting();
    engine::Input::ResetForTesting();
    engine::Physics::ResetForTesting();
    engine::Physics2D::ResetForTesting();
    VumoLocalization::LocalizationUtil::ResetForTesting();
    VumoLocalization::LocalizationSettings::ResetForTesting();
    VumoLocalization::Locale::ResetCurrentForTesting();
    VumoLocalization::LocaleProvider::ResetForTesting();
}

} // namespace pipkin_test
