// The animal registry and the populations' spawn rules over the real world root and terrain
// library: a population's first member at its second work event, the next after three more, none
// within its spawn delay; the global cap letting 36 animals live for a cap of 35; spots taken by a
// stem or an animal refused; the six nearest of seven animals calling; a loop over the animals
// that removes one further on; the nearest home.
#include "games/nature/ecosystem/tests/EcosystemIsland.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {
namespace {

using EcosystemTesting::EcosystemIsland;

class AnimalRegistry : public EcosystemIsland {
protected:
    // Game time moves past a population's spawn delay (1 s by default).
    void Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 50)), 0.02); }
    // A home of the population in the middle of the map.
    BioSphere* Home(AnimalPopulationInstance& state) const {
        for (BioSphere* home : state.AvailableBioSpheres)
            if (glm::distance(home->Position, engine::Vector2(50, 50)) < 10) return home;
        return nullptr;
    }
};

TEST_F(AnimalRegistry, APopulationSpawnsAtItsSecondWorkEventThenAfterThreeAndNeverWithinASecond) {
    auto hares = Population("Hares", AnimalCategory::Hare);
    Build({hares});
    grid->EvaluateAll();
    AnimalPopulationInstance* state = grid->FindPopulation("Hares");
    ASSERT_NE(state, nullptr);
    BioSphere* home = Home(*state);
    ASSERT_NE(home, nullptr);
    const engine::Vector3 work(home->Position.x, 0, home->Position.y);
    std::vector<AnimalCategory> heard;
    animals->OnAnimalSpawned.Add([&heard](AnimalCategory kind) { heard.push_back(kind); });
    Wait(1.1f);

    // One event at a time; the count of members after each.
    struct Step {
        float waitBefore;
        size_t members;
    };
    const Step steps[] = {
        {0, 0},    {0, 1},            // the first member at the second event
        {1.1f, 1}, {0, 1}, {0, 2},    // then three more events (and a second since the last)
        {0.3f, 2}, {0, 2}, {0, 2},    // within a second of the last: none, however many events
        {0, 2},    {0, 2}, {0.9f, 3}, // past the second: the events counted meanwhile spawn at once
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        if (step.waitBefore > 0) Wait(step.waitBefore);
        grid->SpawnAnimals(work, hares.get());
        EXPECT_EQ(state->Animals.size(), step.members);
    }
    EXPECT_EQ(animals->AnimalCount(), 3u);
    EXPECT_EQ(heard, std::vector<AnimalCategory>(3, AnimalCategory::Hare));
    // Each member stands in a home of its population, under the registry, with its circle.
    for (AnimalObjectInstance* member : state->Animals) {
        EXPECT_EQ(member->PopulationInstance, state);
        ASSERT_NE(member->bioSphere, nullptr);
        EXPECT_TRUE(state->HasBioSphere(member->bioSphere));
        EXPECT_EQ(animals->FindAnimal(member->PtrKey), member);
        EXPECT_EQ(member->trans->parent().get(), animals->transform().get());
        EXPECT_NE(member->CollsionRefPtr, 0);
    }
    // A work event of a population the grid does not know does nothing.
    grid->SpawnAnimals(work, "Unicorns");
    AnimalPopulation stranger;
    grid->SpawnAnimals(work, &stranger);
    EXPECT_EQ(state->TreeCount, 0);
}

TEST_F(AnimalRegistry, TheGlobalCapOf35LetsThe36thAnimalLiveAndRefusesThe37th) {
    Build();
    const auto hare = Template(AnimalCategory::Hare);
    int spawned = 0;
    for (int i = 0; i < 40; ++i) {
        const engine::Vector2 at(10.0f + static_cast<float>(i % 8) * 10.0f, 10.0f + static_cast<float>(i / 8) * 10.0f);
        if (animals->SpawnAnimal(at, hare, nullptr, nullptr, {0, 0, 0})) ++spawned;
    }
    EXPECT_EQ(spawned, 36);
    EXPECT_EQ(animals->AnimalCount(), 36u);
}

