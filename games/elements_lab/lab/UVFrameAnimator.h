// UVFrameAnimator: steps its renderer's own material through a list of texture offsets, one frame
// every 1 / speed seconds, wrapping to the first after the last; the material's "_Offset_X" and
// "_Offset_Y" take the frame's offset. At start only "_Offset_Y" is set, from the current frame.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Material;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API UVFrameAnimator : public engine::Component {
public:
    float speed = 1.0f;
    std::vector<engine::Vector2> frameOffsets;
    int currentOffset = 0;
    float timer = 0.0f;

    void Start() override;
    void Update() override;
    void Step(float dt);
    const engine::Ref<engine::Material>& material() const { return m_Material; }

private:
    engine::Ref<engine::Material> m_Material;
};

} // namespace Zintra
