// The tree controller on a small island of the tests: where PlaceTree plants and refuses, the
// neighbour counts, the nearest-tree queries with their 1-unit rule, the forest shapes and the
// brushes that cannot plant.
#include "games/nature/world/TreeController.h"
#include "games/nature/world/tests/VegetationIsland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using namespace Feldra::Runtime::Nature;
using Feldra::Runtime::Nature::testing::VegetationIsland;

// Sets up one controller on the test island with a single brush and a single model without meshes.
// The cases rest on its numbers: a crown radius of 2, one perch, and full sizes from 0.8 to 1.2.
class TreePlanting : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed, so the drawn sizes and forest spots are the same on each run and a failure
        // can be repeated.
        engine::Random::InitState(7);
        model = std::make_shared<NatureObject>();
        model->Radius = 2;
        model->StemRadius = 0.4f;
        // Exactly one perch, so a single bird is enough to fill a tree in the test of available
        // trees.
        model->BirdPlacements = {{{0, 3, 0}, {}}};
        brush = std::make_shared<TreeBrush>();
        brush->BrushId = Feldra::TreeCategory::Birch;
        brush->Trees = {model};
        brush->TreesMinMaxGrowth = 0.8f;
        brush->TreesMaxMaxGrowth = 1.2f;
        go = engine::GameObject::Create("Trees");
        // A plain pointer into a component of go: it is good until that object is destroyed and
        // must not be used after that.
        controller = go->AddComponent<TreeController>().get();
        controller->SetWorld(&island);
        // The ground rises with x, so a height read at the wrong place shows up in the planted
        // tree's y.
        island.height = [](float x, float z) { return 1 + 0.1f * x; };
    }
    void TearDown() override {
        go = nullptr;
        EngineFixture::TearDown();
    }
    TreeObjectInstance* Plant(Vector2 at, bool ignore = false) {
        return controller->PlaceTree(at, brush.get(), model, ignore);
    }

    // The controller is given a pointer to this island. As a member of the fixture it is destroyed
    // after TearDown, so trees that go with the engine can still take their entries off it.
    VegetationIsland island;
    std::shared_ptr<NatureObject> model;
    std::shared_ptr<TreeBrush> brush;
    engine::Ref<engine::GameObject> go;
    TreeController* controller = nullptr;
};

