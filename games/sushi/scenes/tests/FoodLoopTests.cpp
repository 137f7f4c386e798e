// The food on the built restaurant, played by scripted touches as a child plays it: a tap on the
// fridge puts a food on the tray; a finger drags it out onto the bench's table, where it lands and
// casts its shadow; dragged onto the hot plate's button it goes into the pan with the view, the pan
// lit, bouncing and browning it; the back button brings the view out and the food back onto the
// tray. Three visits leave nothing of the food behind.
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class FoodLoopTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        Visit();
    }
    void Visit() {
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        fridge = sushi_testing::FindMaster<Fridge>();
        pan = sushi_testing::FindMaster<FryingPan>();
        gui = sushi_testing::FindMaster<GUIManager>();
        ASSERT_TRUE(foods && foods->tray && fridge && pan && gui);
        tray = foods->tray;
        camera = foods->mainCamera.get();
        ASSERT_EQ(game->foodAudioController.Lock().get(), static_cast<AudioController*>(foods->audio))
            << "the food's sounds are one of the root's audio controllers";
    }
    void TakeOutOfTheFridge() {
        RestAt(StationType::Fridge);
        Tap(ScreenOf(*camera, fridge->touchBounds.center), {.moveFrames = 2});
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0)) << "the tray opened";
    }
    // Arriving at the bench along the row, the tray steps aside; its button brings it back.
    void OpenTrayByItsButton() {
        ASSERT_TRUE(FramesUntil([&] { return !tray->isOpen; }, 2.0)) << "the tray stepped aside";
        auto* button = sushi_testing::FindMaster<TrayButton>();
        ASSERT_TRUE(button && button->IsShown());
        const StationType at = manager->type();
        Tap(ScreenOf(*camera, button->transform()->position()), {.moveFrames = 2});
        ASSERT_TRUE(tray->isOpen) << "its button opens it";
        EXPECT_EQ(manager->type(), at) << "a tap on the button does not slide the view";
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    }
    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    Fridge* fridge = nullptr;
    FryingPan* pan = nullptr;
    GUIManager* gui = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(FoodLoopTest, FridgeTrayTableBenchButtonPanAndBackToTheTray) {
    // The fridge: a tap puts its first food on the tray; a slide across it takes nothing out.
    TakeOutOfTheFridge();
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    ASSERT_EQ(foods->GetFoodCount(), 1);
    auto instance = foods->trayFoods[0];
    EXPECT_EQ(instance->type(), FoodType::TUNA);
    EXPECT_TRUE(instance->trayFood.Lock());
    const engine::Vector2 atFridge = ScreenOf(*camera, fridge->touchBounds.center);
    Drag(atFridge, atFridge + engine::Vector2(300.0f, 0.0f));
    EXPECT_EQ(foods->GetFoodCount(), 1) << "a slide is no tap";

    // The tray to the bench's table: out under the finger, let go, it lands and casts a shadow.
    RestAt(StationType::FoodPreparation);
    OpenTrayByItsButton();
    Station* bench = manager->station();
    const engine::Vector3 above = bench->transform()->position() + engine::Vector3(0.0f, 0.6f, kFoodPlaneZ);
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray) << "still on the tray";
    Drag(ScreenOf(*camera, onTray->transform()->position()), ScreenOf(*camera, above));
    ASSERT_EQ(foods->sceneFoods.size(), 1u) << "on the table";
    EXPECT_TRUE(foods->trayFoods.empty());
    Food* food = foods->sceneFoods[0].get();
    EXPECT_EQ(food->foodInstance, instance) << "the same food";
    // A round food rolls on along the table under the stations' light drags (about 900 frames
    // here), so the wait counts frames enough for that on a loaded machine too.
    int still = 0;
    ASSERT_TRUE(
        FramesUntil([&] { return (still = glm::length(food->body->velocity()) < 0.05f ? still + 1 : 0) > 20; }, 20.0))
        << "it comes to rest";
    const float top = bench->transform()->position().y + kFoodTableTop;
    EXPECT_NEAR(food->transform()->position().y, top + instance->blueprint->radius, 0.08f) << "on the table top";
    ASSERT_NE(food->shadow, nullptr);
    EXPECT_TRUE(food->shadow->transform->gameObject()->activeSelf());
    EXPECT_NEAR(food->shadow->transform->position().y, top, 0.05f) << "the shadow lies on the table";

    // Dragged onto the hot plate's button: into the pan with the view.
    ToolGUISelectStation* hotPlate = nullptr;
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        if (b->stationType == StationType::HotPlate) hotPlate = b.get();
    ASSERT_TRUE(hotPlate);
    Drag(ScreenOf(*camera, food->transform()->position()), ScreenOf(*camera, hotPlate->transform()->position()));
    ASSERT_TRUE(manager->IsTransitioning()) << "the button zooms in";
    EXPECT_EQ(manager->transitionStation(), StationType::HotPlate);
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::HotPlate && manager->station()->stationStarted(); }, 5.0));
    EXPECT_FALSE(tray->isOpen) << "the tray steps aside from a pan with a food in it";
    EXPECT_TRUE(pan->isOn());
    EXPECT_TRUE(pan->flame->activeSelf()) << "lit";
    ASSERT_EQ(foods->sceneFoods.size(), 1u);
    ASSERT_TRUE(FramesUntil([&] { return pan->hops() >= 2; }, 5.0)) << "the sizzle bounces it";
    EXPECT_TRUE(pan->Holds(*food)) << "it stays in the pan";
    EXPECT_GT(instance->friedFactor, 0.0f) << "and browns it";

    // The back button: out to the bench, the pan off, the food on the tray again.
    auto& back = *gui->backButton;
    ASSERT_TRUE(FramesUntil([&] { return back.gameObject()->activeInHierarchy(); }, 2.0));
    Tap(ScreenOf(*gui->guiCamera, back.transform()->position()), {.moveFrames = 2});
    ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::FoodPreparation; }, 3.0));
    EXPECT_FALSE(pan->isOn());
    Frames(2);
    EXPECT_TRUE(foods->sceneFoods.empty());
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    EXPECT_EQ(foods->trayFoods[0], instance) << "the fried food itself";
    EXPECT_TRUE(tray->isOpen);
}