TEST_F(AnimalRegistry, ASpotTakenByAStemOrAnAnimalIsRefusedAndAFreeOneIsNot) {
    Build();
    const auto fox = Template(AnimalCategory::Fox);
    ASSERT_NE(Plant(TreeCategory::Pine, {30, 30}), nullptr);
    struct Case {
        const char* name;
        engine::Vector2 at;
        bool spawns;
    };
    const Case cases[] = {
        {"on a stem", {30, 30}, false},
        {"free", {60, 60}, true},
        {"on that animal", {60.5f, 60}, false},
        {"clear of it", {62, 60}, true},
        {"under a crown, clear of its stem", {31.5f, 30}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(animals->SpawnAnimal(c.at, fox, nullptr, nullptr, {0, 0, 0}) != nullptr, c.spawns);
    }
    EXPECT_EQ(animals->TestAnimalCollision({61, 60}, 2), 2);
    EXPECT_EQ(animals->TestNatureCollision({30, 30}, 1), 1);
    // Far off the map the point is held inside it, never lost.
    EXPECT_GE(animals->TestAnimalCollision({-1000, 60}, 0.5f), 0);
}

TEST_F(AnimalRegistry, OfSevenAnimalsInRangeTheSixNearestCallAndTheFarOnesNever) {
    Build();
    const auto deer = Template(AnimalCategory::Deer);
    const engine::Vector3 camera(20, 0, 20);
    animals->ZoomCameraPosition = [camera] { return camera; };
    std::vector<AnimalObjectInstance*> byDistance;
    for (int i = 0; i < 9; ++i) {
        // Seven within the radius of 20, two beyond it.
        const float d = i < 7 ? 2.0f + 2.5f * static_cast<float>(i) : 25.0f + 3.0f * static_cast<float>(i);
        AnimalObjectInstance* animal = animals->SpawnAnimal({camera.x + d, camera.z}, deer, nullptr, nullptr, {});
        ASSERT_NE(animal, nullptr) << i;
        byDistance.push_back(animal);
    }
    // Their heights differ with the ground: the distance is measured in 3D from where they stand.
    animals->ChooseAmbientLoops();
    ASSERT_EQ(animals->currentLoops.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(animals->currentLoops[i].get(), byDistance[i]->animalGameObject.get()) << i;

    // The choice waits for the period; a removed animal is skipped by the steps in between.
    animals->ambientTimer = 2;
    animals->RemoveAnimal(byDistance[0]);
    Frames(1);
    animals->AmbientStep(0.5f);
    EXPECT_EQ(animals->currentLoops.size(), 6u);
    animals->AmbientStep(2.0f);
    EXPECT_EQ(animals->currentLoops.size(), 6u) << "six of the eight left, the seventh now in";
    EXPECT_EQ(animals->currentLoops.back().get(), byDistance[6]->animalGameObject.get());
}

TEST_F(AnimalRegistry, ALoopOverTheAnimalsSkipsOneAnEarlierCallRemovedAndAreaQueriesFindTheRest) {
    Build();
    const auto wolf = Template(AnimalCategory::Wolf);
    std::vector<AnimalObjectInstance*> pack;
    for (int i = 0; i < 5; ++i)
        pack.push_back(animals->SpawnAnimal({40.0f + 2.0f * i, 40}, wolf, nullptr, nullptr, {}));
    ASSERT_EQ(std::count(pack.begin(), pack.end(), nullptr), 0);
    std::vector<CollisionKey> seen;
    bool removed = false;
    animals->ForeachAnimal([&](AnimalObjectInstance* animal) {
        seen.push_back(animal->PtrKey);
        if (!removed) {
            removed = true;
            // The first removes every other one of the pack that comes after it.
            for (AnimalObjectInstance* other : pack)
                if (other != animal && other->PtrKey > animal->PtrKey) {
                    animals->RemoveAnimal(other);
                    break;
                }
        }
    });
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(animals->AnimalCount(), 4u);
    EXPECT_EQ(animals->GetAnimalsInArea({44, 40}, 10).size(), 4u);
    EXPECT_TRUE(animals->GetAnimalsInArea({80, 80}, 3).empty());
    EXPECT_EQ(animals->GetCollsionFilter(true), VegetationMask::Animal);
    EXPECT_EQ(animals->GetCollsionFilter(false),
              VegetationMask::TreeStem | VegetationMask::Animal | VegetationMask::SolidSubFoilage);
}

TEST(AnimalPopulations, TheNearestHomeIsTheFirstOfEqualOnesAndNoneFrom316UnitsAway) {
    AnimalPopulationInstance state(std::make_shared<AnimalPopulation>());
    EXPECT_EQ(state.LastFavTime, -9999);
    BioSphere a({10, 0}, 3, 2, true), b({-10, 0}, 3, 2, true), c({0, 30}, 3, 2, true), far({400, 0}, 3, 2, true);
    state.AddBioSphere(&a);
    state.AddBioSphere(&b);
    state.AddBioSphere(&c);
    struct Case {
        engine::Vector2 from;
        BioSphere* nearest;
    };
    const Case cases[] = {{{0, 0}, &a}, {{-1, 0}, &b}, {{0, 25}, &c}, {{-400, 0}, nullptr}};
    for (const Case& k : cases) EXPECT_EQ(state.FindClosestBioAvalibleBioSphere(k.from), k.nearest);
    state.RemoveBioSphere(&a);
    EXPECT_EQ(state.FindClosestBioAvalibleBioSphere({0, 0}), &b);
    state.AddBioSphere(&far);
    EXPECT_EQ(state.FindClosestBioAvalibleBioSphere({400, 315}), &far) << "315 away (99225 squared)";
    EXPECT_EQ(state.FindClosestBioAvalibleBioSphere({400, 317}), nullptr) << "317 away (100489 squared)";
}

TEST(AnimalPopulations, SpawnRulesNeedWorkTimeAndRoomAndNeverWrapForHugeCounts) {
    auto population = std::make_shared<AnimalPopulation>();
    AnimalPopulationInstance state(population);
    state.lastSpawnTime = -100;
    struct Case {
        int base, multiplier, treeCount, maxPopulation;
        bool can;
    };
    const Case cases[] = {
        {1, 1, 1, 10, false},           {1, 1, 2, 10, true}, {0, 0, 1, 10, true}, {1, 1, 2, 0, false},
        {100000, 100000, 5, 10, false},
    };
    for (const Case& c : cases) {
        population->TreeDelayBase = c.base;
        population->TreeDelayMultiplier = c.multiplier;
        population->MaxPopulation = c.maxPopulation;
        state.TreeCount = c.treeCount;
        EXPECT_EQ(state.CanSpawn(), c.can) << c.base << " " << c.multiplier << " " << c.treeCount;
    }
    AnimalPopulationInstance orphan(nullptr);
    orphan.TreeCount = 100;
    EXPECT_FALSE(orphan.CanSpawn());
}

} // namespace
} // namespace Feldra::Runtime::Nature
