// The restaurant's interface on the built scene, driven by scripted touches: the tools are there
// one per kind with the bench's buttons and radio; a tap on a corner arrow steps along the row
// (and a press dragged off the arrow steps nowhere; a finger held on the view meanwhile is let go
// until it lifts, and a tap lifted in the frame it came down still steps); a tap on a
// select-station button zooms into its sub-station, hiding the arrows, and the back button zooms
// out; the radio follows a finger on it; the change-customer button waits hidden until a customer
// sits at the counter; and nothing of the interface outlives the scene.
#include "games/sushi/customers/Character.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Maroki {
namespace {

class InterfaceTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 50; // the arrows have changed and the fridge side's 0.7 s have passed
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        tools = sushi_testing::FindMaster<ToolManager>();
        gui = sushi_testing::FindMaster<GUIManager>();
        ASSERT_TRUE(tools && gui && gui->stationNavigationCornerButtons);
        corners = gui->stationNavigationCornerButtons.get();
    }
    ToolManager* tools = nullptr;
    GUIManager* gui = nullptr;
    StationNavigationCornerButtons* corners = nullptr;
};

TEST_F(InterfaceTest, ThereIsAToolPerKindTheEmptyOnesListedAndTheNoneToolSelected) {
    for (int t = 0; t <= static_cast<int>(ToolType::Radio); ++t) {
        SCOPED_TRACE(ToString(static_cast<ToolType>(t)));
        ASSERT_NE(tools->ToolTypeToTool(static_cast<ToolType>(t)), nullptr);
    }
    ASSERT_TRUE(tools->HasTool());
    EXPECT_EQ(tools->selectedToolType(), ToolType::None);
    const auto empty = tools->GetUnimplementedToolTypes();
    // Every kind but the test tool, the radio's, the serving tool, the fridge's quiet one, the
    // cutting board's knife and the hot plate's frying tool has no behaviour of its own yet.
    EXPECT_EQ(empty.size(), 7u);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), ToolType::Slicer), 0);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), ToolType::FryingTool), 0);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), ToolType::FoodSpawner), 0);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), ToolType::Radio), 0);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), ToolType::Test), 0);
    EXPECT_EQ(std::count(empty.begin(), empty.end(), ToolType::Serve), 0);
}

TEST_F(InterfaceTest, ACornerArrowTapStepsAlongTheRowAndAPressDraggedOffStepsNowhere) {
    auto& camera = *gui->guiCamera;
    struct Case {
        const char* what;
        StationType from;
        bool left;
        bool liftOff; // the finger leaves the arrow before it lifts
        StationType arrives;
    } cases[] = {
        {"right from the serving counter leads to the fridge", StationType::Serving, false, false, StationType::Fridge},
        {"left from the fridge back to the serving counter", StationType::Fridge, true, false, StationType::Serving},
        {"right from the fridge to the bench", StationType::Fridge, false, false, StationType::FoodPreparation},
        {"right from the door skips its empty corner", StationType::Door, false, false, StationType::Fridge},
        {"dragged off before lifting: no step", StationType::Fridge, false, true, StationType::Fridge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestAt(c.from);
        RoomArrowButton* arrow = c.left ? corners->leftButton.get() : corners->rightButton.get();
        ASSERT_TRUE(arrow->visible) << "the arrow shows";
        const engine::Vector2 at = ScreenOf(camera, arrow->transform()->position());
        const engine::Vector2 off{static_cast<float>(engine::Screen::width()) * 0.5f, at.y};
        FingerDown(at);
        EXPECT_TRUE(corners->HasTouch()) << "the arrow took the press";
        EXPECT_EQ(arrow->PlayingAnimation(), "PressDown");
        Tap(at, c.liftOff ? off : at, {.moveFrames = 1});
        EXPECT_EQ(manager->type(), c.arrives);
        EXPECT_FALSE(corners->HasTouch());
        EXPECT_EQ(arrow->PlayingAnimation(), c.liftOff ? "Release" : "ConfirmPress");
    }
}

TEST_F(InterfaceTest, AFingerDownAsACornerArrowStepsTheRowIsLetGoUntilLiftedAndNothingWarns) {
    auto& camera = *gui->guiCamera;
    RestAt(StationType::Fridge);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 left{w * 0.3f, h * 0.5f}, right{w * 0.7f, h * 0.5f};
    const engine::Vector2 arrow = ScreenOf(camera, corners->rightButton->transform()->position());
    logs.clear();

    // A second finger holds the view while the arrow's tap steps on to the bench, letting every
    // finger go; the held one then pulls right (the station before, were it still followed).
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, left);
    Frames(2);
    Tap(arrow, {.moveFrames = 1});
    ASSERT_EQ(manager->type(), StationType::FoodPreparation);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved, left + (right - left) * (float(i) / 10.0f));
        Frames(3);
    }
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, right);
    Frames(3);
    EXPECT_EQ(manager->type(), StationType::FoodPreparation) << "the finger let go does not pull the view";

    // Fingers put down afresh are followed again: a tap on the left arrow lifted in the very frame
    // it came down steps back to the fridge.
    Frames(50);
    const engine::Vector2 back = ScreenOf(camera, corners->leftButton->transform()->position());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, back);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, back);
    Frames(3);
    EXPECT_EQ(manager->type(), StationType::Fridge);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, GamesKit::Zuduze::STTouchProxy::kMissingFingerLog), 0);
}