TEST_F(FoodLoopTest, AFullTrayShrinksItsOldestAwayForMoreAndAFoodFallenOffIsPutBack) {
    RestAt(StationType::Fridge);
    // The first box's piece by finger, the tray then filled to its limit but one.
    const engine::Vector2 at = ScreenOf(*camera, fridge->touchBounds.center);
    Tap(at, {.moveFrames = 2});
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    const int most = tray->MaxFoods();
    ASSERT_EQ(most, foods->maxTrayFoods);
    auto oldest = foods->trayFoods[0];
    while (static_cast<int>(foods->trayFoods.size()) < most - 1)
        ASSERT_TRUE(tray->AddFood(foods->CreateFoodInstance(oldest->blueprint), TrayPlateType::Normal, false));
    // Two more from the row's boxes: the tray takes both and shrinks one food away for the second.
    for (int i = 0; i < 2; ++i) {
        fridge->TakeOutNext();
        Frames(2);
    }
    EXPECT_EQ(static_cast<int>(foods->trayFoods.size()), most);
    EXPECT_EQ(tray->FreeSpots(), 0);
    ASSERT_TRUE(FramesUntil([&] { return foods->ShrinkingTrayFoodCount() == 0; }, 3.0));
    EXPECT_EQ(foods->GetFoodCount(), most) << "the one shrunk away is gone";
    // Out onto the table, then pushed below every table: it comes back to the tray.
    auto food = foods->PassTrayFoodToScene(*foods->trayFoods.back()->trayFood.Lock(), false, true, false, true);
    ASSERT_TRUE(food);
    food->transform()->SetPosition({food->transform()->position().x, FoodManager::kLostBelow - 1.0f, 0.0f});
    food->body->SetPosition({food->transform()->position().x, FoodManager::kLostBelow - 1.0f});
    Frames(3);
    EXPECT_TRUE(foods->sceneFoods.empty());
    EXPECT_EQ(static_cast<int>(foods->trayFoods.size()), most);
}

TEST_F(FoodLoopTest, ThreeVisitsGrowNothing) {
    for (int visit = 0; visit < 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        if (visit > 0) Visit();
        TakeOutOfTheFridge();
        RestAt(StationType::FoodPreparation);
        OpenTrayByItsButton();
        auto onTray = foods->trayFoods.at(0)->trayFood.Lock();
        Drag(ScreenOf(*camera, onTray->transform()->position()),
             ScreenOf(*camera, manager->station()->transform()->position() + engine::Vector3(0.0f, 0.5f, kFoodPlaneZ)));
        ASSERT_EQ(foods->sceneFoods.size(), 1u);
        engine::WeakRef<Food> food(foods->sceneFoods[0]);
        std::weak_ptr<FoodInstance> instance(foods->sceneFoods[0]->foodInstance);
        engine::WeakRef<FoodManager> manager(foods->gameObject()->GetComponent<FoodManager>());
        engine::WeakRef<TrayManager> trayRef(tray->gameObject()->GetComponent<TrayManager>());
        engine::WeakRef<FryingPan> panRef(pan->gameObject()->GetComponent<FryingPan>());
        engine::Object::Destroy(game->gameObject());
        Frames(3);
        EXPECT_TRUE(food.Expired());
        EXPECT_TRUE(instance.expired());
        EXPECT_TRUE(manager.Expired());
        EXPECT_TRUE(trayRef.Expired());
        EXPECT_TRUE(panRef.Expired());
        EXPECT_EQ(FoodManager::Instance(), nullptr);
        EXPECT_EQ(ShadowManager::Instance(), nullptr);
    }
}

} // namespace
} // namespace Maroki
