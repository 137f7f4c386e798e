// The food parts of the game's real "Main" scene, entered from the game's tile as a child enters
// it: the food stock and the five food templates in place, the zoom view's tap on a growing
// mushroom pulling it into the stock, food hidden in the overview and shown in the zoom view, the
// photo tool's sweep reaching the world and the animals' touch spheres, a tap on an animal
// followed by the zoom view to its head, food left mid-flight gone from the next visit, and the
// globe sliding in with the zoom view and heard while a finger turns it.
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/GuiElement.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/ShellBridge.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

namespace Cam = Runtime::Camera;
namespace Nat = Runtime::Nature;

class FoodOnMain : public NatureHostedFixture {
protected:
    // Into the game from its tile, down from the home screen, and into the zoom view over a spot
    // of land near the island's middle.
    void EnterZoomView() {
        EnterIsland();
        if (HasFatalFailure()) return;
        Frames(10 * 60);
        world = Nat::NatureController::Instance();
        cameras = Cam::CameraController::Instance();
        ASSERT_TRUE(world && cameras);
        land = engine::Vector2(50, 50);
        for (float r = 0; r < 40; r += 1.5f)
            for (float a = 0; a < 6.3f; a += 0.4f) {
                const engine::Vector2 p(50 + r * std::cos(a), 50 + r * std::sin(a));
                if (NatureLib::GetDepth(p.x, p.y) > world->WaterLevel + 0.3f) {
                    land = p;
                    r = 99;
                    break;
                }
            }
        cameras->SwitchToZoomView({land.x, NatureLib::GetDepth(land.x, land.y), land.y});
        Frames(4 * 60);
        zoom = Cam::ZoomViewCameraController::Instance();
        ASSERT_TRUE(zoom);
        ASSERT_EQ(world->ViewMode, NatureViewMode::ZoomView);
    }
    engine::Vector2 OnScreen(const engine::Ref<engine::Camera>& camera, engine::Vector3 at) const {
        const engine::Vector3 p = camera->WorldToScreenPoint(at);
        return {p.x, p.y};
    }
    Nat::NatureController* world = nullptr;
    Cam::CameraController* cameras = nullptr;
    Cam::ZoomViewCameraController* zoom = nullptr;
    engine::Vector2 land{0};
};

TEST_F(FoodOnMain, ATapOnAGrowingMushroomFillsTheStockAndFoodShowsOnlyInTheZoomView) {
    EnterZoomView();
    auto* registry = Nat::SubFoilageController::Instance();
    auto* stock = Nat::FoodInventoryController::Instance();
    ASSERT_TRUE(registry && stock) << "the food registry and the stock are on the scene";
    ASSERT_EQ(registry->FoodPrefabs.size(), 5u) << "the five food templates";
    for (int kind = 0; kind < kFoodCategoryCount; ++kind)
        EXPECT_TRUE(registry->GetFoodPrefab(static_cast<FoodCategory>(kind))) << kind;
    EXPECT_NE(zoom->FoodLayer, 0);
    EXPECT_NE(zoom->AnimalLayer, 0);

    // A mushroom where the zoom view looks, a little toward the camera.
    const engine::Vector3 eye = zoom->transform()->position();
    engine::Vector2 spot(zoom->aim.x, zoom->aim.z);
    spot += glm::normalize(engine::Vector2(eye.x, eye.z) - spot) * 2.0f;
    engine::Ref<Nat::FoodGameObject> mushroom;
    for (float r = 0; r < 4 && !mushroom; r += 0.5f)
        for (float a = 0; a < 6.3f && !mushroom; a += 0.7f)
            mushroom = registry->SpawnFood(registry->GetFoodPrefab(FoodCategory::Mushroom),
                                           spot + r * engine::Vector2(std::cos(a), std::sin(a)), nullptr, nullptr);
    ASSERT_TRUE(mushroom) << "room for a mushroom in view";
    Frames(60);
    ASSERT_TRUE(mushroom->Feedable()) << "growing in sight";
    const int before = stock->Count(FoodCategory::Mushroom);
    const engine::Vector2 tap = OnScreen(zoom->cam, mushroom->transform()->position() + engine::Vector3(0, 0.15f, 0));
    engine::Input::InjectTouch(4, engine::TouchPhase::Began, tap);
    Frames(2);
    engine::Input::InjectTouch(4, engine::TouchPhase::Ended, tap);
    Frames(60);
    EXPECT_FALSE(mushroom) << "pulled out of the ground";
    EXPECT_EQ(stock->Count(FoodCategory::Mushroom), before + 1);

    auto other = registry->SpawnFood(registry->GetFoodPrefab(FoodCategory::Acorn), spot + engine::Vector2(1.5f, 0),
                                     nullptr, nullptr);
    if (!other) other = registry->SpawnFood(registry->GetFoodPrefab(FoodCategory::Acorn), spot, nullptr, nullptr);
    ASSERT_TRUE(other);
    world->SetViewMode(NatureViewMode::OverView, false);
    EXPECT_FALSE(other->gameObject()->activeSelf()) << "hidden in the overview";
    world->SetViewMode(NatureViewMode::ZoomView, false);
    EXPECT_TRUE(other->gameObject()->activeSelf()) << "shown in the zoom view";
}

