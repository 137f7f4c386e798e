// The single block's texture offset and its one-unit sink into the store.
#include "games/inventions/items/SingleBlock.h"

#include "games/inventions/voxels/World.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Tinkra::Scripts::Items {

// Shows a block's type by shifting the main texture of rendererObject's material, and hands the
// block to the world after a routine has lowered it. SetBlock and Start both go through
// UpdateTexture, which does nothing while rendererObject is unset.
void SingleBlock::Start() { UpdateTexture(); }

void SingleBlock::SetBlock(const Voxels::Block& value) {
    _block = value;
    UpdateTexture();
}

engine::Vector2 SingleBlock::UVoffsetForColor(int color) {
    // Zero and below count as colour 1, which also keeps the division below from going negative.
    const int c = std::max(1, color);
    const float column = c % 2 == 1 ? 0.0f : 0.5f;
    // Integer division pairs the colours: 5 gives -0.75 + 0.25 * 2 = -0.25, and from 7 on min
    // holds the row at 0.
    const float row = std::min(0.0f, -0.75f + 0.25f * static_cast<float>((c - 1) / 2));
    return {column, row};
}

void SingleBlock::UpdateTexture() {
    if (!rendererObject) return;
    auto renderer = rendererObject->GetComponent<engine::Renderer>();
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetMainTextureOffset(UVoffsetForColor(_block.type));
}

void SingleBlock::moveDownOne(int targetY) { StartCoroutine(Sink(targetY)); }

engine::Routine SingleBlock::Sink(int targetY) {
    const auto t = transform();
    for (int i = 0; i < kSinkSteps; ++i) {
        t->SetPosition(t->position() - engine::Vector3(0.0f, kSinkStep, 0.0f));
        co_await engine::WaitForEndOfFrame();
    }
    Map::World::Instance()->addBlockAtPosition(t->position(), _block, targetY);
    gameObject()->SetActive(false);
}

void SingleBlock::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(rendererObject); }

} // namespace Tinkra::Scripts::Items