TEST_F(InterfaceTest, TheFridgeSideRefusesPressesForAMomentAfterItsStationIsSelected) {
    RestAt(StationType::FoodPreparation);
    manager->Select(StationType::Serving, false);
    Frames(1);
    // Serving's right side leads to the fridge: closed for 0.7 s.
    EXPECT_GT(corners->InteractionTimer(false), 0.5f);
    EXPECT_LE(corners->InteractionTimer(true), 0.0f);
    Frames(50);
    EXPECT_LE(corners->InteractionTimer(false), 0.0f);
}

TEST_F(InterfaceTest, ATapOnASelectStationButtonGoesIntoItsSubStationAndTheRadioFollowsTheFinger) {
    RestAt(StationType::FoodPreparation);
    auto* camera = manager->station() ? engine::Camera::main().get() : nullptr;
    ASSERT_TRUE(camera);
    ToolGUISelectStation* cutting = nullptr;
    RadioGUI* radio = nullptr;
    for (auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        if (b->stationType == StationType::Cutting) cutting = b.get();
    for (auto& r : engine::Object::FindObjectsOfType<RadioGUI>()) radio = r.get();
    ASSERT_TRUE(cutting && radio);

    // The radio: a finger on it, off it, and lifted over it.
    const engine::Vector2 onRadio = ScreenOf(*camera, radio->touchCollider->bounds().center);
    const engine::Vector2 away{onRadio.x, onRadio.y + 200.0f};
    FingerDown(onRadio);
    EXPECT_TRUE(radio->HoldsTouch());
    EXPECT_EQ(radio->LastInteractionClip(), "touchIn");
    EXPECT_EQ(tools->selectedToolType(), ToolType::Radio) << "its press selects the radio's tool";
    FingerMove(away, 2);
    EXPECT_EQ(radio->LastInteractionClip(), "touchOut");
    FingerMove(onRadio, 2);
    FingerUp(onRadio, 2);
    EXPECT_EQ(radio->LastInteractionClip(), "touchOverRelease");
    EXPECT_FALSE(radio->HoldsTouch());
    ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0));
    EXPECT_EQ(manager->type(), StationType::FoodPreparation) << "the radio's tap does not slide the view";

    // The button's tap zooms into its sub-station; the corner arrows leave as the zoom begins.
    const engine::Vector2 onButton = ScreenOf(*camera, cutting->touchCollider->bounds().center);
    Tap(onButton, {.moveFrames = 1});
    EXPECT_TRUE(manager->IsTransitioning());
    EXPECT_EQ(manager->transitionStation(), StationType::Cutting);
    EXPECT_FALSE(corners->leftButton->visible);
    EXPECT_FALSE(corners->rightButton->visible);
    ASSERT_TRUE(
        FramesUntil([&] { return manager->type() == StationType::Cutting && !manager->IsTransitioning(); }, 5.0));
    ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0));

    // The interface's back button zooms out to the bench.
    Frames(80); // it comes in a second after the station changed
    const engine::Vector2 onBack = ScreenOf(*gui->guiCamera, gui->backButton->transform()->position());
    Tap(onBack, {.moveFrames = 1});
    EXPECT_TRUE(manager->IsTransitioning());
    EXPECT_FALSE(manager->IsZoomingIn());
    ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::FoodPreparation; }, 5.0));
    ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0));
    EXPECT_TRUE(corners->leftButton->visible) << "the arrows are back at the bench";
}

TEST_F(InterfaceTest, TheChangeCustomerButtonWaitsHiddenUntilACustomerSitsAtTheCounter) {
    ASSERT_TRUE(gui->changeCustomerButton);
    int departures = 0;
    gui->customerLeaves = [&] { ++departures; };
    auto* serving = dynamic_cast<ServingStation*>(manager->GetStation(StationType::Serving));
    ASSERT_TRUE(serving);
    // The restaurant's customers stay outside: this test seats its own.
    if (game->characterManager)
        for (const auto& c : game->characterManager->characters) c->DeactivateCharacter();
    RestAt(StationType::Serving);
    const engine::Vector2 onButton = ScreenOf(*gui->guiCamera, gui->changeCustomerButton->transform()->position());
    EXPECT_FALSE(gui->changeCustomerButton->IsEnabled()) << "nobody at the counter yet";
    Tap(onButton, {.moveFrames = 1});
    EXPECT_EQ(departures, 0) << "a hidden button takes no tap";

    // A customer sits down: the button comes in, and a tap on it sends the customer away.
    serving->customers.activeCustomerAtServing = [] { return true; };
    Frames(60);
    EXPECT_TRUE(gui->changeCustomerButton->IsEnabled());
    Tap(onButton, {.moveFrames = 1});
    EXPECT_EQ(departures, 1);
    // Leaving the counter takes it away.
    serving->customers.activeCustomerAtServing = nullptr;
    RestAt(StationType::Door);
    Frames(30);
    EXPECT_FALSE(gui->changeCustomerButton->IsEnabled());
}

TEST_F(InterfaceTest, NothingOfTheInterfaceOutlivesItsScene) {
    engine::WeakRef<GUIManager> weakGui(gui->gameObject()->GetComponent<GUIManager>());
    engine::WeakRef<ToolManager> weakTools(tools->gameObject()->GetComponent<ToolManager>());
    engine::WeakRef<RoomArrowButton> weakArrow(corners->leftButton);
    engine::Object::Destroy(game->gameObject());
    Frames(3);
    EXPECT_TRUE(weakGui.Expired());
    EXPECT_TRUE(weakTools.Expired());
    EXPECT_TRUE(weakArrow.Expired());
}

} // namespace
} // namespace Maroki
