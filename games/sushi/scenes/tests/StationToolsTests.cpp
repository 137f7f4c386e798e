// The kitchen stations with their foods and tool buttons, on the built restaurant, played by
// scripted touches: each station's tool button selects its tool and shows it chosen while the
// station is current (the roll mat chooses its own as it starts, the counter's button pokes); a
// food carried into a sub-station by its bench button lands on the counter, stays there, and goes
// back to the tray as the view zooms out; the plating table opens the tray onto its empty plate
// and takes foods one at a time; the bench's buttons light up under a dragged food; the roll mat's
// tool is told to roll back as its foods leave.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/StationToolsAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/ToolGUI.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

// Gives the tests non-owning pointers to the food, tool, tray and GUI objects of the opened
// restaurant, and a way to put one salmon on the bench. SetUp fills the pointers anew for each
// test, after the scene is open. They are good only while the restaurant lives, so a test that
// destroys it must not use them afterwards.
class StationToolsTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        // A fatal failure inside a helper returns only from that helper. The wrapper makes SetUp
        // return as well, so the lookups below never run on a scene that failed to open.
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        tools = sushi_testing::FindMaster<ToolManager>();
        gui = sushi_testing::FindMaster<GUIManager>();
        ASSERT_TRUE(foods && foods->tray && tools && gui);
        tray = foods->tray;
        camera = foods->mainCamera.get();
    }
    // A food put on the tray (as the fridge does) and brought out onto the bench's table.
    Food* FoodOnTheBench() {
        // The bench has to be current first, because the drop point below is measured from the
        // manager's current station.
        RestAt(StationType::FoodPreparation);
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
        tray->AddFood(instance, TrayPlateType::Temporal, false);
        // The instance refers weakly to its tray food. If nothing is there, null is returned, and
        // callers assert on the result before using it.
        auto onTray = instance->trayFood.Lock();
        if (!onTray) return nullptr;
        // The last argument skips the spawn check (the plating test passes its skipCheck in the
        // same place), so the helper does not depend on how recently another food was spawned.
        auto food = foods->PassTrayFoodToScene(*onTray, false, true, false, true);
        if (!food) return nullptr;
        const engine::Vector3 above =
            manager->station()->transform()->position() + engine::Vector3(0.0f, 0.4f, kFoodPlaneZ);
        // The transform and the physics body are both moved, so the drawn food and its body start
        // the fall from the same point.
        food->transform()->SetPosition(above);
        food->body->SetPosition({above.x, above.y});
        // Sixty frames of 1/60 s give the food one second to drop the 0.4 units and settle before
        // a test reads its position for a drag.
        Frames(60);
        // The caller gets a plain pointer that keeps nothing alive. Once the food has gone into a
        // sub-station, the tests look it up again in sceneFoods.
        return food.get();
    }
    FoodManager* foods = nullptr;
    ToolManager* tools = nullptr;
    TrayManager* tray = nullptr;
    GUIManager* gui = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(StationToolsTest, EachStationsToolButtonShowsPressesAndSelectsItsTool) {
    // The roll mat is left out here and has its own test below. Serving is the one station in the
    // list whose button is also expected to poke.
    const StationType stations[] = {StationType::PlatePresentation, StationType::Serving,     StationType::HotPlate,
                                    StationType::Cutting,           StationType::RiceShaping, StationType::FoodShaping};
    for (StationType at : stations) {
        SCOPED_TRACE(ToString(at));
        RestAt(at);
        ToolGUI* button = ButtonOf(at);
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->touchCollider);
        EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "it shows at its station";
        // Worked out after the station has come to rest, since the same button lands on another
        // screen point when the view is elsewhere.
        const engine::Vector2 on = ScreenOf(*camera, button->transform()->position());
        EXPECT_TRUE(on.x > 0.0f && on.x < 1024.0f && on.y > 0.0f && on.y < 640.0f) << "inside the view";
        // A station that chooses its tool on arrival shows it chosen already; the counter waits.
        EXPECT_EQ(button->ShowsSelected(), manager->GetStation(at)->toolSelectionOnStationEntry);
        const StationType before = manager->type();
        Tap(on, {.moveFrames = 2});
        EXPECT_EQ(tools->selectedToolType(), StationToolType(at)) << "the press selects its tool";
        EXPECT_EQ(manager->type(), before) << "a press on a tool button does not move the view";
        Frames(3);
        EXPECT_TRUE(button->ShowsSelected()) << "and the button shows it chosen";
        ASSERT_TRUE(button->newToolAnimation) << "the built button with its clips";
        // Either clip is accepted, because the button may have moved on from one to the other by
        // the time the frames after the tap have run.
        EXPECT_TRUE(button->newToolAnimation->IsPlaying("activate") || button->newToolAnimation->IsPlaying("idleUse"));
        // The cast gives null for the other stations' buttons, so only the counter's is checked.
        // One tap has been made on it, hence one poke.
        if (auto* poke = dynamic_cast<CharacterPokeTool*>(button)) {
            EXPECT_EQ(poke->pokes(), 1) << "the counter's button pokes";
        }
        // Leaving, the station ends: the button shows the unselected look, its collider goes off.
        RestAt(StationType::FoodPreparation);
        EXPECT_FALSE(button->ShowsSelected());
        EXPECT_FALSE(button->touchCollider->enabled());
    }
}

