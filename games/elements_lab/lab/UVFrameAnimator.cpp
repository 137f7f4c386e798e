// The texture-offset frames; an index outside the list is brought back to the first frame, and an
// empty list or a renderer without a material moves nothing.
#include "games/elements_lab/lab/UVFrameAnimator.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Zintra {

void UVFrameAnimator::Start() {
    if (auto renderer = GetComponent<engine::Renderer>()) m_Material = renderer->material();
    if (currentOffset < 0 || currentOffset >= static_cast<int>(frameOffsets.size())) currentOffset = 0;
    if (m_Material && !frameOffsets.empty())
        m_Material->SetFloat("_Offset_Y", frameOffsets[static_cast<size_t>(currentOffset)].y);
}

void UVFrameAnimator::Update() { Step(engine::Time::deltaTime()); }

void UVFrameAnimator::Step(float dt) {
    timer += dt * speed;
    if (timer <= 1.0f) return;
    timer -= 1.0f;
    if (frameOffsets.empty()) return;
    currentOffset =
        currentOffset + 1 >= static_cast<int>(frameOffsets.size()) || currentOffset < 0 ? 0 : currentOffset + 1;
    if (!m_Material) return;
    const engine::Vector2 o = frameOffsets[static_cast<size_t>(currentOffset)];
    m_Material->SetFloat("_Offset_X", o.x);
    m_Material->SetFloat("_Offset_Y", o.y);
}

} // namespace Zintra
