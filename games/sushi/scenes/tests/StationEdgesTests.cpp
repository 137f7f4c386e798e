// The station manager, its dragging and the camera's zoom at the edges of their rules, in the real
// restaurant: a hovering food's 0.2 s gate and its half-screen split, a zoom that ends while the
// stations are locked, the intro sound of a first start only, the one press followed at a time, the
// press that neither slides nor goes to a tool, the harder start of a slide from a tool button, the
// slow-down at a station's movement limit, the arrived station that waits for a finger to lift,
// and a zoom back with no zoom running.
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationDragging.h"
#include "games/sushi/stations/StationManager.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchRef;
using GamesKit::Zuduze::STTouchState;

// Loads the real restaurant, waits until its first station has started and hands the station
// manager to the tests. They drive it at two levels: through the manager's own calls, with frames
// run in between, or through hand-made touches given straight to the manager or its dragging. Such
// a touch is moved on by the test itself, which sets its state, positions and frame count before
// the next call. Most tests first come to rest at a known station, because what a touch or a
// selection does depends on where the view stands.
class StationEdgesTest : public sushi_testing::RestaurantSceneTest {
protected:
    // The scene gets three frames before the game instance is asked for. A failed assertion here
    // keeps the test body from running, so the tests use the manager without checking it again.
    void SetUp() override {
        PrepareRestaurant();
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
        Frames(3);
        ASSERT_TRUE(Game::Instance() && Game::Instance()->stationManager);
        manager = Game::Instance()->stationManager;
        ASSERT_TRUE(FramesUntil([&] { return manager->station() && manager->station()->stationStarted(); }, 10.0));
    }
    // The three positions start equal, so the press has not moved yet. It is shared because the
    // manager goes on following the same object after the call, and a test later changes its state
    // through its own reference.
    static STTouchRef Press(engine::Vector2 at) {
        auto t = std::make_shared<STTouch>();
        t->State = STTouchState::Press;
        t->Position = t->PrevPosition = t->StartPosition = at;
        t->StartTime = engine::Time::time();
        return t;
    }
    engine::Vector2 Centre() const {
        return {static_cast<float>(engine::Screen::width()) * 0.5f,
                static_cast<float>(engine::Screen::height()) * 0.5f};
    }
};

// The steps build on one another, so their order matters. After the first change come 6, 5 and 4
// frames: 0.1 s and 0.183 s are refused, 0.25 s is let through. That also shows that a refusal
// does not restart the gate, as the last of these tries comes just 4 frames after a refused one.
TEST_F(StationEdgesTest, AHoveringFoodChangesTheStationAtMostOncePerFifthOfASecond) {
    RestAt(StationType::Fridge);
    const float w = static_cast<float>(engine::Screen::width());
    struct Step {
        const char* what;
        // Frames run before this step's try, counted from the step before and not from the last
        // change of station.
        int framesBefore; // at 1/60 s
        // Half the width itself belongs to the right half, which steps forward; one pixel less
        // steps back.
        float x;          // of the hovering finger
        StationType at;
    } steps[] = {
        {"exactly half the width steps forward", 0, w * 0.5f, StationType::FoodPreparation},
        {"0.1 s later the left half is refused", 6, w * 0.2f, StationType::FoodPreparation},
        {"just under 0.2 s after the change: still refused", 5, w * 0.2f, StationType::FoodPreparation},
        {"0.25 s after the change the left half steps back", 4, w * 0.2f, StationType::Fridge},
        {"at once again, the right half is refused", 0, w * 0.9f, StationType::Fridge},
        {"just left of half, later, steps back", 20, w * 0.5f - 1.0f, StationType::Serving},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        Frames(s.framesBefore);
        STTouch hover;
        hover.State = STTouchState::Hold;
        hover.Position = {s.x, 300.0f};
        manager->SelectStationFromHoveringTouch(hover, 1.0f);
        EXPECT_EQ(manager->type(), s.at);
    }
}

