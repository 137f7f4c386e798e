// The elements lab's scene builders: each scene's assembly under its root, one file a scene
// (scenes/<Name>Scene.cpp). RegisterLabScenes registers each scene of SceneNames with the engine's
// scene map: loading one makes its root (named for the scene, a ScopedSceneRoot the navigator shows
// and hides) and runs the assembly as soon as the game's content can be reached.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Zintra {

using SceneAssembly = void (*)(const engine::Ref<engine::GameObject>& root);

GAMES_ELEMENTS_LAB_API void AssembleIntroScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleTitleScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleLabScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleBurnerScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleFreezerScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleMixerScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleOscillatorScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleSpinnerScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleCongratulationsScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssemblePeriodicTableScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleBufferScene(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssembleBufferScene1(const engine::Ref<engine::GameObject>& root);
GAMES_ELEMENTS_LAB_API void AssemblePhotoBoothScene(const engine::Ref<engine::GameObject>& root);

// The assembly of a scene by its name (null for a name that is not the game's).
GAMES_ELEMENTS_LAB_API SceneAssembly SceneAssemblyFor(const char* name);

} // namespace Zintra
