// A tree's life on a small island of the tests: the planting tool's 0.12 s of growing, the fall
// after a cut and its removal, shrinking and dying, the perches and what Destroy takes away.
#include "games/nature/world/TreeCombiner.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;
using engine::Vector3;
using namespace Feldra::Runtime::Nature;
using Feldra::Runtime::Nature::testing::VegetationIsland;

// Runs trees through their life on the island, planted by a real controller and stepped by hand.
// Each test plants through the controller, advances the engine's clock by a chosen time, calls the
// tree's own step and compares what it reads with values worked out in the test. The trees stay
// raw pointers handed out by the controller, and some tests go on using one after its removal, so
// they rely on the object outliving that call. The random seed is fixed before planting, so a run
// can be repeated.
class TreeLife : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(44);
        model = std::make_shared<NatureObject>();
        model->Radius = 1.5f;
        model->StemRadius = 0.3f;
        model->StemLength = 2;
        model->BirdPlacements = {{{0, 3, 0.5f}, {}}, {{0.5f, 3.5f, 0}, {}}};
        brush.BrushId = Feldra::TreeCategory::Pine;
        brush.Trees = {model};
        go = engine::GameObject::Create("Trees");
        controller = go->AddComponent<TreeController>().get();
        controller->SetWorld(&island);
    }
    void TearDown() override {
        // The trees' object is let go before the engine underneath it is shut down.
        go = nullptr;
        EngineFixture::TearDown();
    }
    // One frame of dt, then the tree's own step.
    bool Step(TreeObjectInstance* tree, float dt) {
        // The frame has to run first: it sets the time step that the tree's update then reads. A
        // false result means that the tree is finished.
        Frames(1, dt);
        return tree->Update();
    }
    TreeObjectInstance* Plant(Vector2 at = {20, 20}) { return controller->PlaceTree(at, &brush, model, false); }

    VegetationIsland island;
    std::shared_ptr<NatureObject> model;
    TreeBrush brush;
    engine::Ref<engine::GameObject> go;
    TreeController* controller = nullptr;
};

