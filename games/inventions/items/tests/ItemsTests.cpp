// The free items on the real world: the crane block's mesh, glide, turn and landing, the single
// block's texture grid and sink, the shattered block's shards, shared break sound and guards, and
// the scene pool's fetch and park rules they all rely on.
#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/items/SingleBlock.h"
#include "games/inventions/items/tests/FreeBlocksFixture.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/voxels/VoxelChunks.h"
#include "games/inventions/voxels/World.h"

#include "games/kit/scene/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Tinkra::Scripts::Items::BlockExplosion;
using Tinkra::Scripts::Items::CraneBlock;
using Tinkra::Scripts::Items::SingleBlock;
using Tinkra::Scripts::Map::World;
using Tinkra::Scripts::Utilities::ObjectPool;
using Tinkra::Scripts::Voxels::Block;
using Tinkra::Scripts::Voxels::VoxelChunks;

// Drives pooled and hand-made blocks through their routines, frame by frame, and then looks at
// what they left behind: the type in the world's store, the transform, the pool's parked count.
// Objects come from a pool that starts with no ready copies, so the counts reflect what the case
// itself parked. TypeAt reads the chunks' array directly, without going through the world's own
// lookup. The break sound's index and the scene hooks are static, so they are shared by all
// explosions and not tied to one object.
class ItemsTests : public Tinkra::testing::FreeBlocksFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The two zeros follow the order of the pool's templates, crane block and then shattered
        // block: no copy of either is built ahead.
        BuildFreeBlocksPool({0, 0});
        Frames(1);
    }

    // The type of the block in the column of a world position at a layer index (0 on the ground).
    int TypeAt(const Vector3& p, int layer) const {
        // A cell is centred on its whole number, and 29 shifts it to an array index: x 2.3 gives
        // floor(31.8) = 31, cell 2, and z -4.6 gives floor(24.9) = 24, cell -5. Adding 29.5 before
        // floor rounds to the nearest cell; a bare cast would truncate.
        const int X = static_cast<int>(std::floor(p.x + 29.5f)), Z = static_cast<int>(std::floor(p.z + 29.5f));
        return world->chunks->blocks[VoxelChunks::blockIndex(X, layer, Z)].type;
    }
    Ref<CraneBlock> FetchCraneBlock() {
        // With false the pool may build a new copy when none is parked; the result is still null
        // when no template has the name, and that null is passed on for the case to assert.
        auto go = pool->GetObjectForType(CraneBlock::kPoolName, false);
        return go ? go->GetComponent<CraneBlock>() : nullptr;
    }
};

// [SECTION] Crane block ---------------------------------------------------------------------------

TEST_F(ItemsTests, ACraneBlockDarkensItsLowerSideCornersOnlyWhenItWillStandOnTheGround) {
    struct Case {
        int height;
        bool shaded;
    };
    // Height 0 is a block that will rest on the ground, height 3 one that will rest on others; the
    // shading must follow the height alone, since the block value is the same.
    for (const Case c : {Case{0, true}, Case{3, false}}) {
        auto block = FetchCraneBlock();
        ASSERT_TRUE(block);
        // The height goes in before SetBlock, and no frame runs before the lists are read, so they
        // must be right as soon as SetBlock returns.
        block->height = c.height;
        block->SetBlock({5, 0, 0, 0, 0});
        const auto& lists = block->meshLists();
        ASSERT_EQ(lists.vertices.size(), 24u) << "six faces of four corners";
        // Two triangles a face, three indices each: 6 * 2 * 3 = 36.
        ASSERT_EQ(lists.triangles.size(), 36u);
        // Faces: top, +x, -x, +z, -z, bottom; a side's corners lower, upper, upper, lower.
        for (int face = 1; face <= 4; ++face) {
            // Four vertices a face, so face 1 starts at index 4: its lower corners are 4 and 7,
            // its upper ones 5 and 6.
            const auto& lower = lists.colors[static_cast<size_t>(face * 4)];
            const auto& upper = lists.colors[static_cast<size_t>(face * 4 + 1)];
            EXPECT_EQ(lists.colors[static_cast<size_t>(face * 4 + 3)], lower);
            EXPECT_EQ(lists.colors[static_cast<size_t>(face * 4 + 2)], upper);
            if (c.shaded) {
                // Darkness is judged by the sum of the channels, so the exact shade may change
                // without breaking the case; the unshaded corners must match exactly.
                EXPECT_LT(int(lower.r) + lower.g + lower.b, int(upper.r) + upper.g + upper.b) << face;
            } else {
                EXPECT_EQ(lower, upper) << "height " << c.height << " face " << face;
            }
        }
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lists.colors[static_cast<size_t>(i)], lists.colors[0]) << "top unshaded";
        // The lists alone could be right while the drawn mesh is stale, so the renderer's mesh is
        // checked as well.
        const auto mesh = block->blockRenderer->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->vertexCount(), 24);
        pool->PoolObject(block->gameObject());
    }
}

