// The title, the congratulations and the lab's chart hosted by the app, entered from the tile: on
// the title the play button springs in, the eyes follow a finger, the sign for parents fades in
// after the camera's way in (or never, with the parents' setting off) and the play button leads
// into the lab behind the veil; the congratulations record the new element at once, sound the
// fanfare and confetti and pull the chart down into the periodic table once, 4 s in; in the lab a
// tap on the chart's handle rolls it down into the periodic table, and coming back it rolls up.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/lab/CongratulationsController.h"
#include "games/elements_lab/lab/ForParents.h"
#include "games/elements_lab/lab/PlayButton.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/ScreenFade.h"
#include "games/elements_lab/lab/TitleEyeController.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace Zintra::testing {
namespace {

using TitleHosted = ElementsHosted;

engine::Ref<PulldownChart> FindChart() {
    auto go = engine::GameObject::Find(TitleParts::kChart);
    return go ? go->GetComponent<PulldownChart>() : nullptr;
}

TEST_F(TitleHosted, ThePlayButtonSpringsInTheEyesFollowAFingerAndPlayLeadsIntoTheLab) {
    engine::AudioTrace::Start();
    Enter();
    LoadScene(SceneNames::kTitle);
    for (const char* name : {"TitleCreature", "PupilL", "PupilR", "UpperLidL", "LowerLidR", "Backdrop"}) {
        auto go = engine::GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        EXPECT_TRUE(go->GetComponent<engine::MeshFilter>()) << name << " is drawn from the content";
    }
    auto play = PlayButton::Instance();
    ASSERT_TRUE(play);
    ASSERT_TRUE(FramesUntil([&] { return play->introDone; }, 10.0));
    EXPECT_FLOAT_EQ(play->transform()->localScale().x, play->orgScale);

    // A finger held at the right of the screen: both pupils look right.
    auto eyes = TitleEyeController::Instances();
    ASSERT_EQ(eyes.size(), 1u);
    ASSERT_EQ(eyes[0]->orgEyesLocalPos.size(), 2u);
    const float startX = eyes[0]->orgEyesLocalPos[0].x;
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {1100.0f, 320.0f});
    Frames(30);
    for (const auto& pupil : eyes[0]->Eyes) EXPECT_GT(pupil->localPosition().x, startX + 0.15f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {1100.0f, 320.0f});
    Frames(2);

    // After the camera's way in, the sign for parents has faded in.
    auto sign = engine::GameObject::Find("ForParents")->GetComponent<ForParents>();
    ASSERT_TRUE(FramesUntil([&] { return sign->alpha == 1.0f; }, 10.0));

    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    // Held, the button shrinks by 0.4 towards its rest scale; lifted on it, the veil closes.
    const engine::Vector2 at = OnScreen(*camera, play->transform()->position());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    Frames(20);
    EXPECT_NEAR(play->transform()->localScale().x, play->orgScale - 0.4f, 1e-3f);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(2);
    EXPECT_TRUE(ScreenFade::Instance()->draw) << "the veil closes";
    EXPECT_TRUE(eyes[0]->Surprised);
    ASSERT_TRUE(FramesUntil(&InLab, 30.0)) << "into the lab";
    EXPECT_EQ(SceneSwitch::LastTarget(), SceneNames::kLab);
    EXPECT_TRUE(pipkin_test::Heard("titleMusic")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("titlePlay"));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Title] No "), 0) << "every picture, clip and sound is built";
}