TEST_F(StationEdgesTest, AZoomThatEndsWhileTheStationsAreLockedLeavesTheViewWhereItWas) {
    struct Case {
        const char* what;
        bool locked;
        StationType arrives;
    } cases[] = {{"unlocked: the zoom arrives at the hot plate", false, StationType::HotPlate},
                 {"locked meanwhile: the bench stays", true, StationType::FoodPreparation}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestAt(StationType::FoodPreparation);
        manager->TransitionTo(StationType::HotPlate, nullptr, true);
        ASSERT_TRUE(manager->IsTransitioning());
        // Locked after the zoom has begun, so that the lock meets its end and not its start.
        if (c.locked) manager->LockStationChange();
        ASSERT_TRUE(FramesUntil([&] { return !manager->IsTransitioning(); }, 5.0));
        EXPECT_EQ(manager->type(), c.arrives);
        EXPECT_EQ(manager->transitionStation(), StationType::None);
        EXPECT_TRUE(GamesKit::Zuduze::DedozaZazad::Instance()->IsRunning()) << "touch is back either way";
        // The fade may outlast the transition, so it is waited for before the veil is checked.
        ASSERT_TRUE(FramesUntil([&] { return !FadeQuad::Instance()->IsFading(); }, 5.0));
        EXPECT_FALSE(FadeQuad::Instance()->IsDrawing()) << "the veil has cleared";
        manager->UnlockStationChange();
        // The unlocked case now stands at the hot plate and has to zoom back to the bench before
        // the row's stations are selected again; the locked case never left the bench.
        if (manager->type() == StationType::HotPlate) {
            manager->TransitionToPreviousStation();
            ASSERT_TRUE(FramesUntil([&] { return !manager->IsTransitioning(); }, 5.0));
        }
        ASSERT_TRUE(FramesUntil([&] { return !CameraManager::Instance()->IsAnimating(); }, 5.0));
        EXPECT_TRUE(manager->Select(StationType::Fridge, false)) << "unlocked, the stations change again";
    }
}

TEST_F(StationEdgesTest, AStationsIntroSoundPlaysOnItsFirstStartOnly) {
    std::map<StationType, int> intros;
    for (StationType type : {StationType::Serving, StationType::Fridge, StationType::FoodPreparation}) {
        Station* station = manager->GetStation(type);
        ASSERT_TRUE(station);
        // The count means something only if opening the scene has not already started one of these
        // stations.
        ASSERT_FALSE(station->stationVisited());
        // A counter takes the place of the sound. The station type is captured by value, because
        // the loop variable changes with the next station.
        station->stationIntroSound = [&intros, type] { ++intros[type]; };
    }
    // Passes the fridge three times, the serving station twice and the bench once; the door lies
    // between so that the later starts are real arrivals.
    const StationType route[] = {StationType::Fridge, StationType::Serving,         StationType::Fridge,
                                 StationType::Door,   StationType::FoodPreparation, StationType::Fridge,
                                 StationType::Serving};
    for (StationType type : route) RestAt(type);
    EXPECT_EQ(intros[StationType::Fridge], 1) << "started three times";
    EXPECT_EQ(intros[StationType::Serving], 1) << "started twice";
    EXPECT_EQ(intros[StationType::FoodPreparation], 1);
    // Rules out a count of one that came from a single start: the fridge did start again, without
    // its sound.
    EXPECT_GE(manager->GetStation(StationType::Fridge)->timesStarted(), 3);
}

// A station that goes before the manager takes its listener with it: its set-up undone, the next
// change of station no longer reaches it.
TEST_F(StationEdgesTest, AStationsUndoneSetUpRemovesItsListener) {
    RestAt(StationType::Fridge);
    // Taken once the view is at rest, as the base for the two counts below.
    const size_t listeners = manager->onStationSelect.Count();
    auto* serving = manager->GetStation(StationType::Serving);
    ASSERT_TRUE(serving);
    serving->_Unsetup();
    EXPECT_EQ(manager->onStationSelect.Count(), listeners - 1);
    serving->_Unsetup();
    EXPECT_EQ(manager->onStationSelect.Count(), listeners - 1) << "a second undo removes no other";
    RestAt(StationType::Door);
    EXPECT_EQ(manager->type(), StationType::Door) << "the others are told on";
}

// Two counters tell a reselection from a change: the navigation bar hook runs when a station's
// settings are applied, the select event when a change is announced. A still press must raise the
// first and leave the second at zero.
TEST_F(StationEdgesTest, OnePressIsFollowedAtATimeAndAStillPressReselectsTheStationOnRelease) {
    RestAt(StationType::Fridge);
    ASSERT_TRUE(manager->station()->hasTouchCollider);
    int reapplied = 0, announced = 0;
    // The hook set by the scene is kept and called from the counting one, so the bar goes on
    // working during the test.
    auto bar = manager->hooks.showNavigationBar;
    manager->hooks.showNavigationBar = [&reapplied, bar](bool show) {
        ++reapplied;
        if (bar) bar(show);
    };
    manager->onStationSelect.Add([&announced] { ++announced; });

    // Two presses in one frame: the first the dragging takes is followed; the other is left alone.
    auto first = Press(Centre()), second = Press(Centre() + engine::Vector2{40.0f, 0.0f});
    // Both presses go in as one list, where the order decides which is taken.
    manager->OnTouch({first, second});
    EXPECT_TRUE(first->Used);
    EXPECT_FALSE(second->Used) << "only one press is followed";
    EXPECT_TRUE(manager->stationDragging->HasTouch());
    // A further press while the first is held is not followed either.
    first->State = STTouchState::Hold;
    second->State = STTouchState::Hold;
    auto third = Press(Centre() - engine::Vector2{40.0f, 0.0f});
    // The first touch is no longer in the list, yet the manager still follows it. Its frame count
    // is advanced by hand, and its position stays put, so twelve held frames must not become a
    // slide.
    for (int i = 0; i < 12; ++i) {
        first->FramesDown = i + 1;
        manager->OnTouch({third});
        // A press for the first pass alone; from then on it is a held finger.
        third->State = STTouchState::Hold;
        Frames(1);
    }
    EXPECT_FALSE(third->Used);
    EXPECT_FALSE(manager->stationDragging->IsDragging()) << "the still press never slid";
    // Remembered here so that the check after the release counts that release alone.
    const int before = reapplied;

    // Its release, with no slide and the view at rest, selects the current station again (step 0):
    // nothing is announced, but the station's settings are applied anew.
    first->State = STTouchState::Release;
    // An empty list is enough: the release is read from the state of the touch being followed.
    manager->OnTouch({});
    EXPECT_EQ(manager->type(), StationType::Fridge);
    EXPECT_EQ(reapplied, before + 1);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(manager->stationDragging->HasTouch());
    // The other fingers' releases step nothing.
    second->State = third->State = STTouchState::Release;
    manager->OnTouch({});
    EXPECT_EQ(reapplied, before + 1);
    EXPECT_EQ(manager->type(), StationType::Fridge);
}

