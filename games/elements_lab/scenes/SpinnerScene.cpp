// The scene "Spinner": the wheel that spins the creature.
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "engine/core/GameObject.h"

namespace Zintra {

void AssembleSpinnerScene(const engine::Ref<engine::GameObject>& root) {
    SceneKit::PlacePlaceholder(root, SceneNames::kSpinner);
}

} // namespace Zintra