TEST_F(TreeLife, GrowJumpsToFullSizeOnceHeldForMoreThanTwelveHundredths) {
    struct Case {
        float dt;
        // The hold must be longer than 0.12 s, not equal to it: steps of 0.06 reach 0.12 at the
        // second call and pass it at the third, and steps of 0.04 need a fourth call.
        int callsUntilGrown;
    } cases[] = {{0.05f, 3}, {0.06f, 3}, {0.13f, 1}, {0.01f, 13}, {0.04f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        // The pointer difference is the case's index, so x runs 10, 18, 26, 34, 42. Earlier trees
        // are left standing, and the 8 units keep the new one clear of them.
        TreeObjectInstance* tree = Plant({10 + 8.0f * (&c - cases), 10});
        ASSERT_NE(tree, nullptr);
        int calls = 0;
        bool grown = false;
        // The cap turns a tree that never grows into a failed count instead of an endless loop.
        while (!grown && calls < 100) {
            Frames(1, c.dt);
            grown = tree->Grow();
            ++calls;
            if (!grown) {
                // Until the hold is long enough, each call marks the tree as growing and refills
                // its shrinking delay, while the size stays at the planted 0.25. There is no
                // gradual growth in between.
                EXPECT_TRUE(tree->growFlag);
                EXPECT_FLOAT_EQ(tree->degrowTimer, tree->DegrowDelay);
                EXPECT_FLOAT_EQ(tree->Growth, 0.25f);
            }
        }
        EXPECT_EQ(calls, c.callsUntilGrown);
        EXPECT_FLOAT_EQ(tree->Growth, tree->MaxGrowth);
        EXPECT_FALSE(tree->Grow()) << "a full-grown tree grows no more";
    }
    // One effect for each of the five cases: the further Grow call on a full-grown tree must not
    // play it again.
    EXPECT_EQ(std::count(island.effects.begin(), island.effects.end(), "TreeMaxGrows"), 5);
}

TEST_F(TreeLife, ACutTreeFallsAwayAlongItsNormalAndIsGoneAfterFourFifthsOfItsFall) {
    const float dts[] = {1.0f / 60, 1.0f / 30, 0.05f};
    for (float dt : dts) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(::testing::Message() << "dt " << dt << " seed " << seed);
            // A new seed for each fall tries the bounds on the duration with 30 different sets of
            // random draws per step length.
            engine::Random::InitState(seed);
            TreeObjectInstance* tree = Plant({32, 32});
            ASSERT_NE(tree, nullptr);
            tree->GrowTo(tree->MaxGrowth);
            // Position and scale are copied before the cut, because the fall changes both and the
            // expected values are measured from here.
            const Vector3 start = tree->Positions;
            const Vector3 scale = tree->Scale;
            ASSERT_TRUE(tree->CutDown({1, 0, 0}));
            // The refused cut points along z, so the check below that z stays put also shows that
            // it did not redirect the fall.
            EXPECT_FALSE(tree->CutDown({0, 0, 1})) << "a falling tree is not cut again";
            const float d = tree->CutDuration();
            EXPECT_GE(d, 0.21f);
            EXPECT_LE(d, 0.42f);
            float t = 0;
            bool standing = true;
            while (standing) {
                standing = Step(tree, dt);
                t += dt;
                // A sine ease out, fast at first. With d = 0.42 and t = 0.21, e is sin(45
                // degrees), about 0.71, so the tree has moved about 2.47 of its 3.5 units. At 80 %
                // of the fall e is about 0.95, so it goes before reaching the end values.
                const float e = std::sin(t / d * engine::Mathf::PI / 2);
                const float ec = std::clamp(e, 0.0f, 1.0f);
                // Through the middle of the fall, not only at its ends.
                EXPECT_NEAR(tree->Positions.x, start.x + 3.5f * ec, 1e-4f);
                EXPECT_NEAR(tree->Positions.z, start.z, 1e-4f);
                EXPECT_NEAR(tree->Scale.y, scale.y + (0.21f - scale.y) * ec, 1e-4f);
                EXPECT_EQ(standing, !(t > 0.8f * d)) << "the tree's clock and this one add the same steps";
            }
            EXPECT_LE(t, 0.336f + dt) << "gone at the first frame past 80 % of at most 0.42 s";
            EXPECT_GT(t, 0.8f * d);
            // Frees the spot at {32, 32} for the next seed's tree and keeps the final count at
            // zero.
            controller->RemoveTree(tree);
        }
    }
    EXPECT_EQ(controller->GetNumberOfTrees(), 0);
}

TEST_F(TreeLife, AFallingTreeTurnsItsUpOntoTheCutDirection) {
    TreeObjectInstance* tree = Plant({30, 30});
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->CutDown({0, 0, -1}));
    // Plays at most 0.1 s. The shortest fall of 0.21 s lasts until 0.168 s, so the tree is looked
    // at while still falling.
    for (int i = 0; i < 10 && tree->IsCutDown(); ++i)
        if (!Step(tree, 0.01f)) break;
    // Turning the unit y axis by the rotation gives the direction of the treetop. A z below -0.6
    // means a lean of more than about 37 degrees towards the cut direction.
    const Vector3 up = tree->Rotation * Vector3(0, 1, 0);
    EXPECT_LT(up.z, -0.6f) << "its top points away from the finger";
}

