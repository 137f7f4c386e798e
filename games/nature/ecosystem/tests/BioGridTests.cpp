// The habitat grid over the real world root and terrain library: the two lattices and their
// border, the scheduling of one sphere per frame with one visit per pass, the crown shares (alder
// and oak outside the tree share, overlapping crowns added, the register's 128 entries), the
// habitat test's density rule, shares of no ground, and undergrowth that grows up to its cap and
// dies with its habitat.
#include "games/nature/ecosystem/tests/EcosystemIsland.h"

#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/SubFoilageInstance.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Feldra::Runtime::Nature {
namespace {

using EcosystemTesting::EcosystemIsland;

class HabitatGrid : public EcosystemIsland {};

// The sphere radius of the default lattice on the 100-unit island: half of 100 / 9.
constexpr float kSphereRadius = 100.0f / 9.0f / 2.0f;

TEST_F(HabitatGrid, TwoLatticesHold181SpheresAndThe36BorderSpheresNeverBecomeHomes) {
    auto everywhere = Population("Everywhere", AnimalCategory::Hare);
    Build({everywhere});
    ASSERT_EQ(grid->spheres.size(), 181u);
    ASSERT_EQ(grid->bioSpheres.size(), 181u);
    int border = 0;
    for (size_t i = 0; i < grid->spheres.size(); ++i) {
        const BioSphere& s = *grid->spheres[i];
        EXPECT_NEAR(s.Radius, kSphereRadius, 1e-4f);
        EXPECT_EQ(s.MaxFood, 2);
        const bool onBorder =
            s.Position.x < 1e-3f || s.Position.y < 1e-3f || s.Position.x > 100 - 1e-3f || s.Position.y > 100 - 1e-3f;
        EXPECT_EQ(s.AnimalSphere, !onBorder) << i;
        border += onBorder;
        if (i >= 100) {
            EXPECT_FALSE(onBorder) << "the offset lattice fills the gaps inside";
        }
    }
    EXPECT_EQ(border, 36);
    EXPECT_EQ(grid->spheres[0]->Position, engine::Vector2(0, 0));
    EXPECT_EQ(grid->spheres[99]->Position, engine::Vector2(100, 100));
    EXPECT_NEAR(grid->spheres[100]->Position.x, kSphereRadius, 1e-4f);
    EXPECT_NEAR(grid->spheres[180]->Position.y, 100 - kSphereRadius, 1e-3f);

    // A population that asks for nothing is at home in every sphere but the border's.
    grid->EvaluateAll();
    AnimalPopulationInstance* state = grid->FindPopulation(everywhere.get());
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->AvailableBioSpheres.size(), 145u);
    for (BioSphere* home : state->AvailableBioSpheres) EXPECT_TRUE(home->AnimalSphere);
    // A second pass adds none twice.
    grid->EvaluateAll();
    EXPECT_EQ(state->AvailableBioSpheres.size(), 145u);
}

TEST_F(HabitatGrid, APassVisitsEverySphereOnceAndAFrameEvaluatesOneWhateverItsLength) {
    Build();
    grid->activeList = grid->bioSpheres;
    grid->inactiveList.clear();
    std::set<BioSphere*> visited;
    for (int step = 1; step <= 181; ++step) {
        const std::set<BioSphere*> before(grid->activeList.begin(), grid->activeList.end());
        grid->EvaluateNext();
        if (step < 181) {
            ASSERT_EQ(grid->inactiveList.size(), static_cast<size_t>(step));
            ASSERT_EQ(grid->activeList.size(), static_cast<size_t>(181 - step));
            BioSphere* now = grid->inactiveList.back();
            EXPECT_TRUE(before.count(now)) << "taken from the spheres not yet visited";
            EXPECT_TRUE(visited.insert(now).second) << "visited twice in one pass at step " << step;
        } else {
            EXPECT_TRUE(visited.insert(grid->activeList.back()).second);
        }
    }
    EXPECT_EQ(visited.size(), 181u);
    // The lists swapped: the next pass starts with every sphere.
    EXPECT_EQ(grid->activeList.size(), 181u);
    EXPECT_TRUE(grid->inactiveList.empty());

    // A frame of a whole second still moves only one sphere along.
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1, 1.0);
        EXPECT_EQ(grid->inactiveList.size(), static_cast<size_t>(frame));
    }
}

