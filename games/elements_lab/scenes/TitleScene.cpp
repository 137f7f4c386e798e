// The title scene: the play button, the sign for parents, the eyes that follow the finger.
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "engine/core/GameObject.h"

namespace Zintra {

void AssembleTitleScene(const engine::Ref<engine::GameObject>& root) {
    SceneKit::PlacePlaceholder(root, SceneNames::kTitle);
}

} // namespace Zintra