TEST_F(StationToolsTest, TheRollMatChoosesItsToolAsItStartsAndRollsBackAsItsFoodsLeave) {
    auto* rolling = dynamic_cast<RollingStation*>(manager->GetStation(StationType::RollMat));
    auto* roll = dynamic_cast<RollingTool*>(tools->ToolTypeToTool(ToolType::RollTool));
    ASSERT_TRUE(rolling && roll);
    int rollbacks = 0, released = 0;
    rolling->rollingTool.triggerRollback = [&](bool releaseFoodPieces) {
        ++rollbacks;
        released += releaseFoodPieces ? 1 : 0;
    };
    struct Case {
        bool checkFoodRemoved;
        int rollbacks; // the foods going to the tray, and each food leaving the mat while checked
    };
    // One food is carried in per case. With the check on, its trip to the tray gives one rollback
    // and its leaving the mat another, 1 + 1 = 2. With the check off only the first remains, 1.
    for (Case c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.checkFoodRemoved ? "leaving foods checked" : "leaving foods not checked");
        rollbacks = released = 0;
        Food* food = FoodOnTheBench();
        ASSERT_TRUE(food);
        ToolGUISelectStation* into = BenchButton(StationType::RollMat);
        ASSERT_TRUE(into);
        // The tool's count runs on across both cases, so the arrival is measured as a rise of one
        // and not as a fixed number.
        const int starts = roll->stationStarts;
        // Both screen points are taken while the bench is still in view. Letting go over the
        // button starts the zoom, after which they would no longer match.
        Drag(ScreenOf(*camera, food->transform()->position()), ScreenOf(*camera, into->transform()->position()));
        ASSERT_TRUE(FramesUntil(
            [&] { return manager->type() == StationType::RollMat && manager->station()->stationStarted(); }, 5.0));
        Frames(60);
        EXPECT_EQ(tools->selectedToolType(), ToolType::RollTool) << "the mat's own tool, with no button pressed";
        EXPECT_EQ(roll->stationStarts, starts + 1);
        // The food landed on the mat's counter and stays there.
        ASSERT_EQ(foods->sceneFoods.size(), 1u);
        // A resting food's centre lies one blueprint radius above the counter top, so the expected
        // height is station y + table top + radius, within 0.1.
        const float top = rolling->transform()->position().y + kFoodSubStationTableTop;
        const float y = foods->sceneFoods[0]->transform()->position().y;
        EXPECT_NEAR(y, top + foods->sceneFoods[0]->foodInstance->blueprint->radius, 0.1f) << "on the counter";
        // Set only now, just before the view leaves, because leaving is what takes the food off
        // the mat and causes the rollbacks being counted.
        c.checkFoodRemoved ? rolling->EnableFoodRemovedFromScene() : rolling->DisableFoodRemovedFromScene();
        manager->TransitionToPreviousStation();
        ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::FoodPreparation; }, 3.0));
        Frames(2);
        EXPECT_TRUE(foods->sceneFoods.empty()) << "the food went back to the tray";
        EXPECT_EQ(rollbacks, c.rollbacks);
        EXPECT_EQ(released, c.rollbacks) << "each rollback lets the roll's pieces go";
        // Puts the check back on, so the case that switched it off does not leave the station
        // changed.
        rolling->EnableFoodRemovedFromScene();
        // The loop walks a copy of the list, since destroying an instance may take it out of
        // trayFoods during the walk. Emptying the tray also lets the next case start with a single
        // food.
        for (const auto& f : std::vector<std::shared_ptr<FoodInstance>>(foods->trayFoods))
            foods->DestroyFoodInstance(f, true);
    }
}

