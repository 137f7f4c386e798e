// A small demonstration of the presentation layer for the app to show: two scenes, a meadow and a
// pond, each with a scene controller and one big round button. Pressing the button presses it in
// (darker, smaller), dragging off lets it spring back, and releasing on it goes to the other
// scene: from the meadow with a fade both ways, from the pond with the circle wipe and its sounds,
// the circle closing and opening around the button. The touch dispatcher is switched off while a
// scene changes, as the shell does.
//
// Depends only on the framework and the engine, so it can move to app/ unchanged. The scenes'
// asset files are content/Assets/Pipkin/Demo/*.scene (the scene map names them).
#pragma once

namespace PipkinApp {

// The first scene's asset path, for Engine::Startup or SceneManager::LoadScene.
inline constexpr const char* kNavigationDemoMeadowScene = "Assets/Pipkin/Demo/NavigationDemoMeadow.scene";
inline constexpr const char* kNavigationDemoPondScene = "Assets/Pipkin/Demo/NavigationDemoPond.scene";

// Registers the two scene builders with the engine's scene manager.
void RegisterNavigationDemo();

} // namespace PipkinApp
