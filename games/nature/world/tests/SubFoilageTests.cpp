// Undergrowth on a small island of the tests: where a piece fits, its growing in and dying away
// with what its segment is told, ground edits that kill it, the sowing at world build, and the
// merged mesh of a segment in the overview.
#include "games/nature/world/SubFoilageCombiner.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using namespace Feldra::Runtime::Nature;
using Feldra::Runtime::Nature::testing::RecordingSegment;
using Feldra::Runtime::Nature::testing::VegetationIsland;

// Spawns undergrowth through a SubFoilageController on a VegetationIsland and follows the pieces
// until they are grown, dead or merged. UndergrowthKind makes the kinds, and SpawnSubFoilage
// returns a piece, or null where the kind does not fit. Frames drive the growing and dying, while
// the segment under a piece records as strings what it is told. The island's height function and
// circles are shared state that decides every spawn, so tests looping over cases restore them. A
// piece's pointer must not be used once the controller has removed it.
std::shared_ptr<SubFoilageObject> UndergrowthKind(float radius, bool solid = false, bool water = false,
                                                  engine::Vector2 depth = {0, 100}) {
    auto kind = std::make_shared<SubFoilageObject>();
    kind->Radius = radius;
    kind->Solid = solid;
    kind->WaterFoilage = water;
    kind->WaterDepth = depth;
    return kind;
}

// The island is a member, so its address stays valid for the controller during the whole test. The
// object owns the controller, which is kept only as a plain pointer.
class Undergrowth : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(9);
        // With the water surface at 1, the sea is (x - 32) / 4 deep: 0.25 at x = 33, 2 at x = 40,
        // 4 at x = 48 and 7 at x = 60.
        island.water = 1;
        // Land above the water west of x = 32, sea east of it, deeper to the east.
        island.height = [](float x, float) { return x < 32 ? 3.0f : 1.0f - (x - 32) * 0.25f; };
        go = engine::GameObject::Create("Undergrowth");
        controller = go->AddComponent<SubFoilageController>().get();
        // The controller needs its world before the first spawn, which asks it for ground, water
        // and room.
        controller->SetWorld(&island);
    }
    void TearDown() override {
        // The reference is given up before the fixture takes the engine down.
        go = nullptr;
        EngineFixture::TearDown();
    }
    RecordingSegment& SegmentAt(Vector2 p) { return island.segments[island.SegmentIdAt(p)]; }

    VegetationIsland island;
    SubFoilageHabitat habitat;
    engine::Ref<engine::GameObject> go;
    SubFoilageController* controller = nullptr;
};