TEST_F(ItemsTests, ADroppedCraneBlockGlidesIntoItsCellTurnedToTheLowerQuarterAndLandsOnItsLayer) {
    struct Case {
        int height;
        float yaw, landedYaw;
        Vector3 from;
    };
    // The yaw drops to the quarter below and is not rounded to the nearest: 135 lands at 90 and
    // 359 at 270, not 0. The positions cover negative cells and the half, where 12.5 goes up to
    // cell 13.
    for (const Case c : {Case{0, 135, 90, {2.3f, 4, -4.6f}}, Case{3, 135, 90, {-7.8f, 6, 11.2f}},
                         Case{0, 359, 270, {12.5f, 2, 0.4f}}, Case{2, 30, 0, {0.2f, 3, 0.2f}}}) {
        // The world's colour 6 differs from the block's own type 1 on purpose: finding 7 in the
        // store shows that the landed type comes from the world's colour.
        world->SetCurrentColor(6);
        auto block = FetchCraneBlock();
        ASSERT_TRUE(block);
        block->transform()->SetPosition(c.from);
        // The pitch of 20 gives the landing something to straighten.
        block->transform()->SetEulerAngles({20, c.yaw, 0});
        block->height = c.height;
        block->SetBlock({1, 0, 0, 0, 0});
        block->Drop();
        EXPECT_FLOAT_EQ(block->blockParent->transform()->localScale().x, CraneBlock::kFlyingScale);
        // The expected cell uses the same rounding as TypeAt, with the height as y: {2.3, 4, -4.6}
        // at height 0 becomes {2, 0, -5}.
        const Vector3 cell(std::floor(c.from.x + 0.5f), static_cast<float>(c.height), std::floor(c.from.z + 0.5f));
        // Parking deactivates the block but does not destroy it, so its transform can still be
        // read below.
        ASSERT_TRUE(FramesUntil([&] { return !block->gameObject()->activeSelf(); }, 5.0)) << "it lands and is parked";
        EXPECT_LT(glm::distance(block->transform()->position(), cell), 0.021f) << "the column's centre";
        // Repeat brings the angle into one turn, so a yaw reported as -90 counts as 270.
        EXPECT_NEAR(engine::Mathf::Repeat(block->transform()->eulerAngles().y, 360.0f), c.landedYaw, 0.5f);
        EXPECT_NEAR(block->transform()->eulerAngles().x, 0.0f, 1e-3f) << "upright";
        EXPECT_EQ(TypeAt(c.from, c.height), 7) << "the world's colour + 1, on layer " << c.height;
        EXPECT_FLOAT_EQ(block->blockParent->transform()->localScale().x, 1.0f);
        // The count stays 1 through all four rounds because the next fetch takes the parked block
        // out again.
        EXPECT_EQ(pool->ParkedCount(CraneBlock::kPoolName), 1);
        EXPECT_TRUE(block->transform()->parent() == pool->gameObject()->transform());
    }
}

// [SECTION] Single block --------------------------------------------------------------------------

