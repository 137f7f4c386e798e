// SingleBlock: a textured free block that shows its colour through the block texture's grid of two
// columns (an offset of the main texture), sinks one unit into its cell and lands in the store.
// SingleBlockShatter is the same block as a shard's look: its start does nothing.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Tinkra::Scripts::Items {

class GAMES_INVENTIONS_API SingleBlock : public engine::Component {
public:
    static constexpr int kSinkSteps = 10;
    static constexpr float kSinkStep = 0.1f;

    // The object whose material shows the block's colour.
    engine::Ref<engine::GameObject> rendererObject;

    const Voxels::Block& block() const { return _block; }
    // Stores the value and moves the texture to its colour.
    void SetBlock(const Voxels::Block& value);
    void UpdateTexture();
    // The texture offset of a 1-based colour (a block's type): two columns, odd colours on the
    // left, three rows from the bottom for colours 1 to 6, the top row for the rest.
    static engine::Vector2 UVoffsetForColor(int color);
    // Lowers the block 0.1 a frame for ten frames, then adds it to the world at layer targetY
    // (the store makes a block placed by layer type 3) and deactivates it.
    void moveDownOne(int targetY);

protected:
    void Start() override;
    // A copy's references point into the copy.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    Voxels::Block _block;

private:
    engine::Routine Sink(int targetY);
};

class GAMES_INVENTIONS_API SingleBlockShatter : public SingleBlock {
protected:
    void Start() override {}
};

} // namespace Tinkra::Scripts::Items
