// The ghost-house game's scenes: the asset paths they are registered under, and the registration of
// their builders with the engine (the game's front door, Game.h, runs it, so the shell can open
// "Main" by name). Their names are in base/SceneNames.h.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/SceneNames.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Wispen {

// "Assets/Games/Wispen/Content/_Scenes_/<name>.scene", in the game's scene bundle.
std::string ScenePath(std::string_view name);

// Registers the builder of one scene under its path (the room scenes register theirs too).
void RegisterGameScene(std::string_view name, void (*build)());

// The ghost as the house uses it (in Base, under `parent`).
GAMES_GHOST_HOUSE_API engine::Ref<engine::GameObject> BuildGhost(const engine::Ref<engine::Transform>& parent);

// Registers all of the game's scenes and hands the floors below the callbacks the scenes fill in
// (again after a test forgot the registrations).
GAMES_GHOST_HOUSE_API void RegisterGhostHouseScenes();

} // namespace Wispen