TEST_F(HabitatGrid, CrownSharesLeaveAlderAndOakOutOfTheTreeShareAndAddOverlappingCrowns) {
    Build();
    BioSphere* sphere = SphereAt({50, 50});
    ASSERT_NEAR(sphere->Position.x, 50, 1e-3f);
    const float one = 4.0f / (kSphereRadius * kSphereRadius); // a crown of radius 2
    struct Case {
        const char* name;
        std::vector<TreeCategory> kinds;
        float alder, oak, birch, pine, spruce, tree;
    };
    const Case cases[] = {
        {"alder and oak", {TreeCategory::Alder, TreeCategory::Oak}, one, one, 0, 0, 0, 0},
        {"birch and pine", {TreeCategory::Birch, TreeCategory::Pine}, 0, 0, one, one, 0, 2 * one},
        {"ten spruces on one spot", std::vector<TreeCategory>(10, TreeCategory::Spruce), 0, 0, 0, 0, 10 * one,
         10 * one},
        {"an oak and a spruce", {TreeCategory::Oak, TreeCategory::Spruce}, 0, one, 0, 0, one, one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeObjectInstance*> planted;
        for (size_t i = 0; i < c.kinds.size(); ++i) {
            TreeObjectInstance* tree = Plant(c.kinds[i], {49.0f + static_cast<float>(i % 2) * 2.0f, 50});
            ASSERT_NE(tree, nullptr);
            planted.push_back(tree);
        }
        sphere->MeasureTrees();
        EXPECT_NEAR(sphere->alderP, c.alder, 1e-4f);
        EXPECT_NEAR(sphere->oakP, c.oak, 1e-4f);
        EXPECT_NEAR(sphere->birchP, c.birch, 1e-4f);
        EXPECT_NEAR(sphere->pineP, c.pine, 1e-4f);
        EXPECT_NEAR(sphere->spruceP, c.spruce, 1e-4f);
        EXPECT_NEAR(sphere->treeP, c.tree, 1e-4f);
        EXPECT_NEAR(sphere->emptyP, 1 - c.tree, 1e-4f);
        EXPECT_EQ(sphere->lastObjectVersion, root->TreeVersion);
        for (TreeObjectInstance* tree : planted) trees->RemoveTree(tree);
        Frames(1);
    }
    // Crowns that overlap add up past the whole circle.
    EXPECT_GT(10 * one, 1.0f);
}

TEST_F(HabitatGrid, ARegisterHoldsItsFirst128TreesAndGroundWithoutCellsGivesSharesOfNothing) {
    Build();
    BioSphere* sphere = SphereAt({50, 50});
    for (int i = 0; i < 150; ++i) ASSERT_NE(Plant(TreeCategory::Birch, {50, 50}), nullptr);
    sphere->MeasureTrees();
    EXPECT_EQ(sphere->treeCount, 128);
    EXPECT_NEAR(sphere->birchP, 128 * 4.0f / (kSphereRadius * kSphereRadius), 1e-3f);

    // A circle off the map has no ground under it: its shares are 0, never NaN.
    BioSphere off({-500, -500}, 3, 2, true);
    off.Start(root.get(), animals.get(), undergrowth.get());
    off.MeasureGround();
    for (float share : {off.waterP, off.midP, off.mountainP}) {
        EXPECT_FALSE(std::isnan(share));
        EXPECT_EQ(share, 0.0f);
    }
    EXPECT_EQ(off.lastGroundVersion, root->GroundVersion);
    // And a sphere of no area measures crowns as nothing.
    BioSphere point({50, 50}, 0, 2, true);
    point.Start(root.get(), animals.get(), undergrowth.get());
    point.MeasureTrees();
    EXPECT_FALSE(std::isnan(point.birchP));
}

TEST_F(HabitatGrid, ATreeShareAskedForNeedsATreeOfAnyKindWithADensityInRange) {
    Build();
    BioSphere* sphere = SphereAt({50, 50});
    sphere->waterP = sphere->midP = sphere->mountainP = 0;
    struct Case {
        const char* name;
        float birchPercent, treePercent;
        std::vector<std::pair<TreeCategory, int>> trees; // kind, density
        bool supported;
    };
    const Case cases[] = {
        {"no share asked, no tree", 0, 0, {}, true},
        {"birch asked, no tree", 0.01f, 0, {}, false},
        {"birch asked, a birch of density 5", 0.01f, 0, {{TreeCategory::Birch, 5}}, true},
        {"birch asked, a birch too dense", 0.01f, 0, {{TreeCategory::Birch, 50}}, false},
        {"birch asked, a dense birch and a pine in range",
         0.01f,
         0,
         {{TreeCategory::Birch, 50}, {TreeCategory::Pine, 3}},
         true},
        {"tree share asked, a spruce in range", 0, 0.05f, {{TreeCategory::Spruce, 10}}, true},
        {"tree share asked, only an alder", 0, 0.05f, {{TreeCategory::Alder, 3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<TreeObjectInstance*> planted;
        for (const auto& [kind, density] : c.trees) {
            TreeObjectInstance* tree = Plant(kind, {50, 50});
            ASSERT_NE(tree, nullptr);
            planted.push_back(tree);
        }
        for (size_t i = 0; i < planted.size(); ++i) planted[i]->Density = c.trees[i].second;
        sphere->MeasureTrees();
        HabitatSO habitat;
        habitat.BirchPercent = c.birchPercent;
        habitat.TreePercent = c.treePercent;
        habitat.GeneralTreeDensity = {0, 20};
        EXPECT_EQ(sphere->Evaluate(habitat), c.supported);
        for (TreeObjectInstance* tree : planted) trees->RemoveTree(tree);
        Frames(1);
    }
}

TEST_F(HabitatGrid, UndergrowthGrowsOnePieceAnEvaluationUpToItsCapAndDiesWithItsHabitatAlone) {
    auto kind = std::make_shared<SubFoilageObject>();
    kind->Name = "Tuft";
    kind->Radius = 0.2f;
    auto meadow = std::make_shared<SubFoilageHabitat>();
    meadow->Name = "Meadow";
    meadow->Objects = {kind};
    meadow->MaxSubFoilagePerBioSphere = 4;
    auto other = std::make_shared<SubFoilageHabitat>(*meadow);
    other->Name = "Other";
    Build({}, {meadow, other});
    StopTheGridsSchedule();
    BioSphere* sphere = LandSphere();
    ASSERT_NE(sphere, nullptr) << "the map has land";
    for (BioSphere* s : grid->bioSpheres) s->subFoilageInstances.clear();
    size_t last = sphere->subFoilageInstances.size();
    for (int i = 0; i < 40; ++i) {
        sphere->Evaluate(grid->Populations, grid->SubFoilageHabitats);
        // Each habitat places at most one piece an evaluation.
        EXPECT_LE(sphere->subFoilageInstances.size(), last + 2);
        last = sphere->subFoilageInstances.size();
    }
    EXPECT_EQ(sphere->subFoilageInstances.size(), 4u) << "the cap counts the pieces of every habitat";
    std::set<SubFoilageInstance*> meadowPieces, otherPieces;
    for (SubFoilageInstance* piece : sphere->subFoilageInstances)
        (piece->OriginHabitat == meadow.get() ? meadowPieces : otherPieces).insert(piece);
    ASSERT_EQ(sphere->activeSubFoilageHabitats.size(), 2u);
    ASSERT_FALSE(meadowPieces.empty());
    ASSERT_FALSE(otherPieces.empty());
    std::set<SubFoilageInstance*> removed;
    undergrowth->OnRemoved.Add([&removed](SubFoilageInstance* piece) { removed.insert(piece); });

    // The meadow is lost: its pieces leave the sphere and die at their pace, the other habitat's
    // stay (and it may grow one more into the room).
    meadow->MidPercent = 2;
    sphere->Evaluate(grid->Populations, grid->SubFoilageHabitats);
    EXPECT_EQ(sphere->activeSubFoilageHabitats.size(), 1u);
    for (SubFoilageInstance* piece : sphere->subFoilageInstances) EXPECT_EQ(piece->OriginHabitat, other.get());
    EXPECT_LE(sphere->subFoilageInstances.size(), otherPieces.size() + 1);
    Frames(150, 0.02); // 3 s: the slow death waits up to 2 s and shrinks for 0.2
    for (SubFoilageInstance* piece : meadowPieces) EXPECT_TRUE(removed.count(piece));
    for (SubFoilageInstance* piece : otherPieces) EXPECT_FALSE(removed.count(piece));
}

TEST_F(HabitatGrid, WildFoodComesOneAnEvaluationNoSoonerThanItsDelayUpToTheSpheresCapAndDiesWithItsHabitat) {
    auto berryObject = engine::GameObject::Create("RedBerry");
    auto berry = berryObject->AddComponent<FoodGameObject>();
    berry->FoodCategory = FoodCategory::RedBerry;
    berry->Radius = 0.3f;
    berryObject->SetActive(false);
    auto bushes = std::make_shared<SubFoilageHabitat>();
    bushes->Name = "Bushes";
    bushes->Foods = {"Food/RedBerry"};
    auto shrubs = std::make_shared<SubFoilageHabitat>(*bushes);
    shrubs->Name = "Shrubs";
    Build({}, {bushes, shrubs}, {berry});
    ASSERT_EQ(bushes->FoodTemplates.size(), 1u) << "the grid found the food by its name";
    StopTheGridsSchedule();
    BioSphere* sphere = LandSphere();
    ASSERT_NE(sphere, nullptr);
    sphere->foodObjects.clear();
    sphere->lastFoodSpawn = -100;
    auto evaluate = [&] { sphere->Evaluate(grid->Populations, grid->SubFoilageHabitats); };
    // Two habitats with food and no delay: still one item an evaluation.
    evaluate();
    EXPECT_EQ(sphere->foodObjects.size(), 1u);
    evaluate();
    EXPECT_EQ(sphere->foodObjects.size(), 1u) << "the same moment is not later than the last";
    bushes->FoodMinSpawnDelay = shrubs->FoodMinSpawnDelay = 2;
    struct Step {
        float waitBefore;
        size_t food;
    };
    // The delay of 2 s between two items of the sphere, then its cap of 2.
    const Step steps[] = {{1.0f, 1}, {0.6f, 1}, {0.5f, 2}, {2.5f, 2}};
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        Frames(static_cast<int>(step.waitBefore * 50), 0.02);
        evaluate();
        EXPECT_EQ(sphere->foodObjects.size(), step.food);
    }
    for (const auto& food : sphere->foodObjects) {
        ASSERT_TRUE(food);
        EXPECT_TRUE(sphere->HitTest(engine::Vector2(food->transform()->position().x, food->transform()->position().z)));
    }
    // Both habitats are lost: their food is told to die and leaves the list once gone.
    bushes->MidPercent = shrubs->MidPercent = 2;
    undergrowth->ActivateFood(); // food lives its life in the zoom view only
    evaluate();
    Frames(100, 0.02);
    evaluate();
    EXPECT_TRUE(sphere->foodObjects.empty());
}

} // namespace
} // namespace Feldra::Runtime::Nature
