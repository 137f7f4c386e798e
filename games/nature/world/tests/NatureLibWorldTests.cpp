// The world root over the real terrain library: the segments' meshes at the map's counts, an edit
// refreshing the segment under it, and a second visit getting a fresh map with no handler of the
// first one left.
#include "games/nature/world/NatureController.h"

#include "games/nature/base/GameController.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/SegmentWater.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Feldra::NatureLib;
using Feldra::Runtime::Nature::NatureController;

// Runs a NatureController root over the real NatureLib terrain. Visit creates the root, sets its
// levels and optional water filter, hooks its failure callback to a counter and steps two frames
// so that a map exists. The tests then edit through NatureLib's static calls and read the effect
// back from the root and its segments. The map is static state shared between visits, so TearDown
// destroys it before the engine fixture goes down.
class NatureLibWorldTests : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        NatureLib::DestroyCurrentMap();
        EngineFixture::TearDown();
    }
    engine::Ref<NatureController> Visit(bool highResWater) {
        auto root = engine::GameObject::Create("NatureController")->AddComponent<NatureController>();
        root->WaterLevel = 0;
        root->MountainLevel = 6;
        if (highResWater) {
            root->HighResWater = engine::MakeRef<GamesKit::Zuduze::DeviceLockFilter>();
            root->HighResWater->Evaluate();
        }
        root->hooks.MapFailed = [this] { ++failures; };
        Frames(2);
        return root;
    }
    int failures = 0;
};

TEST_F(NatureLibWorldTests, SegmentsHoldTheMapsCountsAndAnEditRefreshesTheSegmentUnderIt) {
    auto root = Visit(true);
    ASSERT_TRUE(root->HasMap());
    EXPECT_EQ(root->WaterLayers, 4);
    // 100 segments are ten by ten, so ids 0 and 99 are opposite corners and 31 is an inner
    // segment.
    ASSERT_EQ(root->segments().size(), 100u);
    for (int id : {0, 31, 99}) {
        auto* s = root->GetSegement(id);
        ASSERT_TRUE(s->groundMesh) << id;
        EXPECT_EQ(s->groundMesh->vertexCount(), 20) << id;
        EXPECT_EQ(s->groundMesh->GetTriangles(0).size(), 48u) << id;
        ASSERT_NE(s->waterObject, nullptr);
        auto water = s->waterObject->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh();
        ASSERT_TRUE(water) << id;
        EXPECT_EQ(water->vertexCount(), 36) << id;
        EXPECT_EQ(water->GetTriangles(0).size(), 96u) << id;
        for (auto& e : s->edges) {
            EXPECT_EQ(e->DisplayMesh->vertexCount(), 6) << id << " side " << e->Side;
            EXPECT_EQ(e->DisplayMesh->GetTriangles(0).size(), 12u) << id << " side " << e->Side;
        }
    }
    // The library and the root agree on the segment of a point.
    NatureLib::Handle handle = 0;
    NatureLib::CollisionConfig config{1};
    EXPECT_EQ(NatureLib::PlaceCollision({15, 37}, 0.5f, handle, config), 31);
    // Ids run along x first: x 15 is column 1 and z 37 is row 3 for segments 10 units wide, giving
    // 3 * 10 + 1 = 31.
    EXPECT_EQ(root->GetSegementID({15, 37}), 31);
    NatureLib::RemoveCollision(handle);
    // The height is read before the edit because the test only knows that raising must increase
    // it, not its value.
    const float before = NatureLib::GetDepth(15, 37);
    NatureLib::ToolRaise({15, 37}, 2, 1, 1, 0);
    EXPECT_GT(NatureLib::GetDepth(15, 37), before);
    EXPECT_EQ(root->GroundVersion, 1) << "the edit was reported inside the call";
    EXPECT_TRUE(root->GetSegement(31)->updateColliderDirty) << "the segment of (15, 37) took the new ground";
    EXPECT_FALSE(root->GetSegement(77)->updateColliderDirty);
}

TEST_F(NatureLibWorldTests, ASecondVisitGetsAFreshMapAndNoHandlerOfTheFirst) {
    auto first = Visit(false);
    ASSERT_TRUE(first->HasMap());
    // Leaving: the reset right after the shell is asked, the scene unloaded later.
    Feldra::GameController::UnloadStaticObjects();
    // The map is already gone here while the first root's object still exists, so the reset clears
    // it, not the object's destruction.
    EXPECT_FALSE(NatureLib::CurrentMapInfo.has_value());
    engine::Object::DestroyImmediate(first->gameObject());

    auto second = Visit(false);
    ASSERT_TRUE(second->HasMap());
    // The counter is not reset between visits, so zero covers both.
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(NatureLib::CurrentMapInfo.has_value());
    NatureLib::ToolRaise({50, 50}, 3, 1, 1, 0);
    EXPECT_EQ(second->GroundVersion, 1) << "one handler, the second visit's";
}

} // namespace
