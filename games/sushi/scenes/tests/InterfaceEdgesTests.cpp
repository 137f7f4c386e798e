// The interface's edges on the restaurant, by scripted touches: the back button acts only when the
// finger is lifted on it (dragged off and lifted, it only plays its feedback; dragged back on, it
// leads out), and asked for twice it still comes in a second after the first ask; the corner
// arrows change at once when the view comes back from a sub-station and a frame later, animated,
// between main stations; a finger held on the radio as the view leaves the bench is let go with
// the radio's touch-out, never its release over the radio.
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"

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

namespace Maroki {
namespace {

class InterfaceEdgesTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 80; // the arrows and the back button have settled
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
        Frames(3);
        ASSERT_TRUE(Game::Instance() && Game::Instance()->stationManager);
        manager = Game::Instance()->stationManager;
        ASSERT_TRUE(FramesUntil([&] { return manager->station() && manager->station()->stationStarted(); }, 10.0));
        gui = sushi_testing::FindMaster<GUIManager>();
        ASSERT_TRUE(gui && gui->stationNavigationCornerButtons && gui->backButton);
        corners = gui->stationNavigationCornerButtons.get();
    }
    GUIManager* gui = nullptr;
    StationNavigationCornerButtons* corners = nullptr;
};

TEST_F(InterfaceEdgesTest, TheBackButtonLeadsOutOnlyWhenTheFingerIsLiftedOnIt) {
    struct Case {
        const char* what;
        bool backOnBeforeLift;
        bool leaves;
    } cases[] = {{"dragged off and lifted: only the feedback", false, false},
                 {"dragged off, back on, lifted: out to the bench", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestAt(StationType::FoodPreparation);
        RestAt(StationType::Cutting);
        ASSERT_TRUE(gui->backButton->visible);
        const engine::Vector2 on = ScreenOf(*gui->guiCamera, gui->backButton->transform()->position());
        const engine::Vector2 off{static_cast<float>(engine::Screen::width()) * 0.5f,
                                  static_cast<float>(engine::Screen::height()) * 0.5f};
        FingerDown(on);
        EXPECT_TRUE(gui->backButton->IsPressed()) << "the press is the back button's";
        FingerMove(off, 2);
        EXPECT_FALSE(gui->backButton->onButton);
        const engine::Vector2 lift = c.backOnBeforeLift ? on : off;
        if (c.backOnBeforeLift) {
            FingerMove(on, 2);
            EXPECT_TRUE(gui->backButton->onButton);
        }
        FingerUp(lift, 2);
        EXPECT_FALSE(gui->backButton->IsPressed());
        EXPECT_EQ(manager->IsTransitioning(), c.leaves);
        if (c.leaves) {
            EXPECT_FALSE(manager->IsZoomingIn());
            ASSERT_TRUE(FramesUntil([&] { return !manager->IsTransitioning(); }, 5.0));
            EXPECT_EQ(manager->type(), StationType::FoodPreparation);
        } else {
            Frames(10);
            EXPECT_EQ(manager->type(), StationType::Cutting) << "the view stays in the sub-station";
        }
    }
}

TEST_F(InterfaceEdgesTest, ASecondAskForTheBackButtonKeepsTheFirstSecondOfDelay) {
    RestAt(StationType::FoodPreparation);
    RestAt(StationType::Cutting);
    auto* back = gui->backButton.get();
    gui->SetBackButtonEnabled(false);
    Frames(30);
    ASSERT_NE(back->GetMode(), UiButtonMode::Appear);
    gui->SetBackButtonEnabled(true); // comes in a second from now
    Frames(30);
    gui->SetBackButtonEnabled(true); // half a second later: the same second, not a new one
    EXPECT_TRUE(back->ShouldAppearDelayed());
    Frames(27); // 0.95 s after the first ask
    EXPECT_TRUE(back->ShouldAppearDelayed()) << "not yet";
    Frames(6); // 1.05 s after the first ask, 0.55 s after the second
    EXPECT_FALSE(back->ShouldAppearDelayed());
    EXPECT_EQ(back->GetMode(), UiButtonMode::Appear) << "it comes in on the first ask's time";
}

TEST_F(InterfaceEdgesTest, TheArrowsChangeAtOnceComingOutOfASubStationAndAFrameLaterElsewhere) {
    struct Case {
        const char* what;
        StationType before, from, to;
        bool atOnce;
    } cases[] = {
        {"out of the cutting board to the bench: at once", StationType::FoodPreparation, StationType::Cutting,
         StationType::FoodPreparation, true},
        {"from the door to the fridge: the next frame", StationType::Door, StationType::Door, StationType::Fridge,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestAt(c.before);
        RestAt(c.from);
        RoomArrowButton* left = corners->leftButton.get();
        ASSERT_FALSE(left->visible) << "no left arrow where the view starts";
        ASSERT_TRUE(manager->Select(c.to, true));
        EXPECT_EQ(left->visible, c.atOnce) << "right as the station is selected";
        Frames(1);
        EXPECT_TRUE(left->visible) << "shown after a frame either way";
        EXPECT_EQ(left->PlayingAnimation(), "Enter");
        EXPECT_NE(left->CurrentArrowType(), StationNavigationButtonType::None);
    }
}

TEST_F(InterfaceEdgesTest, AFingerOnTheRadioAsTheViewLeavesTheBenchIsLetGoWithItsTouchOut) {
    RestAt(StationType::FoodPreparation);
    RadioGUI* radio = nullptr;
    for (auto& r : engine::Object::FindObjectsOfType<RadioGUI>()) radio = r.get();
    ASSERT_TRUE(radio && radio->touchCollider);
    const engine::Vector2 onRadio = ScreenOf(*engine::Camera::main(), radio->touchCollider->bounds().center);
    FingerDown(onRadio);
    ASSERT_TRUE(radio->HoldsTouch());
    ASSERT_EQ(radio->LastInteractionClip(), "touchIn");

    // The view moves on (as an arrow or the hovering food would move it) with the finger still on.
    ASSERT_TRUE(manager->Select(StationType::Fridge, true));
    EXPECT_FALSE(radio->HoldsTouch()) << "the touch is forgotten";
    EXPECT_EQ(radio->LastInteractionClip(), "touchOut");
    Frames(2);
    FingerUp(onRadio, 2);
    EXPECT_EQ(radio->LastInteractionClip(), "touchOut") << "the lift over the radio is not a release on it";
    EXPECT_FALSE(radio->HoldsTouch());
    EXPECT_FALSE(radio->ListensToBeats()) << "away from the bench the radio no longer pulses";
}

} // namespace
} // namespace Maroki
