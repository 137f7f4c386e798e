// What a test that runs the whole shell (screens, hosting, scene navigation, touch, physics,
// localization) puts back after each case, so that the next starts from a fresh process's state,
// and the start of the app as its executable makes it, from a fresh shell.
#pragma once

#include "app/startup/AppStartup.h"

#include "hosting/HostingEntryPoints.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

#include <string>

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

// Puts the shell back, registers the app as its executable does and starts the engine on
// `firstScene` (the app's own first scene unless a test starts elsewhere).
inline void StartAppForTesting(const PipkinApp::AppStartup::Options& options = {},
                               const std::string& firstScene = PipkinApp::AppStartup::FirstScene()) {
    PipkinApp::Hosting::ResetForTesting();
    engine::Physics::ResetForTesting();
    engine::Physics2D::ResetForTesting();
    engine::Input::ResetForTesting();
    engine::Input::Install();
    VumoNavigation::SceneNavigator::ResetForTesting();
    VumoTouch::TouchDispatcher::ResetForTesting();
    PipkinApp::AppStartup::Register(options);
    engine::Engine::Startup(firstScene);
}

} // namespace pipkin_test
