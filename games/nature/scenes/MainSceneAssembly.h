// The "Main" scene's parts and how they reach each other: the world root over the terrain library
// with its trees, undergrowth and light cycle; the sky and the moon; the touch dispatcher and the
// sound player; the GUI camera with the screen fade, the globe, the overview and zoom view cameras
// and their controller; the tool controller and its tools; the interface. Every hook a floor hands
// upward is filled here, in one place.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/GameObject.h"

namespace Feldra {

// Builds the parts under the scene's root (named "Main"), in the order they wake.
GAMES_NATURE_API void AssembleMainScene(const engine::Ref<engine::GameObject>& root);

} // namespace Feldra