TEST_F(TreeLife, AnUngrownOrDrownedTreeShrinksAfterItsDelayAndDiesAtItsLimit) {
    struct Case {
        const char* name;
        bool grown;
        float water;
        bool dies;
        // The delay of 0.72 s, the time to shrink at one unit of growth a second, and 0.05 s to
        // spare. From 0.25 down to 0.13 takes 0.12 s, so the ungrown tree has 0.89 s in all.
        float diesBy; // seconds
    } cases[] = {
        {"planted and left", false, 0, true, 0.72f + (0.25f - 0.13f) + 0.05f},
        {"grown on land", true, 0, false, 0},
        {"grown under water", true, 5, true, 0.72f + 1.1f + 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The island's ground lies at height 2, so a level of 5 covers it and 0 leaves it dry.
        island.water = c.water;
        TreeObjectInstance* tree = Plant({12 + 16.0f * (&c - cases), 40});
        ASSERT_NE(tree, nullptr);
        if (c.grown) tree->GrowTo(tree->MaxGrowth);
        // Starts the full delay at this moment, so that t below counts from the same point.
        tree->degrowTimer = tree->DegrowDelay;
        const float dt = 0.01f;
        float t = 0;
        bool alive = true;
        float lowest = tree->Growth;
        // The tree on land is expected to survive, so the loop needs its own end, well past the
        // latest death at 1.87 s.
        while (alive && t < 3) {
            alive = Step(tree, dt);
            t += dt;
            // Stops one step short of the delay, as the summed steps may differ from it by
            // rounding.
            if (t < tree->DegrowDelay - dt) {
                EXPECT_FLOAT_EQ(tree->Growth, c.grown ? tree->MaxGrowth : 0.25f) << "still within its delay";
            }
            lowest = std::min(lowest, tree->Growth);
        }
        EXPECT_EQ(!alive, c.dies);
        if (c.dies) {
            EXPECT_LE(t, c.diesBy);
            EXPECT_GT(t, 0.72f);
            // The tree may stop up to one step above its limit: 0.01 of growth per step, with a
            // little for rounding.
            EXPECT_LE(lowest, tree->DeathLimit + 0.011f);
        }
        controller->RemoveTree(tree);
    }
}

TEST_F(TreeLife, ASmallTreeStandsLowerInTheGroundThanAGrownOne) {
    TreeObjectInstance* tree = Plant({20, 20});
    ASSERT_NE(tree, nullptr);
    tree->growFlag = true;
    Step(tree, 0.016f);
    const float small = tree->Offset.y;
    // 1 - Growth / MaxGrowth is about 0.75: the quadratic ease out gives about 0.94 of the stem.
    const float x = 1 - tree->Growth / tree->MaxGrowth;
    // The 2 is the model's StemLength. With x = 0.75 the ease gives 1 - 0.0625 = 0.9375, so the
    // tree sinks by 1.875 times its height scale. At full growth x is 0 and nothing is sunk.
    EXPECT_NEAR(small, -(1 - (1 - x) * (1 - x)) * tree->Scale.y * 2, 1e-5f);
    tree->GrowTo(tree->MaxGrowth);
    Step(tree, 0.016f);
    EXPECT_FLOAT_EQ(tree->Offset.y, 0.0f);
    EXPECT_LT(small, 0.0f);
}

// Remembers which tree reported its end; null means that the bird was never told.
struct Bird : TreeBird {
    TreeObjectInstance* lost = nullptr;
    void TreeDestroyed(TreeObjectInstance* tree) override { lost = tree; }
};

TEST_F(TreeLife, PerchesGoOneToABirdAndTheLastBirdIsListedWithoutOne) {
    TreeObjectInstance* tree = Plant();
    ASSERT_NE(tree, nullptr);
    // The tree keeps pointers to its subscribers and calls them on removal, so the birds must live
    // until RemoveTree below.
    Bird a, b, c;
    const BirdPlacement* pa = tree->SubscribeBirdInterest(&a);
    const BirdPlacement* pb = tree->SubscribeBirdInterest(&b);
    ASSERT_NE(pa, nullptr);
    ASSERT_NE(pb, nullptr);
    EXPECT_NE(pa, pb);
    EXPECT_FALSE(tree->HasAvailableBirdPlacements());
    // The model has two perches and both are taken, so the third bird gets null.
    EXPECT_EQ(tree->SubscribeBirdInterest(&c), nullptr);
    tree->UnsubscribeBirdInterest(&c);
    tree->UnsubscribeBirdInterest(&a);
    EXPECT_TRUE(tree->HasAvailableBirdPlacements());
    EXPECT_EQ(tree->SubscribeBirdInterest(&c), pa) << "the perch a left is free again";
    controller->RemoveTree(tree);
    EXPECT_EQ(b.lost, tree);
    EXPECT_EQ(c.lost, tree);
    // Bird a unsubscribed before the removal, so it must not be told.
    EXPECT_EQ(a.lost, nullptr);
    EXPECT_EQ(tree->SubscribeBirdInterest(&a), nullptr) << "a destroyed tree offers nothing";
}

TEST_F(TreeLife, DestroyTakesBothCirclesOutOfTheIndexAndTheRegister) {
    TreeObjectInstance* tree = Plant();
    ASSERT_NE(tree, nullptr);
    // Both keys are copied now because they are looked up again after the removal. Zero stands for
    // no entry: the island numbers its circles from 1.
    const CollisionKey crown = tree->IntPtr(), stem = tree->StemCollsionRefPtr;
    ASSERT_NE(crown, 0);
    ASSERT_NE(stem, 0);
    EXPECT_EQ(CollisionRefObject::GetByPtr(crown), tree);
    EXPECT_EQ(CollisionRefObject::GetByPtr(stem), tree) << "a stem hit leads to its tree";
    // Segments are 16 units wide, four to a row, so {20, 20} falls in column 1, row 1, which is
    // segment 5.
    EXPECT_EQ(island.segments[island.SegmentIdAt({20, 20})].trees.size(), 1u);
    controller->RemoveTree(tree);
    EXPECT_EQ(CollisionRefObject::GetByPtr(crown), nullptr);
    EXPECT_EQ(CollisionRefObject::GetByPtr(stem), nullptr);
    EXPECT_FALSE(island.HasEntry(crown));
    EXPECT_FALSE(island.HasEntry(stem));
    EXPECT_TRUE(island.segments[island.SegmentIdAt({20, 20})].trees.empty());
    controller->RemoveTree(tree); // a second removal is ignored
    EXPECT_EQ(controller->GetNumberOfTrees(), 0);
}

} // namespace

