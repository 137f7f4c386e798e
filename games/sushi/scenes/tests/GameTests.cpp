// The game master's rules against the real parts: the clamped times, the back key's table, the
// three preferences (missing, damaged, of another type, and a count written while the writer is
// killed), and the loader: tinted by the last fade, bringing
// the restaurant in, and never once the game was left.
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/Loader.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/stations/FadeQuad.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace Maroki {
namespace {

using engine::PlayerPrefs;

// Each row gives a raw and a smoothed frame time. The raw one is capped at 1/15 s and the smoothed
// one at 1/30 s, so 0.2 becomes about 0.067 and 0.05 about 0.033. The last row sits exactly on
// both limits and must pass through unchanged.
TEST(GameTimesTest, LongFramesAreClampedForTheMasters) {
    struct Case {
        float delta, smooth, clamped, clampedSmooth;
    } cases[] = {
        {0.2f, 0.05f, 1.0f / 15.0f, 1.0f / 30.0f},
        {0.01f, 0.02f, 0.01f, 0.02f},
        {1.0f / 15.0f, 1.0f / 30.0f, 1.0f / 15.0f, 1.0f / 30.0f},
    };
    for (const auto& c : cases) {
        Game::PublishTimes(1.0f, 1.0f, c.delta, c.delta, c.smooth);
        // The unclamped time stays readable beside the clamped ones: a frame of 0.2 still reads
        // 0.2 here.
        EXPECT_FLOAT_EQ(Game::deltaTime, c.delta);
        EXPECT_FLOAT_EQ(Game::clampedDeltaTime, c.clamped);
        EXPECT_FLOAT_EQ(Game::clampedSmoothDeltaTime, c.clampedSmooth);
    }
    // The times are static and outlive the test, so they are cleared lest a later test start with
    // the last row's 1/15.
    Game::CleanStaticVariables();
    EXPECT_EQ(Game::deltaTime, 0.0f);
}

// Rows with two flags set pin the precedence: a transition or leaving beats the door, and a
// showing photo beats the sub-station beneath it. The row with no flags set relies on a state
// having a station by default.
TEST(GameBackKeyTest, TheBackKeyDoesWhatTheChildsPlaceMeans) {
    using Step = Game::BackKeyStep;
    struct Case {
        const char* what;
        Game::BackKeyState state;
        Step step;
    } cases[] = {
        {"mid-transition", {.transitioning = true, .door = true}, Step::Nothing},
        {"leaving", {.leaving = true, .door = true}, Step::Nothing},
        {"no station", {.hasStation = false}, Step::Nothing},
        {"a photo shows", {.takingPhoto = true, .subStation = true}, Step::DismissPhoto},
        {"a sub-station", {.subStation = true}, Step::BackButton},
        {"the door", {.door = true}, Step::LeaveGame},
        {"any other station", {}, Step::StationOnTheLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Game::DecideBackKey(c.state), c.step);
    }
}

class GamePrefsTest : public engine::testing::EngineFixture {};

TEST_F(GamePrefsTest, MissingDamagedOrMistypedPrefsGiveMusicOnVeganOffAndCountZero) {
    const auto file = engine::Paths::persistentDataPath() / "prefs.sqlite";
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"none stored", [] {}},
        {"a damaged file",
         [&] {
             // The store is reset on both sides of the write, so that the next read has to open
             // the scribbled file instead of carrying on with what was open before.
             PlayerPrefs::ResetForTesting();
             std::filesystem::create_directories(file.parent_path());
             std::ofstream(file, std::ios::binary) << "not a database at all, just a child's scribble";
             PlayerPrefs::ResetForTesting();
         }},
        {"values of another type",
         [] {
             // The keys are spelled out here, so they must match the ones Game reads. Otherwise
             // this row would pass on the defaults without testing anything.
             PlayerPrefs::SetString("maroki_music_enabled", "off");
             PlayerPrefs::SetString("maroki_vegan_food_enabled", "yes");
             PlayerPrefs::SetString("maroki_tutorial_count", "three");
         }},
        {"a negative count", [] { PlayerPrefs::SetInt("maroki_tutorial_count", -7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from an emptied, flushed store, so none can pass on values the
        // previous one left.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::Flush();
        c.make();
        EXPECT_TRUE(Game::IsMusicEnabled());
        EXPECT_FALSE(Game::IsVeganModeEnabled());
        EXPECT_EQ(Game::GetTutorialCount(), 0);
    }
    // The store still holds -7 from the last case. Two increments must give 2, not -5, so counting
    // starts from the corrected value of zero.
    Game::IncreaseTutorialCount();
    Game::IncreaseTutorialCount();
    EXPECT_EQ(Game::GetTutorialCount(), 2);
    Game::ResetTutorial();
    EXPECT_EQ(Game::GetTutorialCount(), 0);
}

TEST_F(GamePrefsTest, TheTutorialCountSurvivesAWriterKilledMidWrite) {
    // The fixed seed makes the random draws the same from run to run.
    std::mt19937 rng(50);
    int last = 0;
    for (int round = 0; round < 4; ++round) {
        PlayerPrefs::ResetForTesting(); // the writer opens its own connection
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(
            [](int readyFd) {
                // This first increment finishes before the ready byte is sent, which is what
                // guarantees progress in each round. The endless loop after it keeps writes going
                // until the kill lands.
                Game::IncreaseTutorialCount();
                const char byte = 1;
                if (::write(readyFd, &byte, 1) != 1) ::_exit(6);
                for (;;) Game::IncreaseTutorialCount();
            },
            rng, 20000));
        // Resetting makes the count come from what the killed writer left on disk.
        PlayerPrefs::ResetForTesting();
        const int count = Game::GetTutorialCount();
        // The comparison is strict because the number of extra writes is unknown. A store lost to
        // the kill would read as zero and fail here, even in the first round.
        EXPECT_GT(count, last) << "every round adds at least its first whole write";
        last = count;
    }
}

class LoaderTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        pipkin_test::RenderTest::SetUp();
        RegisterSushiScenes();
    }
};

