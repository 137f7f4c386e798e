// The restaurant's stations against the real scene: the steps along the row (the door's double
// step, the row's ends), a finger's slides and pulls, a selection of a type no station carries,
// the fade quad's hold, rise and colour, and the root that is gone.
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/StationManager.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class RestaurantTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
    }
    // At `type` (selected unless the view is there already), started within three frames.
    void StartAt(StationType type) {
        ASSERT_TRUE(manager->Select(type, false) || manager->type() == type);
        Frames(3);
        ASSERT_TRUE(manager->station()->stationStarted());
    }
};

TEST_F(RestaurantTest, StepsAlongTheRowStopAtItsEndsAndTheDoorsStepForwardMovesTwo) {
    EXPECT_EQ(manager->type(), StationType::Door) << "the restaurant opens at the door";
    ASSERT_EQ(manager->stations.size(), 5u) << "five main stations in the row";
    ASSERT_EQ(manager->stationGroups[1]->stations.size(), 5u) << "five sub-stations of the bench";
    struct Case {
        StationType from;
        int delta;
        StationType to;
    } cases[] = {
        {StationType::Door, 1, StationType::Fridge},
        {StationType::Door, -1, StationType::Door},
        {StationType::Serving, 1, StationType::Fridge},
        {StationType::Fridge, -1, StationType::Serving},
        {StationType::PlatePresentation, 1, StationType::PlatePresentation},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.from)) + " by " + std::to_string(c.delta));
        StartAt(c.from);
        manager->SelectStationWithDeltaIndex(c.delta, 1.0f);
        EXPECT_EQ(manager->type(), c.to);
    }
}

TEST_F(RestaurantTest, AFingerSlidesTheViewToTheNextStationAndTheSameTypeAgainChangesNothing) {
    StartAt(StationType::Fridge);
    auto* fridge = manager->station();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Vector2 right{w * 0.7f, h * 0.5f}, left{w * 0.3f, h * 0.5f};
    // A quick slide (lifted within a tap's time) steps by its direction; a pull held longer by where
    // it left the view.
    struct Case {
        const char* what;
        engine::Vector2 from, to;
        int hold;
        StationType arrives;
    } cases[] = {
        {"a quick slide to the left: the next station", right, left, 0, StationType::FoodPreparation},
        {"a quick slide to the right: the one before", left, right, 0, StationType::Fridge},
        {"a held pull to the right: the one before", left, right, 30, StationType::Serving},
        {"a held pull to the left: the next station", right, left, 30, StationType::Fridge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* before = manager->station();
        // Six frames of sliding, then the finger rests `hold` frames before it lifts.
        Drag(c.from, c.to, {.steps = 6, .framesPerMove = 1, .holdFrames = c.hold});
        EXPECT_EQ(manager->type(), c.arrives);
        EXPECT_FALSE(before->stationStarted()) << "the station left behind has ended";
        ASSERT_TRUE(FramesUntil([&] { return manager->station()->stationStarted(); }, 5.0)) << "started on arrival";
    }
    EXPECT_EQ(manager->prevStation()->type, StationType::Serving);
    EXPECT_GE(fridge->timesStarted(), 3);

    // The current type again: no end, no new previous station, no announcement.
    Frames(60);
    int announced = 0;
    manager->onStationSelect.Add([&] { ++announced; });
    const int starts = manager->station()->timesStarted();
    EXPECT_TRUE(manager->Select(StationType::Fridge, true));
    Frames(3);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(manager->prevStation()->type, StationType::Serving);
    EXPECT_EQ(manager->station()->timesStarted(), starts);
}

TEST_F(RestaurantTest, ATypeNoStationCarriesIsRefusedWithAClearErrorAndTheViewStays) {
    const auto before = manager->type();
    EXPECT_FALSE(manager->Select(StationType::None, true));
    EXPECT_EQ(manager->type(), before);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "No station of type None"), 1);
}

TEST_F(RestaurantTest, TheRootIsNoneOnceItsSceneHasGone) {
    ASSERT_EQ(Game::Instance().get(), game);
    engine::Object::Destroy(game->gameObject());
    Frames(2);
    EXPECT_FALSE(Game::Instance());
    EXPECT_TRUE(Root::MasterBehaviours().empty());
}

TEST_F(RestaurantTest, AFadeInHoldsTwoFrameEndsThenRisesIn082SecondsAndColoursTheNextLoader) {
    auto* fade = FadeQuad::Instance();
    ASSERT_TRUE(fade);
    Frames(120); // the arrival's fade out has ended
    struct Case {
        const char* what;
        double dt;
        int framesAfterHold; // frames of rising until the colour is reached
    } cases[] = {{"60 frames a second", 1.0 / 60.0, 50}, {"0.2 s frames, each counted as 1/15 s", 0.2, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Color red{1.0f, 0.0f, 0.0f, 0.8f};
        EXPECT_FLOAT_EQ(fade->FadeInColor(red, false), 0.82f);
        EXPECT_TRUE(fade->IsFading());
        EXPECT_FLOAT_EQ(fade->GetCurrentColor().a, 0.0f);
        EXPECT_FLOAT_EQ(fade->GetCurrentColor().r, 1.0f);
        Frames(2, c.dt);
        EXPECT_FLOAT_EQ(fade->GetCurrentColor().a, 0.0f) << "held through two frame ends";
        int frames = 0;
        while (fade->IsFading() && frames < 200) {
            Frames(1, c.dt);
            ++frames;
            if (fade->IsFading()) {
                EXPECT_LT(fade->GetCurrentColor().a, 0.8f);
            }
        }
        EXPECT_EQ(frames, c.framesAfterHold);
        EXPECT_FLOAT_EQ(fade->GetCurrentColor().a, 0.8f);
        EXPECT_TRUE(fade->IsDrawing()) << "kept drawn";
        EXPECT_EQ(FadeQuad::lastFadeColor, red);
    }
    // A fade out while a fade in runs goes to the running fade's colour channels, and stops drawing.
    fade->FadeInColor({1.0f, 0.0f, 0.0f, 1.0f}, false);
    Frames(10);
    fade->FadeOutColor({0.0f, 0.0f, 1.0f, 1.0f}, true);
    ASSERT_TRUE(FramesUntil([&] { return !fade->IsFading(); }, 5.0));
    EXPECT_EQ(fade->GetCurrentColor(), (engine::Color{1.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(fade->IsDrawing());
}

} // namespace
} // namespace Maroki