// On the upright screen the game plays on, every piece of the title lies whole on the screen once
// the camera is in (and as it bobs), and a finger lifted on the button's place on the screen, as a
// child presses it, leads into the lab.
TEST_F(TitleHosted, OnTheUprightScreenEveryPieceShowsWholeAndATapOnTheButtonsPlaceLeadsIntoTheLab) {
    Enter();
    LoadScene(SceneNames::kTitle);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    ASSERT_GT(height, width) << "the game plays upright";
    auto play = PlayButton::Instance();
    ASSERT_TRUE(play);
    auto sign = engine::GameObject::Find("ForParents")->GetComponent<ForParents>();
    ASSERT_TRUE(FramesUntil([&] { return play->introDone && sign->alpha == 1.0f; }, 10.0));
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);

    for (int look = 0; look < 3; ++look, Frames(60)) { // (over the camera's bob)
        for (const char* name :
             {"TitleCreature", "PupilL", "PupilR", "EyeWhiteL", "EyeWhiteR", "PlayButton", "ForParents"}) {
            auto go = engine::GameObject::Find(name);
            ASSERT_TRUE(go) << name;
            auto renderer = go->GetComponent<engine::Renderer>();
            ASSERT_TRUE(renderer) << name;
            const auto bounds = renderer->bounds();
            const auto low = OnScreen(*camera, {bounds.min().x, bounds.min().y, bounds.center.z});
            const auto high = OnScreen(*camera, {bounds.max().x, bounds.max().y, bounds.center.z});
            for (const auto& corner : {low, high}) {
                EXPECT_GE(corner.x, 0.0f) << name << " look " << look;
                EXPECT_LE(corner.x, width) << name << " look " << look;
                EXPECT_GE(corner.y, 0.0f) << name << " look " << look;
                EXPECT_LE(corner.y, height) << name << " look " << look;
            }
        }
    }

    const engine::Vector2 at = OnScreen(*camera, play->transform()->position());
    ASSERT_TRUE(at.x > 0.0f && at.x < width && at.y > 0.0f && at.y < height) << at.x << ", " << at.y;
    Tap(at);
    EXPECT_TRUE(ScreenFade::Instance()->draw) << "the veil closes";
    ASSERT_TRUE(FramesUntil(&InLab, 30.0)) << "into the lab";
    EXPECT_EQ(SceneSwitch::LastTarget(), SceneNames::kLab);
}

TEST_F(TitleHosted, WithTheParentsSettingOffTheSignNeverShows) {
    engine::PlayerPrefs::SetInt(ForParents::kPreference, 0);
    Enter();
    LoadScene(SceneNames::kTitle);
    Frames(300);
    auto sign = engine::GameObject::Find("ForParents");
    EXPECT_FALSE(sign && sign->activeInHierarchy());
}

TEST_F(TitleHosted, TheCongratulationsRecordTheElementAtOnceAndPullTheChartDownIntoTheTableOnce) {
    engine::AudioTrace::Start();
    EnterLab();
    LoadScene(SceneNames::kCongratulations);
    auto blob = BlobController::Instance();
    ASSERT_TRUE(blob && blob->MainDescription);
    const int element = blob->MainDescription->AtomicNumber;
    EXPECT_TRUE(EvolutionTracker::ElementHasBeenEvolved(element)) << "recorded before anything else";
    auto chart = FindChart();
    ASSERT_TRUE(chart);
    Frames(60);
    EXPECT_TRUE(pipkin_test::Heard("fanfare")) << "heard: " << pipkin_test::HeardClips();
    EXPECT_TRUE(pipkin_test::Heard("confetti"));
    // (4 s after the scene started, less the frames the loading took)
    Frames(150);
    EXPECT_FALSE(chart->isAutoDragging) << "not before 4 s";
    ASSERT_TRUE(FramesUntil([&] { return chart->isAutoDragging; }, 3.0));
    EXPECT_TRUE(pipkin_test::Heard("curtainDown"));
    ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(SceneNames::kPeriodicTable); }, 30.0)) << "on to the table";
    EXPECT_EQ(SceneSwitch::LastTarget(), SceneNames::kPeriodicTable);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Title] No "), 0);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[Congratulations]"), 0);
}

TEST_F(TitleHosted, ATapOnTheLabsChartRollsItIntoTheTableAndComingBackItRollsUp) {
    engine::AudioTrace::Start();
    EnterLab();
    auto chart = FindChart();
    ASSERT_TRUE(chart);
    Frames(30);
    const auto handle = engine::GameObject::Find(TitleParts::kChartHandle);
    ASSERT_TRUE(handle);
    Tap(OnScreen(*chart->OrthographicCamera, handle->transform()->position()));
    EXPECT_TRUE(chart->isAutoDragging) << "a tap rolls it down";
    ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(SceneNames::kPeriodicTable); }, 30.0));
    EXPECT_EQ(SceneSwitch::LastTarget(), SceneNames::kPeriodicTable);
    EXPECT_TRUE(pipkin_test::Heard("curtainDown"));

    // The table's back button asks the next chart to start down (its own part); the lab again.
    PulldownChart::StartPulledDown() = true;
    LoadScene(SceneNames::kLab);
    chart = FindChart();
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isAutoDragging);
    EXPECT_TRUE(pipkin_test::Heard("curtainUp")) << "heard: " << pipkin_test::HeardClips();
    ASSERT_TRUE(FramesUntil([&] { return !chart->isAutoDragging; }, 10.0));
    Frames(120);
    EXPECT_NEAR(chart->transform()->position().y, TitleParts::kChartRestY, 0.02f);
}

} // namespace
} // namespace Zintra::testing
