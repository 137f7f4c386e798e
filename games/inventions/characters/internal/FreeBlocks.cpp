// The pooled free blocks and shards as the characters use them.
#include "games/inventions/characters/internal/FreeBlocks.h"

#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/kit/ObjectPool.h"

#include "engine/core/Transform.h"

namespace Tinkra::Scripts::Characters::internal {

using Utilities::ObjectPool;

// Wraps the object pool so that a missing pool, object or component gives null or false instead of
// a crash. TakeCraneBlock hands out a block set to its type and height; the caller holds it until
// it goes back through ReturnToPool or, as in DropCraneBlock, is let go.
engine::Ref<engine::GameObject> TakeCraneBlock(int type, int height) {
    if (!ObjectPool::instance) return nullptr;
    auto object = ObjectPool::instance->GetObjectForType(Items::CraneBlock::kPoolName, false);
    auto crane = object ? object->GetComponent<Items::CraneBlock>() : nullptr;
    if (!crane) return nullptr;
    crane->height = height;
    Voxels::Block block;
    block.type = static_cast<uint8_t>(type);
    crane->SetBlock(block);
    return object;
}

// The position is set before Drop, so the fall starts there.
bool DropCraneBlock(const engine::Vector3& position, int type, int height) {
    auto object = TakeCraneBlock(type, height);
    if (!object) return false;
    object->transform()->SetPosition(position);
    object->GetComponent<Items::CraneBlock>()->Drop();
    return true;
}

// A null object or an absent pool is ignored, so callers needn't test first.
void ReturnToPool(const engine::Ref<engine::GameObject>& object) {
    if (object && ObjectPool::instance) ObjectPool::instance->PoolObject(object);
}

bool ExplodeShatteredBlock(const Voxels::Block& block, const engine::Vector3& position, bool onlyPooled) {
    if (!ObjectPool::instance) return false;
    auto object = ObjectPool::instance->GetObjectForType("ShatteredBlock", onlyPooled);
    auto explosion = object ? object->GetComponent<Items::BlockExplosion>() : nullptr;
    if (!explosion) return false;
    object->transform()->SetPosition(position);
    // The block's data and the place must be in before Explode starts the shards.
    explosion->block = block;
    explosion->Explode();
    return true;
}

} // namespace Tinkra::Scripts::Characters::internal