TEST_F(ItemsTests, ASingleBlockShowsItsColourInTheTwoColumnGridAndLandsAsTypeThree) {
    // Types 1 to 6 fill three rows of two; 7, 8 and 31 check that the row then stays at 0 while
    // odd and even still choose the column.
    const std::vector<std::tuple<int, engine::Vector2>> offsets = {
        {1, {0, -0.75f}},    {2, {0.5f, -0.75f}}, {3, {0, -0.5f}}, {4, {0.5f, -0.5f}}, {5, {0, -0.25f}},
        {6, {0.5f, -0.25f}}, {7, {0, 0}},         {8, {0.5f, 0}},  {31, {0, 0}}};
    for (const auto& [type, offset] : offsets) EXPECT_EQ(SingleBlock::UVoffsetForColor(type), offset) << type;

    auto go = GameObject::Create("SingleBlock");
    auto look = GameObject::Create("Look");
    look->transform()->SetParent(go->transform(), false);
    look->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture")));
    auto single = go->AddComponent<SingleBlock>();
    // The look must be assigned before SetBlock, or UpdateTexture would return early and the
    // offset would stay unchanged.
    single->rendererObject = look;
    single->SetBlock({5, 0, 0, 0, 0});
    EXPECT_EQ(look->GetComponent<engine::MeshRenderer>()->material()->mainTextureOffset(), engine::Vector2(0, -0.25f));

    const Vector3 at(4.5f, 3.0f, -2.5f);
    go->transform()->SetPosition(at);
    single->moveDownOne(2);
    // Ten frames carry the steps and the routine stores the block when it resumes after the last
    // wait, so twelve leave a little room.
    Frames(12);
    EXPECT_NEAR(go->transform()->position().y, 2.0f, 1e-4f) << "ten steps of 0.1";
    EXPECT_FALSE(go->activeSelf());
    // The block shown was type 5, so the 3 cannot have come from its own value.
    EXPECT_EQ(TypeAt(at, 2), 3) << "the store lands a block placed by layer as type 3";
}

// [SECTION] Shattered block -----------------------------------------------------------------------

TEST_F(ItemsTests, EveryShardRestartsFromItsOwnPlaceInTheBrokenBlocksColour) {
    auto go = pool->GetObjectForType(BlockExplosion::kPoolName, false);
    ASSERT_TRUE(go);
    auto explosion = go->GetComponent<BlockExplosion>();
    go->transform()->SetPosition({3, 2, 3});
    // The second round reuses the same object, whose shards were scattered and shrunk by the
    // first, so it proves that Explode puts them back; the new type proves that it recolours them.
    for (int type : {4, 9}) {
        explosion->block = Block{static_cast<uint8_t>(type), 0, 0, 0, 0};
        ASSERT_TRUE(explosion->Explode());
        ASSERT_EQ(explosion->shards.size(), 8u);
        std::set<std::tuple<float, float, float>> places;
        for (size_t i = 0; i < explosion->shards.size(); ++i) {
            const auto& shard = explosion->shards[i];
            // Checked before a frame passes, while the shards should still stand exactly at their
            // starting places.
            EXPECT_EQ(shard->localPosition(), explosion->positions[i]) << "shard " << i;
            EXPECT_EQ(shard->localScale(), Vector3(1.0f));
            places.insert({shard->localPosition().x, shard->localPosition().y, shard->localPosition().z});
            auto materials = shard->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterials();
            ASSERT_EQ(materials.size(), 2u);
            // Types count from 1 and the palette from 0, so type 4 must show colour 3. The second
            // of a shard's two materials carries it.
            EXPECT_EQ(materials[1]->color(), world->colorForBlockType(type - 1));
        }
        EXPECT_EQ(places.size(), 8u) << "eight shards in eight places";
        Frames(10);
        EXPECT_NE(explosion->shards[0]->localPosition(), explosion->positions[0]) << "they fly apart";
        ASSERT_TRUE(FramesUntil([&] { return !go->activeSelf(); }, 5.0)) << "shrunk, then parked";
        EXPECT_EQ(pool->ParkedCount(BlockExplosion::kPoolName), 1);
        // With true the pool hands out parked copies alone, so this cannot succeed by building a
        // new one; it also wakes the object for the next round.
        go = pool->GetObjectForType(BlockExplosion::kPoolName, true);
        ASSERT_TRUE(go == explosion->gameObject()) << "the same shattered block again";
    }
}