TEST_F(StationToolsTest, AFoodCarriedIntoASubStationLandsStaysAndGoesBackToTheTray) {
    for (StationType into : {StationType::Cutting, StationType::RiceShaping, StationType::FoodShaping}) {
        SCOPED_TRACE(ToString(into));
        Food* food = FoodOnTheBench();
        ASSERT_TRUE(food);
        // Holding the instance gives the test something to compare on the counter and again on the
        // tray, where the food is represented by different objects.
        auto instance = food->foodInstance;
        ToolGUISelectStation* button = BenchButton(into);
        ASSERT_TRUE(button);
        Drag(ScreenOf(*camera, food->transform()->position()), ScreenOf(*camera, button->transform()->position()));
        ASSERT_TRUE(FramesUntil([&] { return manager->type() == into && manager->station()->stationStarted(); }, 5.0));
        Frames(90);
        ASSERT_EQ(foods->sceneFoods.size(), 1u);
        Food* landed = foods->sceneFoods[0].get();
        EXPECT_EQ(landed->foodInstance, instance) << "the same food came along";
        const float top = manager->station()->transform()->position().y + kFoodSubStationTableTop;
        EXPECT_NEAR(landed->transform()->position().y, top + instance->blueprint->radius, 0.1f) << "on the counter";
        // The sideways position is noted after the landing and compared one second later, so a
        // food still slowly rolling would show up.
        const float x = landed->transform()->position().x;
        Frames(60);
        EXPECT_NEAR(landed->transform()->position().y, top + instance->blueprint->radius, 0.1f) << "it stays on it";
        EXPECT_NEAR(landed->transform()->position().x, x, 0.5f) << "without rolling away";
        EXPECT_FALSE(tray->isOpen) << "the tray steps aside from a counter with a food on it";
        // The back button: out to the bench, the food on the tray.
        auto& back = *gui->backButton;
        // The back button may not be active yet when the station has started, so the tap waits for
        // it.
        ASSERT_TRUE(FramesUntil([&] { return back.gameObject()->activeInHierarchy(); }, 2.0));
        // The button belongs to the interface, so its screen point comes from the GUI camera and
        // not from the kitchen's camera.
        Tap(ScreenOf(*gui->guiCamera, back.transform()->position()), {.moveFrames = 2});
        ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::FoodPreparation; }, 3.0));
        Frames(2);
        EXPECT_TRUE(foods->sceneFoods.empty());
        ASSERT_EQ(foods->trayFoods.size(), 1u);
        EXPECT_EQ(foods->trayFoods[0], instance);
        // Without this the next round would find two foods on the tray, and the check for exactly
        // one would fail.
        foods->DestroyFoodInstance(instance, true);
    }
}

