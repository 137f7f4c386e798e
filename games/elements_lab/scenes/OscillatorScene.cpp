// The scene "Oscillator": the slider and antennas that charge the creature.
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "engine/core/GameObject.h"

namespace Zintra {

void AssembleOscillatorScene(const engine::Ref<engine::GameObject>& root) {
    SceneKit::PlacePlaceholder(root, SceneNames::kOscillator);
}

} // namespace Zintra
