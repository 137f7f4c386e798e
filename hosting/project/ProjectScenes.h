// The project's own scenes, built in code at their asset paths: the loading scene (a calm
// backdrop under the navigator's spinner), the transit scene (the same, on the way home) and the
// error scene (the message and two big buttons, try again and back home).
#pragma once

namespace PipkinApp::Project {

inline constexpr const char* kNavigateToContentScene = "Assets/Pipkin/Project/_Scenes_/NavigateToContent.scene";
inline constexpr const char* kNavigateToProjectScene = "Assets/Pipkin/Project/_Scenes_/NavigateToProject.scene";
inline constexpr const char* kNavigateToErrorScene = "Assets/Pipkin/Project/_Scenes_/NavigateToError.scene";

void RegisterProjectScenes();

} // namespace PipkinApp::Project
