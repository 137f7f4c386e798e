// The scene "Congratulations": a new element celebrated, then the chart rolls down.
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "engine/core/GameObject.h"

namespace Zintra {

void AssembleCongratulationsScene(const engine::Ref<engine::GameObject>& root) {
    SceneKit::PlacePlaceholder(root, SceneNames::kCongratulations);
}

} // namespace Zintra
