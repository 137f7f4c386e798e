// The scene controllers of the loading scene (shown while a game loads) and of the transit scene
// (shown while a game is left); they add nothing to a plain scene controller.
#pragma once

#include "hosting/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

namespace PipkinApp::Project {

class HOSTING_API NavigateToContentSceneController : public VumoNavigation::SceneController {
public:
    NavigateToContentSceneController() = default;
    NavigateToContentSceneController(const NavigateToContentSceneController&) = default;
};

class HOSTING_API NavigateToProjectSceneController : public VumoNavigation::SceneController {
public:
    NavigateToProjectSceneController() = default;
    NavigateToProjectSceneController(const NavigateToProjectSceneController&) = default;
};

} // namespace PipkinApp::Project
