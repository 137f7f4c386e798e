// BlockCharacterDropBlock: a carried block let go over its cell: it grows back to full size while it
// settles into the cell's middle on the ground, turned down to its quarter, then is written into the
// world's store in the current colour and goes. Its block value gives the shown colour.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API BlockCharacterDropBlock : public engine::Component {
public:
    static constexpr float kWait = 0.1f;

    engine::Ref<engine::GameObject> blockRenderer;
    engine::Ref<engine::GameObject> blockParent;

    const Voxels::Block& block() const { return _block; }
    // Stores the value and tints the renderer in the world's colour for it.
    void SetBlock(const Voxels::Block& value);
    void Drop();
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine Sink();
    Voxels::Block _block;
};

} // namespace Tinkra::Scripts::Characters
