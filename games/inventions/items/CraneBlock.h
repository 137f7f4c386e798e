// CraneBlock: a free block the machines drop. It shows its block with a one-block mesh of its own,
// glides into its cell (turning to the nearest lower quarter turn), plays its landing pop, is
// written into the world's store and goes back to the scene's pool. It is fetched from the pool as
// "CraneBlock" (ItemTemplates.h builds the template).
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/voxels/Block.h"
#include "games/inventions/voxels/BlockHelper.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
}
namespace GamesKit {
class BlobShadow;
}

namespace Tinkra::Scripts::Items {

class GAMES_INVENTIONS_API CraneBlock : public engine::Component {
public:
    static constexpr const char* kPoolName = "CraneBlock";
    static constexpr const char* kLandingClip = "BlockManCreateBlock";
    // Scale of blockParent while the block flies.
    static constexpr float kFlyingScale = 0.45f;

    // The child whose mesh filter and renderer show the block.
    engine::Ref<engine::GameObject> blockRenderer;
    // The child that plays the landing clip and is scaled while the block flies.
    engine::Ref<engine::GameObject> blockParent;
    // The layer the block lands in (0 on the ground).
    int height = 0;
    engine::Ref<GamesKit::BlobShadow> shadows;
    // The block material every crane block shares, loaded by the first that starts.
    static engine::Ref<engine::Material> material;

    const Voxels::Block& block() const { return _block; }
    // Rebuilds the mesh for the new value.
    void SetBlock(const Voxels::Block& value);
    void MatchTextureToBlockType() { CreateBlockMesh(); }
    // The unit block at the local origin: top, +x, -x, +z, -z, bottom; the side faces' lower
    // corners shaded by ground contact only when the block will stand on the ground.
    void CreateBlockMesh();
    // Lets it go: full size, upright (its yaw kept), blockParent shrunk for the flight, then the
    // landing.
    void Drop();
    // The lists the last mesh was built from (for checks of its faces and colours).
    const Voxels::MeshLists& meshLists() const { return m_Lists; }

protected:
    void Awake() override;
    void Start() override;
    // A copy's references point into the copy.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine Land();
    Voxels::Block _block;
    Voxels::MeshLists m_Lists;
};

} // namespace Tinkra::Scripts::Items
