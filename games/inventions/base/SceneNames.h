// The names of the workshop's three scenes. The menu and main scenes are reached by their scoped
// paths (name + kSceneExtension, looked up in the game's scoped scene map); the intro is the
// scene the shell opens. Any floor may navigate by these names; scenes/ builds the scenes.
#pragma once

namespace Tinkra::SceneNames {

inline constexpr const char* Intro = "IntroScene";
inline constexpr const char* Menu = "MenuScene";
inline constexpr const char* Main = "MainScene";
// The scene-file extension the scoped scene map's keys carry ("MenuScene" + ".scene").
inline constexpr const char* kSceneExtension = ".scene";

} // namespace Tinkra::SceneNames