TEST_F(ItemsTests, BreakSoundsCountOneTwoZeroOneAcrossAllExplosionsAndNoneWhileAPhotoIsTakenOrTheSceneIsLeft) {
    auto first = pool->GetObjectForType(BlockExplosion::kPoolName, false)->GetComponent<BlockExplosion>();
    // The first copy is still out, so this fetch has to give a second object, and the shared index
    // can be told from one kept per object.
    auto second = pool->GetObjectForType(BlockExplosion::kPoolName, false)->GetComponent<BlockExplosion>();
    EXPECT_EQ(BlockExplosion::blockSoundIndex, 0);
    std::vector<int> digits;
    for (const auto& explosion : {first, second, first, second}) {
        ASSERT_TRUE(explosion->Explode());
        digits.push_back(BlockExplosion::blockSoundIndex);
        Frames(1);
    }
    // The index moves on before it is recorded and wraps after 2, whichever explosion breaks.
    EXPECT_EQ(digits, (std::vector<int>{1, 2, 0, 1}));

    bool photo = false, back = false;
    int photoDisabled = 0, backDisabled = 0;
    auto& hooks = BlockExplosion::sceneHooks();
    hooks.takingPhoto = [&] { return photo; };
    hooks.disablePhotoButton = [&] { ++photoDisabled; };
    hooks.backPressed = [&] { return back; };
    hooks.disableBackButton = [&] { ++backDisabled; };
    struct Case {
        bool photo, back, shows;
    };
    // The cases fix the order of the guards. A photo refuses the break before either button is
    // held off; a pressed back button refuses it after the photo button's hook has run; a break
    // that shows calls both hooks.
    for (const Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        photo = c.photo;
        back = c.back;
        // The counters run on through the cases, so the checks compare differences from these
        // values.
        const int before = BlockExplosion::blockSoundIndex, photoBefore = photoDisabled, backBefore = backDisabled;
        EXPECT_EQ(first->Explode(), c.shows);
        EXPECT_EQ(BlockExplosion::blockSoundIndex, c.shows ? (before + 1) % 3 : before);
        EXPECT_EQ(photoDisabled - photoBefore, c.photo ? 0 : 1) << "a break holds the photo button off a moment";
        EXPECT_EQ(backDisabled - backBefore, c.shows ? 1 : 0);
    }
}

// [SECTION] Pool and shadow -----------------------------------------------------------------------

TEST_F(ItemsTests, ThePoolHandsOutNamedCopiesAndParksEachOnce) {
    EXPECT_FALSE(pool->GetObjectForType("Photo?", false)) << "no template of that name";
    // The template exists here but nothing is parked, so this null has another cause than the one
    // above.
    EXPECT_FALSE(pool->GetObjectForType(CraneBlock::kPoolName, true)) << "only parked ones: none";
    auto a = pool->GetObjectForType(CraneBlock::kPoolName, false);
    auto b = pool->GetObjectForType(CraneBlock::kPoolName, false);
    ASSERT_TRUE(a && b && !(a == b));
    // The name must match exactly, because PoolObject finds the template by it; a copy with
    // another name would be left alone like the stranger below.
    EXPECT_EQ(a->name(), CraneBlock::kPoolName);
    EXPECT_EQ(b->name(), CraneBlock::kPoolName);
    EXPECT_TRUE(a->activeSelf());
    pool->PoolObject(a);
    pool->PoolObject(b);
    pool->PoolObject(a); // a routine ending after its owner parked it already
    EXPECT_EQ(pool->ParkedCount(CraneBlock::kPoolName), 2) << "parked once each";
    EXPECT_FALSE(a->activeSelf());
    // The queue is first in, first out. After a and b it must be empty: a second entry for a would
    // come out as the third fetch and give one object two users.
    EXPECT_TRUE(pool->GetObjectForType(CraneBlock::kPoolName, true) == a) << "the first parked comes first";
    EXPECT_TRUE(pool->GetObjectForType(CraneBlock::kPoolName, true) == b);
    EXPECT_FALSE(pool->GetObjectForType(CraneBlock::kPoolName, true)) << "a is not handed out twice";

    auto stranger = GameObject::Create("Stranger");
    pool->PoolObject(stranger);
    EXPECT_TRUE(stranger->activeSelf()) << "a name no template has is left alone";
    EXPECT_FALSE(stranger->transform()->parent());
}

TEST_F(ItemsTests, TheCraneBlocksShadowRebuildsItsDiscWhenAsked) {
    auto block = FetchCraneBlock();
    ASSERT_TRUE(block && block->shadows);
    const auto mesh = block->shadows->mesh();
    ASSERT_TRUE(mesh);
    // One vertex for each segment on the rim and one more for the centre, so 24 segments make 25.
    EXPECT_EQ(mesh->vertexCount(), block->shadows->segments + 1);
    block->shadows->segments = 24;
    block->shadows->halfSize = {1.5f, 0.5f};
    block->shadows->RebuildGeometry();
    // Whoever already holds the mesh sees the new shape, since the rebuild fills the same object.
    EXPECT_TRUE(block->shadows->mesh() == mesh) << "the same mesh, rebuilt";
    EXPECT_EQ(mesh->vertexCount(), 25);
    // 24 is a multiple of four, so rim points can fall on both axes and the bounds reach the full
    // half size.
    EXPECT_NEAR(mesh->bounds().extents.x, 1.5f, 1e-4f);
    EXPECT_NEAR(mesh->bounds().extents.z, 0.5f, 1e-4f);
}

} // namespace