TEST_F(TreePlanting, PlaceTreeClampsByTheRadiusAndStandsOnTheGround) {
    // With a radius of 2 the centre is kept from 2 to 62 on both axes, as the asked 70 and 64
    // show. The last row lies inside and must not move.
    struct Case {
        Vector2 asked, planted;
    } cases[] = {{{0, 0}, {2, 2}}, {{70, 30}, {62, 30}}, {{-5, 64}, {2, 62}}, {{30, 20}, {30, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.asked.x << ", " << c.asked.y);
        TreeObjectInstance* tree = Plant(c.asked, true);
        ASSERT_NE(tree, nullptr);
        EXPECT_FLOAT_EQ(tree->Positions.x, c.planted.x);
        EXPECT_FLOAT_EQ(tree->Positions.z, c.planted.y);
        // The height belongs to the clamped spot: a tree asked for at x = 70 stands at 62 and so
        // at 7.2, not at 8.
        EXPECT_FLOAT_EQ(tree->Positions.y, 1 + 0.1f * c.planted.x);
    }
}

TEST_F(TreePlanting, PlaceTreeIsRefusedByTreeAndNestEntriesOnly) {
    // The entry has radius 1 and the new crown radius 2, so the circles meet below a distance of
    // 3: 2.99 is refused and 3.01 planted. A stem alone, undergrowth and animals do not block, and
    // the ignore flag lifts even the refusal by a crown.
    struct Case {
        const char* name;
        int mask; // an entry of this kind at (20, 20), radius 1
        float distance;
        bool ignore;
        bool planted;
    } cases[] = {
        {"onto a crown", VegetationMask::Tree, 0, false, false},
        {"onto a crown, collisions ignored", VegetationMask::Tree, 0, true, true},
        {"onto a nest", VegetationMask::Nest, 1, false, false},
        {"beside a crown, circles apart", VegetationMask::Tree, 3.01f, false, true},
        {"beside a crown, circles meeting", VegetationMask::Tree, 2.99f, false, false},
        {"onto a stem alone", VegetationMask::TreeStem, 0, false, true},
        {"onto undergrowth", VegetationMask::SubFoilage | VegetationMask::SolidSubFoilage, 0, false, true},
        {"onto an animal", VegetationMask::Animal, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        island.circles.clear();
        island.AddEntry({20, 20}, 1, c.mask);
        TreeObjectInstance* tree = Plant({20 + c.distance, 20}, c.ignore);
        EXPECT_EQ(tree != nullptr, c.planted);
        // The tree is removed before the next case clears the circles, so it withdraws its own
        // entries while they are still there.
        if (tree) controller->RemoveTree(tree);
    }
}

TEST_F(TreePlanting, EachTreesFullSizeIsDrawnFromItsBrushsRange) {
    // Both start outside the range, so the first draw replaces them.
    float lo = 10, hi = 0;
    for (int i = 0; i < 60; ++i) {
        // The x values run from 2 to 61, within the clamp. Neighbours stand 1 apart with crowns of
        // radius 2, so collisions have to be ignored.
        TreeObjectInstance* tree = Plant({static_cast<float>(i % 60) + 2, 30}, true);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->OriginTreeBrush, brush.get());
        EXPECT_FLOAT_EQ(tree->Growth, 0.25f) << "planted at a quarter of its size";
        lo = std::min(lo, tree->MaxGrowth);
        hi = std::max(hi, tree->MaxGrowth);
    }
    EXPECT_GE(lo, 0.8f);
    EXPECT_LE(hi, 1.2f);
    // Below 0.9 lies a quarter of the range. With even draws, all 60 would miss it with a chance
    // of 0.75 to the power of 60, about 3 in 100 million.
    EXPECT_LT(lo, 0.9f) << "the draws spread over the range";
    EXPECT_GT(hi, 1.1f);
}

TEST_F(TreePlanting, NeighbourCountsRiseWithEachPlantingAndFallWithEachRemoval) {
    // Three trees 5 apart in a row: within 10 of each other only as neighbours in the row.
    TreeObjectInstance* a = Plant({10, 10});
    // Crowns of radius 2 overlap below a distance of 4, so trees 5 apart are planted without
    // ignoring collisions.
    TreeObjectInstance* b = Plant({15, 10});
    TreeObjectInstance* c = Plant({20, 10});
    TreeObjectInstance* far = Plant({50, 50});
    ASSERT_TRUE(a && b && c && far);
    // The density radius meets a crown (radius 2) whose centre is closer than 12.
    EXPECT_EQ(a->Density, 2);
    EXPECT_EQ(b->Density, 2);
    EXPECT_EQ(c->Density, 2);
    EXPECT_EQ(far->Density, 0);
    // A removal has to lower the count of each neighbour at once; otherwise a and c would go on
    // counting a tree that is gone.
    controller->RemoveTree(b);
    EXPECT_EQ(a->Density, 1);
    EXPECT_EQ(c->Density, 1);
    EXPECT_EQ(far->Density, 0);
    EXPECT_EQ(controller->GetNumberOfTrees(), 3);
}

TEST_F(TreePlanting, NearestTreesAreFartherThanOneUnit) {
    TreeObjectInstance* near = Plant({20, 20});
    TreeObjectInstance* next = Plant({26, 20});
    ASSERT_TRUE(near && next);
    // The near tree stands at x = 20 and the next one at 26. From 21.01 the distances are 1.01 and
    // 4.99, so the near one wins as soon as it is past the limit.
    struct Case {
        Vector2 from;
        TreeObjectInstance* expected;
    } cases[] = {
        {{20, 20}, next},     // on the tree itself: the next one
        {{20.5f, 20}, next},  // half a unit away
        {{21, 20}, next},     // exactly 1: not farther
        {{21.01f, 20}, near}, // just past 1
        {{14, 20}, near},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.x);
        EXPECT_EQ(controller->NearestTree(c.from), c.expected);
        EXPECT_EQ(controller->NearestAvailableTree(c.from), c.expected);
    }
    struct Bird : TreeBird {
        void TreeDestroyed(TreeObjectInstance*) override {}
    } bird;
    ASSERT_NE(near->SubscribeBirdInterest(&bird), nullptr);
    EXPECT_EQ(controller->NearestAvailableTree({14, 20}), next) << "a tree with every perch taken is passed over";
    EXPECT_EQ(controller->NearestTree({14, 20}), near);
    // The tree was given a pointer to this local bird, so the bird is taken off before the end of
    // the test destroys it.
    near->UnsubscribeBirdInterest(&bird);
    controller->RemoveTree(next);
    // Just the tree at this very spot is left, and the 1-unit rule excludes it, so the answer is
    // null although a tree exists.
    EXPECT_EQ(controller->NearestTree({20, 20}), nullptr);
}