// Frame 10 is the last at which a harder start may become a slide, and 11 is too late; an ordinary
// start has no such limit, as its slide at frame 30 shows.
TEST_F(StationEdgesTest, APressFromAHarderToolButtonStopsBeingASlideAfterTenFrames) {
    RestAt(StationType::Fridge);
    auto* dragging = manager->stationDragging.get();
    struct Case {
        const char* what;
        bool harder;
        // Updates given with a still finger. The slide then comes with the frame count left at
        // this number, so 10 and 11 test the two sides of the limit.
        int framesDownBeforeSlide;
        bool drags;
    } cases[] = {
        {"harder start, slid at frame 10: drags", true, 10, true},
        {"harder start, slid at frame 11: too late", true, 11, false},
        {"ordinary start, slid at frame 30: drags", false, 30, true},
        {"harder start, slid at once: drags", true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto touch = Press(Centre());
        dragging->OnTouchStart(*touch, c.harder);
        touch->State = STTouchState::Hold;
        for (int f = 1; f <= c.framesDownBeforeSlide; ++f) {
            touch->FramesDown = f;
            dragging->OnTouchUpdate(*touch);
        }
        EXPECT_FALSE(dragging->IsDragging()) << "not yet: the finger has not moved";
        // A quick slide sideways, within the tap's time.
        touch->StartTime = engine::Time::time();
        // Set before the finger moves, so that this update sees the whole 200 pixels to the left
        // as one step.
        touch->PrevPosition = touch->Position;
        touch->Position = touch->StartPosition + engine::Vector2{-200.0f, 0.0f};
        dragging->OnTouchUpdate(*touch);
        EXPECT_EQ(dragging->IsDragging(), c.drags);
        // Lets go of the touch, so the next case begins with none held; the return to the fridge
        // then undoes any slide.
        dragging->PassedTouchToStation();
        RestAt(StationType::Fridge);
    }
}

// Follows the dragging's target, which moves with the updates themselves, so no frames are run
// while the finger slides.
TEST_F(StationEdgesTest, DraggingTowardAMovementLimitSlowsWithinHalfAUnitAndStopsAtIt) {
    RestAt(StationType::Fridge);
    Station* station = manager->station();
    auto* dragging = manager->stationDragging.get();
    const engine::Vector2 limits = station->movementLimits;
    // Leaves a stretch between the two half-unit zones where the view moves at full speed, without
    // which there would be nothing to compare the slower steps with.
    ASSERT_GT(limits.y - limits.x, 1.0f);
    for (float direction : {-1.0f, 1.0f}) {
        SCOPED_TRACE(direction < 0 ? "finger to the left" : "finger to the right");
        RestAt(StationType::Fridge);
        auto touch = Press(Centre());
        dragging->OnTouchStart(*touch, false);
        touch->State = STTouchState::Hold;
        touch->Position = touch->StartPosition + engine::Vector2{direction * 100.0f, 0.0f};
        dragging->OnTouchUpdate(*touch); // decides: a slide
        ASSERT_TRUE(dragging->IsDragging());
        // The limits are given in the station's own space, so the target is brought into it before
        // it is compared.
        auto localX = [&] { return station->transform()->InverseTransformPoint(dragging->target()).x; };
        float x = localX(), fullStep = 0.0f;
        bool slowed = false;
        // Up to 400 steps of 4 pixels, 1600 in all, meant to reach the limit and go on pushing
        // against it.
        for (int i = 0; i < 400; ++i) {
            touch->PrevPosition = touch->Position;
            touch->Position.x += direction * 4.0f;
            dragging->OnTouchUpdate(*touch);
            const float next = localX(), moved = std::fabs(next - x);
            ASSERT_GE(next, limits.x - 1e-4f);
            ASSERT_LE(next, limits.y + 1e-4f) << "never past a limit";
            // The limit the view is heading for, told by the sign of the last step.
            const float edge = next > x ? limits.y : limits.x;
            // A step that starts at least half a unit away sets the full speed; one that starts
            // nearer than 0.45 must be at least 5% shorter. Those between are left out, being too
            // close to the border to tell. Steps of zero length do not count as full speed.
            if (std::fabs(edge - x) >= 0.5f + 1e-3f && moved > 0.0f) fullStep = moved;
            else if (fullStep > 0.0f && std::fabs(edge - x) < 0.45f) {
                EXPECT_LT(moved, fullStep * 0.95f) << "slower within half a unit of the limit, at " << x;
                slowed = true;
            }
            x = next;
        }
        EXPECT_GT(fullStep, 0.0f) << "the finger moved the view at full speed first";
        EXPECT_TRUE(slowed);
        // It comes to rest one finger step short of the limit at most: a step that would cross it is
        // clamped onto it and scaled to nothing.
        const float left = std::min(std::fabs(x - limits.x), std::fabs(x - limits.y));
        EXPECT_LE(left, fullStep * 1.05f) << "ends at the limit: " << x;
        EXPECT_LT(std::fabs(localX() - x), 1e-3f);
        dragging->PassedTouchToStation();
    }
}

// Arriving and starting are separate: the view may reach the new station while the touch is held,
// but the station starts after the dragging has let go of it.
TEST_F(StationEdgesTest, AFingerStillDownHoldsTheArrivedStationUntilItLifts) {
    RestAt(StationType::Fridge);
    auto* dragging = manager->stationDragging.get();
    ASSERT_TRUE(dragging->slidingPivot);
    auto touch = Press(Centre());
    dragging->OnTouchStart(*touch, false);
    ASSERT_TRUE(manager->Select(StationType::FoodPreparation, true));
    Station* bench = manager->station();
    // How far the sliding pivot still is from where the dragging wants it; under 0.01 counts as
    // arrived.
    auto distance = [&] { return glm::length(dragging->slidingPivot->position() - dragging->target()); };
    ASSERT_TRUE(FramesUntil([&] { return distance() < 0.01f; }, 5.0)) << "the view arrives";
    // Thirty more frames show that the station is really held back and not just a frame or two
    // late.
    Frames(30);
    EXPECT_FALSE(bench->stationStarted()) << "not while the finger is down";
    EXPECT_TRUE(dragging->IsMovingTowardsTargetStation());
    dragging->PassedTouchToStation(); // the finger lifts
    Frames(1);
    EXPECT_TRUE(bench->stationStarted()) << "on the first frame after the lift";
    EXPECT_FALSE(dragging->IsMovingTowardsTargetStation());
}

TEST_F(StationEdgesTest, AZoomBackWithNoZoomRunningLeavesTheCameraAtRest) {
    RestAt(StationType::Fridge);
    auto* cameras = CameraManager::Instance();
    ASSERT_TRUE(cameras && cameras->zoomPivot());
    ASSERT_FALSE(cameras->IsAnimating());
    // About 0.58 long, so that two frames into the zoom back the camera should still be more than
    // 0.1 from rest.
    const engine::Vector3 offset{0.0f, -0.3f, 0.5f};
    struct Case {
        const char* what;
        bool resetTime;
        bool animates;
    } cases[] = {{"without a reset: no zoom starts, the camera stays at rest", false, false},
                 {"with a reset: the zoom back runs from the offset", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Begins 0.2 off its rest place, so that the case without a reset proves the call itself
        // puts the camera back.
        cameras->zoomPivot()->SetLocalPosition(cameras->restPosition() + engine::Vector3{0.2f, 0.0f, 0.0f});
        cameras->ZoomFrom(offset, true, c.resetTime);
        EXPECT_EQ(cameras->IsAnimating(), c.animates);
        Frames(2);
        const float away = glm::length(cameras->zoomPivot()->localPosition() - cameras->restPosition());
        if (c.animates) EXPECT_GT(away, 0.1f) << "on its way back from the offset";
        else EXPECT_LT(away, 1e-5f) << "at rest, where the call put it";
        // Passes at once where no zoom was started; either way the camera must end at its rest
        // place.
        ASSERT_TRUE(FramesUntil([&] { return !cameras->IsAnimating(); }, 5.0));
        EXPECT_LT(glm::length(cameras->zoomPivot()->localPosition() - cameras->restPosition()), 1e-4f);
    }
}

} // namespace
} // namespace Maroki
