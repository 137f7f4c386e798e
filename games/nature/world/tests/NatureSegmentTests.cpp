// Terrain segments: the border skirts and water edges of the grid, the ground material by
// height, the water's on and off, the debounced collider rebuild and the exit reset.
#include "games/nature/world/NatureSegment.h"

#include "FakeTerrain.h"

#include "games/nature/base/GameController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SegmentWater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Feldra::Runtime::Nature::NatureController;
using Feldra::Runtime::Nature::NatureSegment;
using Feldra::Runtime::Nature::testing::FakeTerrain;

// Builds a NatureController root over a FakeTerrain and checks what its segments make of it. World
// sets the levels, hands over the terrain and steps two frames, leaving both in the members that
// the tests read. FakeTerrain records which sides were asked for, so a test can compare the
// segment's own edges with the terrain's calls. Calling World again replaces both members, so a
// test that loops over worlds destroys the old root first.
class NatureSegmentTests : public engine::testing::EngineFixture {
protected:
    engine::Ref<NatureController> World(int segments = 10) {
        root = engine::GameObject::Create("NatureController")->AddComponent<NatureController>();
        root->Segments = segments;
        root->WaterLevel = 0;
        root->BeachOffset = 0.5f;
        root->MountainLevel = 6;
        terrain = std::make_shared<FakeTerrain>();
        // The terrain must be in place before any frame runs, because the root builds on it in the
        // first one.
        root->SetTerrain(terrain);
        // The root builds in its first frame, the segments take their water as they start.
        Frames(2);
        return root;
    }
    engine::Ref<NatureController> root;
    std::shared_ptr<FakeTerrain> terrain;
};

TEST_F(NatureSegmentTests, BorderSegmentsGetTheirSkirtsAndWaterEdges) {
    // Ids count along x, then z: with 10 segments a side, id 59 is column 9, row 5, touching only
    // the high x border. Side 0 faces -z, 1 faces -x, 2 faces +z and 3 faces +x. The push is -1 at
    // a low border, 1 at a high one and 0 inside.
    struct Case {
        int segments, id;
        std::vector<int> sides;
        int pushX, pushZ;
        std::vector<int> waterSides;
    };
    // The last case is a single segment touching all four borders: the low ones win, so it gets
    // sides 1 and 0 and a push of -1 on both axes.
    const Case cases[] = {
        {10, 0, {1, 0}, -1, -1, {1, 0}}, {10, 9, {3, 0}, 1, -1, {3, 0}}, {10, 90, {1, 2}, -1, 1, {1, 2}},
        {10, 99, {3, 2}, 1, 1, {3, 2}},  {10, 45, {}, 0, 0, {}},         {10, 5, {0}, 0, -1, {0}},
        {10, 59, {3}, 1, 0, {3}},        {1, 0, {1, 0}, -1, -1, {1, 0}},
    };
    for (const Case& c : cases) {
        World(c.segments);
        auto* s = root->GetSegement(c.id);
        ASSERT_NE(s, nullptr);
        std::vector<int> sides;
        for (auto& e : s->edges) sides.push_back(e->Side);
        // Comparing vectors also fixes the order: the x side comes before the z side.
        EXPECT_EQ(sides, c.sides) << c.segments << " segments, id " << c.id;
        EXPECT_EQ(terrain->edgeSides[c.id], c.sides) << c.id;
        EXPECT_EQ(s->push_x, c.pushX) << c.id;
        EXPECT_EQ(s->push_z, c.pushZ) << c.id;
        EXPECT_EQ(terrain->waterEdgeSides[c.id], c.waterSides) << c.id;
        ASSERT_NE(s->waterObject, nullptr);
        EXPECT_EQ(static_cast<bool>(s->waterObject->xEdge), c.pushX != 0) << c.id;
        EXPECT_EQ(static_cast<bool>(s->waterObject->zEdge), c.pushZ != 0) << c.id;
        if (s->waterObject->xEdge) {
            EXPECT_EQ(s->waterObject->xEdge->Normal, (engine::Vector3{float(c.pushX), 0, 0}));
        }
        if (s->waterObject->zEdge) {
            EXPECT_EQ(s->waterObject->zEdge->Normal, (engine::Vector3{0, 0, float(c.pushZ)}));
        }
        for (auto& e : s->edges) {
            const engine::Vector3 outward[] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};
            EXPECT_EQ(e->CullNormal, outward[e->Side]) << "side " << e->Side;
        }
        // The old root goes before the next case builds its own, so two worlds never stand at
        // once.
        engine::Object::DestroyImmediate(root->gameObject());
    }
}

