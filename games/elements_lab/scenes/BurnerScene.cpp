// The scene "Burner": the flame that heats the creature.
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "engine/core/GameObject.h"

namespace Zintra {

void AssembleBurnerScene(const engine::Ref<engine::GameObject>& root) {
    SceneKit::PlacePlaceholder(root, SceneNames::kBurner);
}

} // namespace Zintra