TEST_F(FoodOnMain, ThePhotoToolIsWiredAndTheGlobeSlidesInAndIsHeardWhileItTurns) {
    engine::AudioTrace::Start();
    EnterZoomView();
    auto gui = Runtime::Gui::GuiController::Instance();
    ASSERT_TRUE(gui && gui->ZoomInToolBarPrefab);
    auto photo = gui->ZoomInToolBarPrefab->GetComponent<Nat::CameraTool>();
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->hooks.SweepAnimals && photo->hooks.ZoomCamera && photo->hooks.InZoomView &&
                photo->hooks.FollowedTransform);
    EXPECT_TRUE(photo->hooks.InZoomView());
    EXPECT_EQ(photo->hooks.ZoomCamera().get(), zoom->transform().get());
    // Every animal template answers a tap and the sweep on the animal layer.
    auto grid = Nat::BioGrid::Instance();
    ASSERT_TRUE(grid);
    int templates = 0;
    for (const auto& population : grid->AnimalPopulations)
        for (const auto& animal : population->Animals) {
            ++templates;
            EXPECT_TRUE(animal->GetComponent<engine::SphereCollider>()) << animal->name();
            EXPECT_EQ(zoom->AnimalLayer & (1 << animal->layer()), 1 << animal->layer()) << animal->name();
        }
    EXPECT_GT(templates, 0);
    // No animal stands on an island just entered: the sweep meets nothing and frames no one.
    EXPECT_TRUE(photo->hooks.SweepAnimals(zoom->transform()->position(), zoom->transform()->forward()).empty());

    auto globe = Cam::CameraRotation::Instance();
    ASSERT_TRUE(globe && globe->Globe && globe->sound);
    EXPECT_TRUE(globe->GlobeGUIShow && globe->GlobeGUIHide);
    auto slide = globe->gameObject()->GetComponent<Runtime::Gui::GuiElement>();
    ASSERT_TRUE(slide);
    EXPECT_LT(glm::distance(globe->Globe->position(), slide->showWorldPosition), 0.01f) << "slid in with the zoom view";
    const engine::Vector2 on = OnScreen(gui->GuiCamera, globe->Globe->position());
    engine::Input::InjectTouch(5, engine::TouchPhase::Began, on);
    Frames(2);
    for (int i = 1; i <= 20; ++i) {
        engine::Input::InjectTouch(5, engine::TouchPhase::Moved, on + engine::Vector2(6.0f * i, 0));
        Frames(1);
    }
    EXPECT_TRUE(globe->Active()) << "the finger turns the globe";
    EXPECT_TRUE(globe->sound->clip()) << "the sound table's turning clip";
    EXPECT_TRUE(globe->sound->isPlaying());
    engine::Input::InjectTouch(5, engine::TouchPhase::Ended, on + engine::Vector2(120, 0));
    Frames(30);
    EXPECT_TRUE(pipkin_test::Heard("GlobeRotation[0-9]*")) << "heard: " << pipkin_test::HeardClips();
}