namespace {

using namespace Feldra::Runtime::Nature;

// A mesh of n triangles side by side, one unit wide each, its base on y = 0.
engine::Ref<engine::Mesh> Strip(int n) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < n; ++i) {
        // Triangles share no vertices, so n of them give 3n vertices, and triangle i uses indices
        // 3i to 3i + 2. The merge test counts on this.
        vertices.insert(vertices.end(), {{float(i), 0, 0}, {i + 1.0f, 0, 0}, {float(i), 1, 0}});
        triangles.insert(triangles.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

TEST_F(TreeLife, ASegmentsTreesMergeIntoOneMeshAndOneShadowMesh) {
    // The three meshes differ in size, with 12, 3 and 6 vertices, so a merged count tells which of
    // them was used.
    model->SharedMesh = Strip(4);
    model->SharedLODMesh = Strip(1);
    model->SharedShadowMesh = Strip(2);
    TreeObjectInstance* a = Plant({10, 10});
    TreeObjectInstance* b = Plant({30, 30});
    ASSERT_TRUE(a && b);
    a->GrowTo(1);
    b->GrowTo(1);
    TreeCombiner combiner;
    combiner.Combine(false);
    EXPECT_EQ(combiner.mesh, nullptr) << "no trees: no meshes";
    combiner.AddTree(a);
    combiner.AddTree(b);
    struct Case {
        bool lod;
        int vertices;
    } cases[] = {{false, 2 * 12}, {true, 2 * 3}};
    for (const Case& c : cases) {
        combiner.Combine(c.lod);
        ASSERT_NE(combiner.mesh, nullptr);
        EXPECT_EQ(combiner.mesh->vertexCount(), c.vertices);
        // The shadow mesh is the same at either level of detail: two trees of 6 vertices.
        EXPECT_EQ(combiner.shadowMesh->vertexCount(), 2 * 6);
        EXPECT_TRUE(a->HasFrozzen);
        // A copy widened by a thousandth, so that a foot lying right on the edge still counts as
        // inside.
        engine::Bounds around = combiner.Bounds;
        around.extents += engine::Vector3(1e-3f);
        // Each strip starts at its tree's foot: the merged mesh stands where its trees do.
        EXPECT_TRUE(around.Contains(a->Positions));
        EXPECT_TRUE(around.Contains(b->Positions));
        // The feet are 20 apart in x and a strip reaches at most 4 units from its foot, so
        // whichever way the trees are turned the width stays within 28.
        EXPECT_LT(combiner.Bounds.size().x, 20 + 2 * 4 + 1e-3f);
    }
    // The strips are one unit high, which puts the middle of the bounds half a unit above the
    // foot.
    EXPECT_NEAR(b->CullingBounds.center.y, b->Positions.y + 0.5f, 0.05f);
    combiner.RemoveTree(a);
    combiner.RemoveTree(b);
    // Combining after the last tree has left must drop the earlier meshes, not keep showing them.
    combiner.Combine(true);
    EXPECT_EQ(combiner.mesh, nullptr);
    EXPECT_EQ(combiner.shadowMesh, nullptr);
}

} // namespace
