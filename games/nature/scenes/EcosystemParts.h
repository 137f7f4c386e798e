// The "Main" scene's ecosystem: the habitat grid with its populations and undergrowth habitats, the
// animal registry with the settings every animal shares, the work the tools hand to the grid and
// the animals' side of the world root's view switch.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace Feldra::Runtime::Nature {
class NatureController;
} // namespace Feldra::Runtime::Nature

namespace Feldra::Scenes {

// Adds the grid and the registry under root; toolBar is the tool bar's template that holds the
// raise and dig tools (may be null).
void AddEcosystemParts(const engine::Ref<engine::GameObject>& root, Runtime::Nature::NatureController& nature,
                       const engine::Ref<engine::GameObject>& toolBar);

} // namespace Feldra::Scenes
