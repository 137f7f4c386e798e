// The ecosystem in the hosted game, entered from the home menu's tile: "Main" holds the grid with
// its seven populations and the registry; animals spawned on the island (one by the registry, more
// by work in a home) are gone when the child goes home, nothing of the visit is written to the
// device, and a second visit starts on a fresh grid without animals or work counted.
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureController.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

namespace Nat = Runtime::Nature;

class EcosystemHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterNatureScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }
    void Enter() {
        EnterGame("Feldra");
        ASSERT_TRUE(FramesUntil(
            [] {
                auto* world = Nat::NatureController::Instance();
                return world && world->HasMap();
            },
            60.0));
        Frames(6 * 60); // down from the home screen; the grid's first pass is long done
    }
    void Leave() {
        auto cameras = Runtime::Camera::CameraController::Instance();
        ASSERT_TRUE(cameras);
        cameras->SwitchToHomeFromOverview();
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(60);
    }
};

TEST_F(EcosystemHosted, AnimalsOfAVisitGoWithItNothingIsWrittenAndTheNextVisitStartsWithoutAnimals) {
    const auto before = WritableFolders();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        Enter();
        auto grid = Nat::BioGrid::Instance();
        auto animals = Nat::AnimalController::Instance();
        ASSERT_TRUE(grid && animals);
        ASSERT_EQ(grid->spheres.size(), 181u);
        ASSERT_EQ(grid->Populations.size(), 7u);
        EXPECT_EQ(animals->AnimalCount(), 0u) << "a new world holds no animals until the child works it";
        for (const auto& population : grid->Populations) {
            EXPECT_TRUE(population->Animals.empty()) << population->MasterPopulation->Name;
            EXPECT_EQ(population->TreeCount, 0) << population->MasterPopulation->Name;
        }
        EXPECT_EQ(animals->MaxGlobalAnimalPopulation, 35);

        // An animal of a plain template, and a population given one to spawn by work in a home.
        auto plain = engine::GameObject::Create("Hare");
        plain->AddComponent<Nat::AnimalGameObject>()->AnimalCategory = AnimalCategory::Hare;
        plain->SetActive(false);
        // A free spot near the middle (the island's random forests and undergrowth may stand on it).
        engine::Vector2 free(50, 50);
        for (float r = 0; r < 30 && animals->TestCollision(free, Nat::AnimalController::ANIMAL_SPAWN_RADIUS, false);
             r += 1)
            free = engine::Vector2(50 + r, 50 - r * 0.5f);
        ASSERT_NE(animals->SpawnAnimal(free, plain, nullptr, nullptr, {}), nullptr);
        auto open = std::make_shared<Nat::AnimalPopulation>();
        open->Name = "Open";
        open->Animals = {plain};
        grid->Populations.push_back(std::make_shared<Nat::AnimalPopulationInstance>(open));
        grid->EvaluateAll();
        Nat::AnimalPopulationInstance* state = grid->FindPopulation("Open");
        ASSERT_NE(state, nullptr);
        ASSERT_FALSE(state->AvailableBioSpheres.empty());
        const engine::Vector2 home = state->AvailableBioSpheres.front()->Position;
        for (int i = 0; i < 3; ++i) grid->SpawnAnimals(engine::Vector3(home.x, 0, home.y), open.get());
        EXPECT_EQ(state->Animals.size(), 1u);
        EXPECT_EQ(animals->AnimalCount(), 2u);
        Frames(30);

        Leave();
        EXPECT_FALSE(Nat::AnimalController::Instance());
        EXPECT_FALSE(Nat::BioGrid::Instance());
        EXPECT_EQ(Nat::CollisionRefObject::RegisteredCount(), 0u) << "no record outlives the visit";
    }
    ExpectUnchanged(before);
}

} // namespace
} // namespace Feldra