TEST_F(StationToolsTest, ThePlatingTableOpensTheTrayOntoItsEmptyPlateAndTakesFoodsOneAtATime) {
    RestAt(StationType::FoodPreparation);
    // The tray is closed on purpose, so that finding it open at the plating table can only come
    // from the arrival there.
    tray->Close(false, false);
    Frames(2);
    ASSERT_FALSE(tray->isOpen);
    RestAt(StationType::PlatePresentation);
    EXPECT_TRUE(tray->isOpen) << "an empty plate: the tray opens to offer its foods";
    std::vector<std::shared_ptr<FoodInstance>> onTray;
    for (int i = 0; i < 3; ++i) {
        onTray.push_back(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)));
        tray->AddFood(onTray.back(), TrayPlateType::Temporal, false);
    }
    // The spawn check: one food per 0.2 s onto the plate (as a plating food: no table food is
    // returned); the others stay on their tray spots.
    const auto toPlate = [&](int i, bool skipCheck) {
        // The tray food is dereferenced without a check, so an index may be used again only while
        // its food is still on the tray. Success is read from platingFood, as the returned value
        // is empty either way.
        EXPECT_FALSE(foods->PassTrayFoodToScene(*onTray[i]->trayFood.Lock(), true, false, false, skipCheck));
        return static_cast<bool>(onTray[i]->platingFood.Lock());
    };
    // Food 0 takes the turn, and food 1, asked for in the same frame, is refused. Food 2 gets
    // through by skipping the check. After 15 frames, 0.25 s and so past the 0.2 s gap, food 1 is
    // let in.
    EXPECT_TRUE(toPlate(0, false));
    EXPECT_FALSE(toPlate(1, false));
    EXPECT_TRUE(onTray[1]->trayFood.Lock()) << "still on the tray";
    EXPECT_TRUE(toPlate(2, true)) << "a spawn that skips the check";
    Frames(15); // 0.25 s
    EXPECT_TRUE(toPlate(1, false));
    EXPECT_TRUE(foods->sceneFoods.empty());
    // Elsewhere the gate does not apply.
    RestAt(StationType::FoodPreparation);
    std::vector<std::shared_ptr<FoodInstance>> elsewhere;
    for (int i = 0; i < 2; ++i) {
        elsewhere.push_back(foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA)));
        tray->AddFood(elsewhere.back(), TrayPlateType::Temporal, false);
    }
    // Two foods are passed in the same frame with the check not skipped, which the plating table
    // would refuse for the second. Here both come back as table foods.
    EXPECT_TRUE(foods->PassTrayFoodToScene(*elsewhere[0]->trayFood.Lock(), true, false, false, false));
    EXPECT_TRUE(foods->PassTrayFoodToScene(*elsewhere[1]->trayFood.Lock(), true, false, false, false));
}

TEST_F(StationToolsTest, TheBenchsButtonLightsUnderADraggedFoodAndTheServingToolAsksThePlatingTable) {
    Food* food = FoodOnTheBench();
    ASSERT_TRUE(food);
    auto* bench = dynamic_cast<FoodPreparationStation*>(manager->station());
    ToolGUISelectStation* button = BenchButton(StationType::Cutting);
    ASSERT_TRUE(bench && button);
    const engine::Vector2 from = ScreenOf(*camera, food->transform()->position());
    const engine::Vector2 over = ScreenOf(*camera, button->transform()->position());
    // The finger stays down through both slides, so the hover is seen without the release that
    // would carry the food into the cutting station.
    FingerDown(from);
    FingerSlide(from, over, 8, 2);
    Frames(4);
    EXPECT_TRUE(button->IsHovered()) << "the button under the food lights up";
    ASSERT_TRUE(bench->hoveredStation());
    EXPECT_EQ(bench->hoveredStation()->stationType, StationType::Cutting);
    FingerSlide(over, from, 8, 2);
    EXPECT_FALSE(button->IsHovered()) << "and goes out as the food moves off";
    EXPECT_EQ(bench->hoveredStation(), nullptr);
    FingerUp(from, 3);
    EXPECT_EQ(manager->type(), StationType::FoodPreparation) << "let go off the buttons, it stays on the bench";

    // The serving tool finds the plating table and asks its meal (none yet: no meal).
    auto* serving = dynamic_cast<ServingTool*>(tools->ToolTypeToTool(ToolType::Serve));
    ASSERT_TRUE(serving);
    auto* plating = dynamic_cast<PlatingStation*>(manager->GetStation(StationType::PlatePresentation));
    EXPECT_EQ(serving->platingStation(), plating);
    EXPECT_FALSE(serving->HaveMeal());
    plating->meal.servingHasPresentationPlate = [] { return true; };
    EXPECT_TRUE(serving->HaveMeal());
    plating->meal.servingHasPresentationPlate = nullptr;
}