TEST_F(NatureSegmentTests, TheGroundMaterialFollowsTheSegmentsHeights) {
    World();
    auto* s = root->GetSegement(44);
    const auto& m = root->Materials;
    struct Case {
        const char* what;
        float minY, maxY;
        engine::Ref<engine::Material> expected;
    };
    // World puts the beach limit at 0 + 0.5 and the mountain level at 6. Both limits are
    // inclusive: a lowest point of 0.5 is beach but 0.51 is not, and a highest point of 6 is snow
    // but 5.9 is not.
    const Case cases[] = {
        {"grass", 1, 5, m.GroundMaterial},
        {"beach", 0.5f, 5, m.GroundSand},
        {"mountain", 1, 6, m.GroundSnow},
        {"from under the beach to the snow", -2, 8, m.GroundSnowSand},
        {"just over the beach", 0.51f, 5.9f, m.GroundMaterial},
    };
    for (const Case& c : cases) {
        s->groundBounds.SetMinMax({0, c.minY, 0}, {1, c.maxY, 1});
        s->ChooseGroundMaterial();
        EXPECT_EQ(s->ActiveGroundMaterial, c.expected) << c.what;
        // Two null materials would compare equal above, so the chosen one must also exist.
        EXPECT_TRUE(s->ActiveGroundMaterial) << c.what;
    }
}

TEST_F(NatureSegmentTests, WaterShowsWhileTheLowestGroundLiesBelowItsLimit) {
    World();
    auto* s = root->GetSegement(12);
    s->WaterLimit = 1;
    struct Step {
        float minY;
        bool active;
    };
    // The steps share one segment and their order matters. At exactly the limit of 1 the water
    // stays on when coming from 0.5 but stays off when coming from 1.5.
    const Step steps[] = {{0.5f, true}, {1, true}, {1.5f, false}, {1, false}, {0.99f, true}};
    for (const Step& st : steps) {
        s->MinY = st.minY;
        s->CheckWater();
        EXPECT_EQ(s->WaterActive(), st.active) << "lowest ground " << st.minY << ": equal keeps the state";
    }
}

TEST_F(NatureSegmentTests, EditsWithinTheDebounceRebuildTheColliderOnceAfterTheLast) {
    World();
    const float step = engine::Time::fixedDeltaTime();
    // The step is a divisor below, so zero must stop the test.
    ASSERT_GT(step, 0.0f);
    for (int id : {0, 3}) {
        auto* s = root->GetSegement(id);
        EXPECT_FLOAT_EQ(s->delay, step * static_cast<float>(id)) << "the stagger by id";
        ASSERT_EQ(s->collider()->sharedMesh(), s->groundMesh);
        ASSERT_EQ(s->colliderRebuilds(), 0);
        // The wait is the segment's stagger plus 0.2 s. With a step of 0.02 s, for example, id 3
        // would wait 0.06 + 0.2 = 0.26 s.
        const float wait = s->delay + 0.2f;
        // First edit, then a second one 0.1 s later: the wait starts again from the second.
        s->UpdateGroundMesh();
        Frames(1, 0.1);
        EXPECT_EQ(s->colliderRebuilds(), 0) << id;
        s->UpdateGroundMesh();
        // Rounding down keeps the loop from running past the wait. For id 0 the first edit's 0.2 s
        // would end about halfway through it, so a count still at zero proves that the second edit
        // restarted the wait.
        const int stepsToWait = static_cast<int>(std::floor(wait / step));
        for (int i = 0; i < stepsToWait; ++i) Frames(1, step);
        EXPECT_EQ(s->colliderRebuilds(), 0) << id << ": not before the wait after the second edit";
        // Two more steps make up for the rounding and carry the time past the wait.
        Frames(2, step);
        EXPECT_EQ(s->colliderRebuilds(), 1) << id;
        EXPECT_FALSE(s->updateColliderDirty);
        EXPECT_EQ(s->collider()->sharedMesh(), s->groundMesh);
        Frames(30, step);
        EXPECT_EQ(s->colliderRebuilds(), 1) << id << ": once";
    }
}

TEST_F(NatureSegmentTests, LeavingTheGamePutsTheSharedFadePropertyBack) {
    World();
    // The id must be set beforehand, or the zero after the reset would prove nothing.
    EXPECT_NE(NatureSegment::FadePropertyId(), 0);
    Feldra::GameController::UnloadStaticObjects();
    EXPECT_EQ(NatureSegment::FadePropertyId(), 0);
    // The fixture still holds the root here, so it is the reset that clears the instance.
    EXPECT_EQ(NatureController::Instance(), nullptr) << "nothing of the visit is reachable";
}

} // namespace
