// LabShelfShadowManager: the soft shadows under the lab's shelf boards, which fade with the current
// plant's place: a shadow shows fully while the plant is in front of it and at or above its height,
// fading out as the plant goes behind it (over alphaZFade) or below it (from alphaYStart to
// alphaYEnd under it); a shadow faded to nothing is hidden. Each shadow's own material's "_Alpha"
// carries the fade.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API LabShelfShadowManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> shadowRenderers;
    float alphaZFade = 3.0f;
    float alphaYEnd = 3.0f;
    float alphaYStart = 1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The fade of a shadow at that place for a plant at plantAt (0 hidden, 1 full).
    float AlphaFor(const engine::Vector3& shadowAt, const engine::Vector3& plantAt) const;

private:
    engine::WeakRef<engine::Transform> _plant;
    int _AlphaID = 0;
};

} // namespace Gruvio
