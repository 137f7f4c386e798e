// The nature sandbox's two scenes: the loader the shell opens (the content description's main
// scene) and "Main", which the loader loads in the background and which holds the island, its
// cameras, the interface and the home screen.
#pragma once

namespace Feldra::SceneNames {

inline constexpr const char* Loader = "Loader";
inline constexpr const char* Main = "Main";
// Where the game's scenes are registered: folder + name + extension.
inline constexpr const char* kSceneFolder = "Assets/Games/Feldra/Content/_Scenes_/";
inline constexpr const char* kSceneExtension = ".scene";

} // namespace Feldra::SceneNames