TEST_F(TreePlanting, ForestShapesPlantWhatTheirSizesAllow) {
    // A dense forest tries a square of 2k by 2k spots: n = 2.5 gives k = 1 and 4 tries, n = 5
    // gives k = 2 and 16. At n = 2.4 the product is 0.96, which is cut to 0, so nothing is tried.
    // The six tries of the last path are two steps of three.
    struct Case {
        const char* name;
        bool dense;
        float n;
        int spread;
        int expectedTries; // free-space tests asked, one per try
    } cases[] = {
        {"dense, r n 0.2 below 1", true, 2.4f, 0, 0}, // k = int(2 * 2.4 * 0.2) = 0
        {"dense, k = 1", true, 2.5f, 0, 4},           // i, j in {-1, 0}
        {"dense, k = 2", true, 5.0f, 0, 16},          // i, j in -2..1
        {"path, spread 1", false, 3, 1, 0},           {"path, n = 2.5 tries three a step", false, 2.5f, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        island.tests = 0;
        // Trees of earlier cases stay standing, so each case is measured by the difference. They
        // can also block a spot, which is why the planted number is bounded by the tries and need
        // not equal them.
        const int before = controller->GetNumberOfTrees();
        if (c.dense) controller->GenerateDenseForest({30, 30}, *brush, model, c.n);
        else controller->GeneratePathForest({30, 30}, *brush, model, c.n, c.spread);
        EXPECT_EQ(island.tests, c.expectedTries);
        EXPECT_LE(controller->GetNumberOfTrees() - before, c.expectedTries);
    }
}

TEST_F(TreePlanting, ForestTreesStartGrownWithinTheirRange) {
    controller->GenerateDenseForest({30, 30}, *brush, model, 10);
    // Without trees the loops below would pass without checking anything.
    ASSERT_GT(controller->GetNumberOfTrees(), 3);
    for (auto& [id, segment] : island.segments)
        for (TreeObjectInstance* tree : segment.trees) {
            EXPECT_LE(tree->Growth, tree->MaxGrowth);
            // Forest trees start at 0.8 or more, where PlaceTree alone leaves a tree at 0.25, so
            // the generator has to grow them after planting.
            EXPECT_GE(tree->Growth, 0.8f);
        }
}

TEST_F(TreePlanting, TheInitialForestsStandInsideTheMapApartFromEachOther) {
    controller->treeBrushes = {brush};
    controller->ForestsTreeRange = {8, 12};
    controller->GenerateVegetation();
    const int planted = controller->GetNumberOfTrees();
    EXPECT_GT(planted, 10);
    int crowns = 0;
    for (const auto& circle : island.circles) {
        // The island also holds entries of other kinds, such as stems. Counting just the crowns
        // gives one per tree, which the last check compares with the controller's own number.
        if (!(circle.mask & VegetationMask::Tree)) continue;
        ++crowns;
        EXPECT_GE(circle.p.x, 2.0f);
        EXPECT_LE(circle.p.x, 62.0f);
        for (const auto& other : island.circles)
            if ((other.mask & VegetationMask::Tree) && other.key != circle.key) {
                // Two radii of 2 make 4; the small allowance is for float rounding.
                EXPECT_GE(glm::distance(circle.p, other.p), 4.0f - 1e-4f) << "crowns never overlap";
            }
    }
    EXPECT_EQ(crowns, planted);
}

TEST_F(TreePlanting, ABrushThatCannotPlantPlantsNothingAndSaysSo) {
    TreeBrush empty;
    empty.BrushId = Feldra::TreeCategory::Oak;
    EXPECT_EQ(empty.GetRandomTree(), nullptr);
    // Counted before the next line, which calls GetRandomTree again and so asks the empty brush a
    // second time.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "has no tree models"), 1);
    EXPECT_EQ(controller->PlaceTree({20, 20}, &empty, empty.GetRandomTree(), false), nullptr);
    EXPECT_EQ(controller->PlaceTree({20, 20}, nullptr, model, false), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "without a brush or a model"), 2);
    EXPECT_EQ(controller->GetNumberOfTrees(), 0);
    EXPECT_TRUE(island.circles.empty());

    controller->treeBrushes = {brush};
    struct Case {
        int index;
        bool found;
    } cases[] = {{0, true}, {1, false}, {-1, false}, {99, false}};
    for (const Case& c : cases) EXPECT_EQ(controller->BrushAt(c.index) != nullptr, c.found) << c.index;
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "No tree brush at index"), 3);
    EXPECT_EQ(controller->BrushFor(Feldra::TreeCategory::None), nullptr) << "no kind: the caller keeps its brush";
    // The list holds just the birch brush, yet asking for pine returns it: a kind without a brush
    // of its own gets one from the list, while None gets null.
    EXPECT_EQ(controller->BrushFor(Feldra::TreeCategory::Pine), brush.get());
    controller->treeBrushes.clear();
    // With no brushes at all the generator has to return without planting or picking from the
    // empty list.
    controller->GenerateVegetation();
    EXPECT_EQ(controller->GetNumberOfTrees(), 0);
}

TEST_F(TreePlanting, TheTreesGoWithTheirControllerAndTheGamesExit) {
    Plant({20, 20});
    Plant({40, 40});
    ASSERT_EQ(controller->GetNumberOfTrees(), 2);
    EXPECT_EQ(TreeController::Instance(), controller);
    // Destroyed at once and not merely released, so the checks below see the state right after the
    // controller has gone. All of it has to be undone by then: the instance pointer, the
    // registered collision objects and the entries on the island.
    engine::Object::DestroyImmediate(go);
    go = nullptr;
    EXPECT_EQ(TreeController::Instance(), nullptr);
    EXPECT_EQ(CollisionRefObject::RegisteredCount(), 0u);
    EXPECT_TRUE(island.circles.empty());
}

} // namespace