TEST_F(StationToolsTest, AtTheRollMatAFoodPassedInKnocksUnlessAFingerDragsItOffTheTray) {
    auto* rolling = dynamic_cast<RollingStation*>(manager->GetStation(StationType::RollMat));
    ASSERT_TRUE(rolling);
    int knocks = 0;
    rolling->playFoodCollision = [&](const FoodInstance&) { ++knocks; };
    RestAt(StationType::RollMat);
    // The tray has to be open for the finger case, which picks its food up from the tray on
    // screen.
    if (!tray->isOpen) tray->Open(false, false);
    Frames(20);
    struct Case {
        const char* name;
        bool byFinger;
        int knocks;
    };
    for (Case c : {Case{"dragged off the tray", true, 0}, Case{"passed in without a finger", false, 1}}) {
        SCOPED_TRACE(c.name);
        knocks = 0;
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::AVOCADO));
        ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Temporal, false));
        Frames(2);
        auto onTray = instance->trayFood.Lock();
        ASSERT_TRUE(onTray);
        if (c.byFinger) {
            const engine::Vector2 from = ScreenOf(*camera, onTray->transform()->position());
            Drag(from, from + engine::Vector2(0.0f, 200.0f));
            // Needed for the zero to mean anything: a drag that missed the food would also produce
            // no knock.
            ASSERT_TRUE(instance->sceneFood.Lock()) << "the finger took it off the tray";
        } else {
            ASSERT_TRUE(foods->PassTrayFoodToScene(*onTray, false, true, false, true));
            Frames(2);
        }
        EXPECT_EQ(knocks, c.knocks);
        foods->DestroyFoodInstance(instance, true);
    }
}

TEST_F(StationToolsTest, TheToolButtonsAndTheServingToolGoWithTheRestaurant) {
    RestAt(StationType::RollMat); // the mat's hooks have run
    ToolGUI* button = ButtonOf(StationType::RollMat);
    ASSERT_TRUE(button);
    // Weak references do not keep their objects alive, so after the destruction they tell whether
    // something else still does.
    engine::WeakRef<ToolGUI> buttonRef(button->gameObject()->GetComponent<ToolGUI>());
    engine::WeakRef<Tool> servingRef(tools->ToolTypeToTool(ToolType::Serve)->gameObject()->GetComponent<ServingTool>());
    engine::WeakRef<Station> rollingRef(manager->station()->gameObject()->GetComponent<RollingStation>());
    // Checked while the restaurant still stands, so a reference that was never filled cannot pass
    // as a destroyed object later.
    ASSERT_FALSE(buttonRef.Expired());
    ASSERT_FALSE(servingRef.Expired());
    engine::Object::Destroy(game->gameObject());
    // A few frames run before the checks, giving the destruction time to complete.
    Frames(3);
    EXPECT_TRUE(buttonRef.Expired());
    EXPECT_TRUE(servingRef.Expired());
    EXPECT_TRUE(rollingRef.Expired());
}

} // namespace
} // namespace Maroki