TEST_F(LoaderTest, TheLastFadeTintsTheLoaderWhichBringsTheRestaurantInUnlessTheGameWasLeft) {
    const engine::Color departure{1.0f, 0.8f, 0.2f, 1.0f};
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "after the way home" : "entering");
        ShellBridge::BeginVisit();
        if (left) {
            ASSERT_TRUE(ShellBridge::LeaveGame());
        }
        FadeQuad::lastFadeColor = departure;
        // The counter is static and runs on across both passes, so the check below compares
        // against this reading.
        const int loads = LoaderController::loadsAsked;
        engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
        Frames(1);
        auto loader = engine::Object::FindObjectOfType<LoaderController>();
        ASSERT_TRUE(loader);
        // One frame into its fade to black: still the departure colour, a little darker.
        const auto c = loader->color();
        EXPECT_EQ(loader->mainCamera->backgroundColor(), c);
        EXPECT_GT(c.r, 0.9f);
        // Fading scales the three channels alike, so their ratios hold however long the frame
        // took: red at 0.95 goes with green at 0.76, still 0.8 of it.
        EXPECT_NEAR(c.g / c.r, departure.g / departure.r, 1e-4f);
        EXPECT_NEAR(c.b / c.r, departure.b / departure.r, 1e-4f);
        const auto body = loader->bodyMaterial->GetColor("_Color");
        EXPECT_FLOAT_EQ(body.g, loader->bodyBase.g * c.g) << "the character wears the tint";
        ASSERT_TRUE(FramesUntil([&] { return loader->state() == LoaderController::State::Loading; }, 5.0));
        EXPECT_EQ(loader->color(), (engine::Color{0, 0, 0, 1})) << "faded to black";
        Frames(3);
        // Both passes reach the loading state, but after leaving no load may be asked for and no
        // game may come up.
        EXPECT_EQ(LoaderController::loadsAsked, loads + (left ? 0 : 1));
        EXPECT_EQ(static_cast<bool>(Game::Instance()), !left);
    }
}

} // namespace
} // namespace Maroki