TEST_F(FoodOnMain, ATapOnAnAnimalMakesTheZoomViewFollowItsHead) {
    EnterZoomView();
    auto grid = Nat::BioGrid::Instance();
    auto animals = Nat::AnimalController::Instance();
    ASSERT_TRUE(grid && animals);
    Nat::AnimalPopulationInstance* hares = grid->FindPopulation("Hares");
    ASSERT_TRUE(hares && hares->MasterPopulation && !hares->MasterPopulation->Animals.empty());
    const engine::Vector3 eye = zoom->transform()->position();
    engine::Vector2 spot(zoom->aim.x, zoom->aim.z);
    spot += glm::normalize(engine::Vector2(eye.x, eye.z) - spot) * 2.0f;
    Nat::AnimalObjectInstance* hare = nullptr;
    for (float r = 0; r < 4 && !hare; r += 0.5f)
        for (float a = 0; a < 6.3f && !hare; a += 0.7f)
            hare = animals->SpawnAnimal(spot + r * engine::Vector2(std::cos(a), std::sin(a)),
                                        hares->MasterPopulation->Animals.front(), hares, nullptr, {0, 0, 0});
    ASSERT_TRUE(hare) << "room for a hare in view";
    auto look = hare->animalGameObject;
    ASSERT_TRUE(look);
    Frames(2 * 60); // faded in
    ASSERT_TRUE(look->ActiveBones && look->ActiveBones->HeadBone);
    // Tapped where it stands now, a little above its feet.
    const engine::Vector3 at = look->transform()->position() + engine::Vector3(0, 0.5f, 0);
    const engine::Vector2 tap = OnScreen(zoom->cam, at);
    engine::Input::InjectTouch(6, engine::TouchPhase::Began, tap);
    Frames(1);
    engine::Input::InjectTouch(6, engine::TouchPhase::Ended, tap);
    Frames(2);
    ASSERT_TRUE(zoom->GetTarget()) << "the zoom view follows what the tap found";
    EXPECT_EQ(zoom->GetTarget().get(), look->ActiveBones->HeadBone.get()) << "the hare's head";
}

TEST_F(FoodOnMain, FoodLeftMidFlightDoesNotSurviveIntoTheNextVisit) {
    EnterZoomView();
    auto* registry = Nat::SubFoilageController::Instance();
    auto* stock = Nat::FoodInventoryController::Instance();
    ASSERT_TRUE(registry && stock);
    const int start = stock->Count(FoodCategory::Acorn);
    // A fed acorn hangs under a finger and a fish flies toward the stock as the child leaves.
    auto acorn = registry->SpawnFeedFood(registry->GetFoodPrefab(FoodCategory::Acorn), {100, 100});
    auto fish = registry->SpawnFeedFood(registry->GetFoodPrefab(FoodCategory::Fish), {120, 100});
    ASSERT_TRUE(acorn && fish);
    stock->Remove(FoodCategory::Acorn);
    fish->Release();
    Frames(2);
    ASSERT_TRUE(ShellBridge::LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(60);
    EXPECT_FALSE(acorn);
    EXPECT_FALSE(fish);
    EXPECT_EQ(Nat::SubFoilageController::Instance(), nullptr);

    EnterZoomView();
    registry = Nat::SubFoilageController::Instance();
    stock = Nat::FoodInventoryController::Instance();
    ASSERT_TRUE(registry && stock);
    // Wild food may have grown on the new island; none is under a finger or on its way to the stock.
    for (const auto& food : registry->foodGameObjects) {
        ASSERT_TRUE(food);
        EXPECT_NE(food->state, Nat::FoodState::Draging) << "no fed food of the last visit";
        EXPECT_NE(food->state, Nat::FoodState::Absorbing) << "no fed food of the last visit";
    }
    EXPECT_EQ(stock->Count(FoodCategory::Acorn), start) << "the stock starts afresh";
    EXPECT_EQ(stock->Count(FoodCategory::Fish), stock->StartFoodCount);
}

} // namespace
} // namespace Feldra