TEST_F(Undergrowth, APieceNeedsRoomGroundAndWaterToItsKind) {
    // A solid kind needs 1.7 times its radius free, a plain one just its radius. Beside the stem
    // of radius 0.5, a solid kind of radius 1 needs 0.5 + 1.7 = 2.2 between centres: 2.25 is
    // enough and 2.15 is not. A crown does not block at all.
    struct Case {
        const char* name;
        std::shared_ptr<SubFoilageObject> kind;
        // The spot decides the depth that a water kind is tested against. A range of {1, 100}
        // refuses x = 33 with 0.25 of water but accepts x = 40 with 2, and {0, 2} refuses x = 48
        // with 4.
        Vector2 at;
        int blockerMask; // an entry of radius 0.5 at (10, 10), or 0
        bool spawned;
    } cases[] = {
        {"a bush on land", UndergrowthKind(0.5f), {10, 12}, 0, true},
        {"a solid kind 1.71 from the border", UndergrowthKind(1, true), {1.71f, 12}, 0, true},
        {"a solid kind 1.69 from the border", UndergrowthKind(1, true), {1.69f, 12}, 0, false},
        {"a plain kind 1.01 from the border", UndergrowthKind(1), {1.01f, 12}, 0, true},
        {"a solid kind needs 1.7 of room", UndergrowthKind(1, true), {10, 12.15f}, VegetationMask::TreeStem, false},
        {"a solid kind with 1.7 of room", UndergrowthKind(1, true), {10, 12.25f}, VegetationMask::TreeStem, true},
        {"onto a stem", UndergrowthKind(0.5f), {10, 10.5f}, VegetationMask::TreeStem, false},
        {"onto food", UndergrowthKind(0.5f), {10, 10.5f}, VegetationMask::Food, false},
        {"onto a nest", UndergrowthKind(0.5f), {10, 10.5f}, VegetationMask::Nest, false},
        {"onto other undergrowth", UndergrowthKind(0.5f), {10, 10.5f}, VegetationMask::SubFoilage, false},
        {"under a crown", UndergrowthKind(0.5f), {10, 10.5f}, VegetationMask::Tree, true},
        {"a bush in the sea", UndergrowthKind(0.5f), {40, 12}, 0, false},
        {"a water plant at any depth", UndergrowthKind(0.5f, false, true), {60, 12}, 0, true},
        {"a water plant on land", UndergrowthKind(0.5f, false, true), {10, 12}, 0, false},
        {"a water plant too shallow", UndergrowthKind(0.5f, false, true, {1, 100}), {33, 12}, 0, false},
        {"a water plant deep enough", UndergrowthKind(0.5f, false, true, {1, 100}), {40, 12}, 0, true},
        {"a water plant too deep", UndergrowthKind(0.5f, false, true, {0, 2}), {48, 12}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A blocker left by the previous case would take the room of this one.
        island.circles.clear();
        if (c.blockerMask) island.AddEntry({10, 10}, 0.5f, c.blockerMask);
        SubFoilageInstance* piece = controller->SpawnSubFoilage(&habitat, c.kind, c.at, 1, true);
        EXPECT_EQ(piece != nullptr, c.spawned);
        // Several cases use the same spot, so a piece left standing would block the next.
        if (piece) controller->Remove(piece);
    }
}

TEST_F(Undergrowth, ASolidPiecesCircleCarriesBothKindsAndAPlateHasNone) {
    // The circle's radius is the kind's radius times the piece's scale, here 1 * 1.5. The last
    // argument asks for a circle; the plate passes false and gets none.
    SubFoilageInstance* solid = controller->SpawnSubFoilage(&habitat, UndergrowthKind(1, true), {10, 10}, 1.5f, true);
    SubFoilageInstance* plate = controller->SpawnSubFoilage(&habitat, UndergrowthKind(2), {20, 40}, 1, false);
    ASSERT_TRUE(solid && plate);
    ASSERT_EQ(island.circles.size(), 1u);
    EXPECT_EQ(island.circles[0].mask, VegetationMask::SubFoilage | VegetationMask::SolidSubFoilage);
    EXPECT_FLOAT_EQ(island.circles[0].r, 1.5f);
    EXPECT_EQ(CollisionRefObject::GetByPtr(solid->IntPtr()), solid);
    // Key 0 stands for no circle, so it cannot be used to look a piece up.
    EXPECT_EQ(plate->IntPtr(), 0);
    EXPECT_EQ(plate->Segment, &SegmentAt({20, 40})) << "a plate without a circle still has its segment";
    EXPECT_FLOAT_EQ(solid->Positions.y, 3.0f) << "stands on the ground";
}

TEST_F(Undergrowth, APieceGrowsInDrawnSinglyThenJoinsItsSegmentsMesh) {
    SubFoilageInstance* piece = controller->SpawnSubFoilage(&habitat, UndergrowthKind(0.5f), {10, 10}, 2, true);
    ASSERT_NE(piece, nullptr);
    RecordingSegment& segment = SegmentAt({10, 10});
    // This starting scale lasts only until the first frame, which draws progress 0 and so sets 2 *
    // 0 = 0.
    EXPECT_FLOAT_EQ(piece->Scale.x, 0.1f);
    // 0.2 s at 1/16 s a frame: progress 0, 0.3125, 0.625, 0.9375 drawn singly, then 1: joined.
    const float drawn[] = {0, 0.3125f, 0.625f, 0.9375f};
    for (float p : drawn) {
        Frames(1, 0.0625);
        // Progress rises by 0.0625 / 0.2 = 0.3125 a frame, so the full scale of 2 gives 0, 0.625,
        // 1.25 and 1.875.
        EXPECT_FLOAT_EQ(piece->Scale.x, 2 * p);
    }
    // Only the first of these frames joins the mesh; the other two show that the segment is told
    // nothing more afterwards.
    Frames(3, 0.0625);
    const std::vector<std::string> expected{"render", "render", "render", "render", "frezz"};
    EXPECT_EQ(segment.said, expected);
    EXPECT_FLOAT_EQ(piece->Scale.x, 2.0f);
}

TEST_F(Undergrowth, DyingFastWhileGrowingInShrinksFromFullSizeAndRemovesThePiece) {
    SubFoilageInstance* piece = controller->SpawnSubFoilage(&habitat, UndergrowthKind(0.5f), {10, 10}, 2, true);
    ASSERT_NE(piece, nullptr);
    // The key is copied now because the piece cannot be asked for it after its removal.
    const CollisionKey key = piece->IntPtr();
    RecordingSegment& segment = SegmentAt({10, 10});
    Frames(2, 0.05f); // progress 0 and 0.25 drawn
    piece->Die(true);
    piece->Die(false); // only once
    std::vector<float> scales;
    for (int frame = 0; frame < 10 && controller->Count() > 0; ++frame) {
        Frames(1, 0.05f);
        // The count is checked again after the frame, since that frame may have removed the piece
        // whose scale would be read.
        if (controller->Count() > 0) scales.push_back(piece->Scale.x);
    }
    EXPECT_EQ(controller->Count(), 0u);
    ASSERT_GE(scales.size(), 4u);
    // The shrink: (1 - p) of the full size at p = 0, 0.25, 0.5, 0.75; the growing stopped.
    EXPECT_FLOAT_EQ(scales[0], 2.0f);
    // A fast death takes 0.2 s, so a frame of 0.05 s adds 0.25 of progress: 2 * (1 - 0.25) = 1.5.
    EXPECT_FLOAT_EQ(scales[1], 1.5f);
    EXPECT_FLOAT_EQ(scales[2], 1.0f);
    EXPECT_FLOAT_EQ(scales[3], 0.5f);
    // The growing would have finished within these frames, so a missing "frezz" proves that dying
    // stopped it.
    EXPECT_EQ(std::count(segment.said.begin(), segment.said.end(), "frezz"), 0);
    EXPECT_EQ(std::count(segment.said.begin(), segment.said.end(), "unfrezz"), 1);
    EXPECT_EQ(segment.said.back(), "remove");
    // Both ways to the piece must be gone: the circle on the island and the lookup by key.
    EXPECT_FALSE(island.HasEntry(key));
    EXPECT_EQ(CollisionRefObject::GetByPtr(key), nullptr);
}

TEST_F(Undergrowth, AGroundEditKillsWhatNoLongerFits) {
    struct Case {
        const char* name;
        std::shared_ptr<SubFoilageObject> kind;
        Vector2 at;
        // The new height counts against the water at 1: 0.5 floods the land, 6 leaves it dry, and
        // 2 lifts the sea bed out of the water.
        float newHeight;
        bool dies;
        float within; // seconds
    } cases[] = {
        {"land flooded: dies slowly", UndergrowthKind(0.5f), {10, 10}, 0.5f, true, 2.3f},
        {"land raised: lives", UndergrowthKind(0.5f), {10, 20}, 6, false, 0},
        {"water raised dry: dies fast", UndergrowthKind(0.5f, false, true), {40, 10}, 2, true, 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SubFoilageInstance* piece = controller->SpawnSubFoilage(&habitat, c.kind, c.at, 1, true);
        ASSERT_NE(piece, nullptr);
        // Six frames make 0.3 s, more than the 0.2 s of growing in.
        Frames(6, 0.05f); // grown in
        // The piece on raised land survives into the next case, so a death is seen as a drop from
        // this count, not as an empty controller.
        const size_t before = controller->Count();
        // The whole island becomes flat, but only this piece is told to check its ground again, so
        // an earlier survivor does not react.
        island.height = [h = c.newHeight](float, float) { return h; };
        piece->UpdateDepth();
        EXPECT_EQ(piece->IsDying(), c.dies);
        float t = 0;
        // The 3 s limit ends the wait for a piece that lives, and is longer than the slow death's
        // 2.3 s.
        while (controller->Count() == before && t < 3) {
            Frames(1, 0.05f);
            t += 0.05f;
        }
        EXPECT_EQ(controller->Count() < before, c.dies);
        if (c.dies) {
            EXPECT_LE(t, c.within);
        }
        // The next case needs the original land and sea to spawn on.
        island.height = [](float x, float) { return x < 32 ? 3.0f : 1.0f - (x - 32) * 0.25f; };
    }
}

TEST_F(Undergrowth, TheOverviewMergesOnlyTheKindsSeenThere) {
    auto seen = UndergrowthKind(0.5f);
    seen->VisibleInOverView = true;
    seen->SharedMesh = engine::MakeRef<engine::Mesh>();
    seen->SharedMesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    seen->SharedMesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
    auto hidden = UndergrowthKind(0.5f);
    // Both kinds share one triangle, so the merged vertex count tells how many pieces went in: 3
    // for one, 6 for two.
    hidden->SharedMesh = seen->SharedMesh;
    SubFoilageInstance* a = controller->SpawnSubFoilage(&habitat, hidden, {10, 10}, 1, true);
    SubFoilageInstance* b = controller->SpawnSubFoilage(&habitat, seen, {12, 10}, 1, true);
    ASSERT_TRUE(a && b);
    SubFoilageCombiner combiner;
    combiner.AddObject(a);
    // The second argument asks for the overview mesh, which leaves out kinds not visible there.
    combiner.Combine(false, true);
    EXPECT_EQ(combiner.mesh, nullptr) << "nothing seen in the overview: no merged mesh";
    combiner.AddObject(b);
    combiner.Combine(false, true);
    ASSERT_NE(combiner.mesh, nullptr);
    EXPECT_EQ(combiner.mesh->vertexCount(), 3);
    combiner.Combine(false, false);
    EXPECT_EQ(combiner.mesh->vertexCount(), 6);
    combiner.RemoveObject(b);
    // Removing the same piece again must change nothing, or the overview count would fall to -1.
    combiner.RemoveObject(b);
    EXPECT_EQ(combiner.overviewCount, 0);
}

} // namespace
