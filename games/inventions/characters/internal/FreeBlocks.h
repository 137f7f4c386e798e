// The characters' way to the scene's pooled free blocks and shards: a crane block fetched and
// dropped into a cell, one held and handed back, a shattered block set off where a block broke.
// Each does nothing (and answers none) while the scene has no pool or the pool no such template.
#pragma once

#include "games/inventions/voxels/Block.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tinkra::Scripts::Characters::internal {

// A crane block from the pool (a new copy when none is parked) showing a block of `type`, meant
// to land on layer `height`; none without a pool.
engine::Ref<engine::GameObject> TakeCraneBlock(int type, int height);
// Takes a crane block, puts it at `position` and drops it: it glides into the cell and becomes a
// world block there on layer `height`. False when there was none to take.
bool DropCraneBlock(const engine::Vector3& position, int type, int height);
// Parks a crane block with its template's copies again.
void ReturnToPool(const engine::Ref<engine::GameObject>& object);
// A shattered block of `block` exploding at `position`; with onlyPooled only a parked copy is
// used. False when there was none.
bool ExplodeShatteredBlock(const Voxels::Block& block, const engine::Vector3& position, bool onlyPooled);

} // namespace Tinkra::Scripts::Characters::internal
