// Every scene of the elements lab, hosted by the app: in from the tile, each scene by its name
// loads and is built under a root of that name, with the old scene gone; a buffer scene goes on to
// the scene the scene switch asked for.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

#include <string>

namespace Zintra::testing {
namespace {

using GameScenes = ElementsHosted;

TEST_F(GameScenes, EachSceneLoadsByItsNameAndTheOneBeforeIsGone) {
    EnterLab();
    std::string before = SceneNames::kLab;
    for (const char* name : SceneNames::kAll) {
        const std::string scene = name;
        // (the intro moves on to the title by itself: HubLabHostedTests plays it)
        if (scene == SceneNames::kBufferScene || scene == SceneNames::kBufferScene1 || scene == SceneNames::kIntro)
            continue;
        SCOPED_TRACE(scene);
        EXPECT_TRUE(SceneAssemblyFor(name)) << "an assembly";
        LoadScene(scene);
        EXPECT_TRUE(SceneRoot(scene));
        if (before != scene) {
            EXPECT_FALSE(SceneRoot(before)) << before << " was unloaded";
        }
        before = scene;
    }
    EXPECT_FALSE(SceneAssemblyFor("Nowhere"));
}

TEST_F(GameScenes, BothBufferScenesGoOnToTheSceneAskedFor) {
    EnterLab();
    const struct {
        const char* buffer;
        const char* target;
    } cases[] = {{SceneNames::kBufferScene, SceneNames::kBurner},
                 {SceneNames::kBufferScene1, SceneNames::kPeriodicTable},
                 {SceneNames::kBufferScene, SceneNames::kLab}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.buffer) + " > " + c.target);
        ASSERT_TRUE(SceneSwitch::NavigateThroughBuffer(c.buffer, c.target));
        EXPECT_EQ(SceneSwitch::LastTarget(), c.target);
        ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(c.target); }, 60.0));
        EXPECT_FALSE(SceneRoot(c.buffer)) << "the buffer scene went before the target came";
    }
}

TEST_F(GameScenes, TheLabsVeilTakesTheChildToAToolAndALateCongratulationsStillDecides) {
    EnterLabAsReturningChild();
    ASSERT_TRUE(FramesUntil([] { return SceneSwitch::Instance() && !SceneSwitch::Instance()->Faiding; }, 30.0))
        << "the lab's fade-in ends";
    auto veil = SceneSwitch::Instance();
    EXPECT_FALSE(veil->draw);
    veil->StartFaidOut(SceneNames::kBurner, {2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(veil->Faiding);
    ASSERT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kBurner); }, 60.0));
    EXPECT_EQ(SceneSwitch::LastTarget(), SceneNames::kBurner);
    EXPECT_FALSE(SceneRoot(SceneNames::kLab));

    // Again from the lab; the creature becomes a new element once the fade-out has begun.
    LoadScene(SceneNames::kLab);
    ASSERT_TRUE(FramesUntil([] { return SceneSwitch::Instance() && !SceneSwitch::Instance()->Faiding; }, 30.0));
    auto again = SceneSwitch::Instance();
    again->StartFaidOut(SceneNames::kMixer, {-2.0f, 0.0f, 0.0f});
    Frames(3);
    again->ForceCongratulations = true;
    ASSERT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kCongratulations); }, 60.0));
    EXPECT_EQ(SceneSwitch::LastTarget(), SceneNames::kCongratulations);
}

TEST_F(GameScenes, TheGameIsEnteredInPortraitAtQualityFiveWithFourBonesAndLeftAsItWas) {
    engine::QualitySettings::SetQualityLevel(1);
    engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
    const auto orientation = engine::Screen::orientation();
    Enter();
    // (the intro moves on to the title as soon as it has come in)
    EXPECT_TRUE(engine::GameObject::Find(SceneNames::kIntro) || engine::GameObject::Find(SceneNames::kTitle))
        << "the game's first scene";
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    EXPECT_GT(engine::Screen::height(), engine::Screen::width());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
    EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::FourBones);
    LoadScene(SceneNames::kLab);
    ASSERT_TRUE(LabController::Current()->LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    EXPECT_EQ(engine::Screen::orientation(), orientation);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::skinWeights(), engine::SkinWeights::TwoBones);
}

} // namespace
} // namespace Zintra::testing
