// The ecosystem in the hosted game, entered from the home menu's tile: "Main" holds the grid with
// its seven populations and the registry; animals spawned on the island (one by the registry, more
// by work in a home) are gone when the child goes home, nothing of the visit is written to the
// device, and a second visit starts on a fresh grid without animals or work counted; the scene's
// device filters reach their users.
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/SceneComponents.h"
#include "games/nature/world/TextureController.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

namespace Nat = Runtime::Nature;

class EcosystemHosted : public NatureHostedFixture {
protected:
    void Enter() {
        EnterIsland();
        if (HasFatalFailure()) return;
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
        // (the island's forests are its own each visit: the first free spot of a row across it)
        Nat::AnimalObjectInstance* lone = nullptr;
        for (float x = 20; !lone && x < 80; x += 1.5f)
            lone = animals->SpawnAnimal({x, 50}, plain, nullptr, nullptr, {});
        ASSERT_NE(lone, nullptr);
        auto open = std::make_shared<Nat::AnimalPopulation>();
        open->Name = "Open";
        open->Animals = {plain};
        grid->Populations.push_back(std::make_shared<Nat::AnimalPopulationInstance>(open));
        grid->EvaluateAll();
        Nat::AnimalPopulationInstance* state = grid->FindPopulation("Open");
        ASSERT_NE(state, nullptr);
        ASSERT_FALSE(state->AvailableBioSpheres.empty());
        const engine::Vector2 home = state->AvailableBioSpheres.front()->Position;
        // Work in the home until its population has a member (a spot the spawn draws may be taken).
        for (int i = 0; i < 60 && state->Animals.empty(); ++i) {
            grid->SpawnAnimals(engine::Vector3(home.x, 0, home.y), open.get());
            Frames(70); // past the population's spawn delay
        }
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

// A hare of the game's own template, spawned by the registry in the overview, shows its overview
// model; the switch into the zoom view reaches it through the world root and shows its close-up one.
TEST_F(EcosystemHosted, TheViewSwitchReachesTheAnimalsAndSwapsTheirModels) {
    Enter();
    auto grid = Nat::BioGrid::Instance();
    auto animals = Nat::AnimalController::Instance();
    auto* world = Nat::NatureController::Instance();
    Nat::AnimalPopulationInstance* hares = grid->FindPopulation("Hares");
    ASSERT_TRUE(hares && !hares->MasterPopulation->Animals.empty()) << "the hares' template resolved";
    const auto hare = hares->MasterPopulation->Animals.front();
    Nat::AnimalObjectInstance* spawned = nullptr;
    for (float x = 30; !spawned && x < 70; x += 1.5f) spawned = animals->SpawnAnimal({x, 50}, hare, hares, nullptr, {});
    ASSERT_NE(spawned, nullptr);
    Frames(10);
    auto look = spawned->animalGameObject;
    ASSERT_TRUE(look && look->AnimalGO && look->LODAnimalGO);
    EXPECT_EQ(look->AnimalCategory, AnimalCategory::Hare);
    ASSERT_EQ(world->ViewMode, Nat::NatureViewMode::OverView);
    EXPECT_TRUE(look->LODAnimalGO->activeSelf());
    EXPECT_FALSE(look->AnimalGO->activeSelf());

    const engine::Vector3 at = spawned->trans->position();
    Runtime::Camera::CameraController::Instance()->SwitchToZoomView(at);
    ASSERT_TRUE(FramesUntil([world] { return world->ViewMode == Nat::NatureViewMode::ZoomView; }, 20.0));
    Frames(2);
    EXPECT_TRUE(look->AnimalGO->activeSelf());
    EXPECT_FALSE(look->LODAnimalGO->activeSelf());
    EXPECT_EQ(look->ActiveBones, look->Bones);
}

// The device decides what it gets through the scene's authored filters: each read from the content
// and handed to its user, the water's layers following the water filter, the key light's shadows
// switched by theirs, the segments' model detail and the planting brush's small-screen rule.
TEST_F(EcosystemHosted, TheScenesDeviceFiltersAreAuthoredAndReachTheirUsers) {
    Enter();
    auto* world = Nat::NatureController::Instance();
    ASSERT_TRUE(world->HighResWater && world->HighResZoomViewQualitySettings && world->AntialiasingFilter);
    EXPECT_EQ(world->WaterLayers, world->HighResWater->Passed() ? world->HighWaterLayers : world->LowWaterLayers);
    auto shadows = engine::Object::FindObjectOfType<ShadowFilter>();
    ASSERT_TRUE(shadows);
    EXPECT_EQ(shadows->gameObject()->name(), "KeyLight");
    ASSERT_TRUE(shadows->ShadowDeviceLockFilter);
    auto key = shadows->GetComponent<engine::Light>();
    ASSERT_TRUE(key);
    if (!shadows->ShadowDeviceLockFilter->Passed()) {
        EXPECT_EQ(key->shadows(), engine::LightShadows::None);
    }
    for (Nat::NatureSegment* segment : world->segments()) {
        ASSERT_TRUE(segment->UseLODOverview && segment->UseLODZoomview);
        EXPECT_TRUE(segment->UseLODOverview->Passed()) << "the overview always draws the low-detail models";
    }
    auto textures = engine::Object::FindObjectOfType<TextureController>();
    ASSERT_TRUE(textures);
    EXPECT_TRUE(textures->HighResTextureLock && textures->SuperHighResTextureLock &&
                textures->HighResSkyboxTextureLock);
    auto trees = engine::Object::FindObjectOfType<Nat::TreeTool>(true);
    ASSERT_TRUE(trees);
    EXPECT_TRUE(trees->SmallScreenFilter);
    Leave();
}

} // namespace
} // namespace Feldra
