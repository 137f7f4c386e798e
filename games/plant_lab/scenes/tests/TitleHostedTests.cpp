// The way into the lab as the app runs it, from the tile: the intro's device check, the title's
// googly eyes, play button and back key, and the loader handing over to the lab under white.
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/TitleScenes.h"
#include "games/plant_lab/scenes/tests/PlantTitleFixture.h"

#include "menu/scene/MenuScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

TEST(IntroDevice, OnlyAnAdreno330GetsTheCastingKeyword) {
    const struct {
        const char* device;
        bool keyword;
    } cases[] = {
        {"Adreno (TM) 330", true}, {"Qualcomm Adreno 330 v2", true},  {"Adreno (TM) 320", false},
        {"Mali-T330", false},      {"llvmpipe (LLVM 15.0.6)", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IntroController::NeedsCastingKeyword(c.device), c.keyword) << c.device;
}

class TitleHosted : public PlantTitleFixture {
protected:
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static engine::Ref<TitleController> Title() { return TitleController::Current(); }
    static engine::Vector3 PupilAt(int rig) { return TitleEyeController::All().at(rig)->eyes.front()->localPosition(); }
    void Press(engine::Vector2 at, int frames = 3) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(frames);
    }
    void Move(engine::Vector2 to, int frames = 1) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, to);
        Frames(frames);
    }
    void Release(engine::Vector2 at, int frames = 3) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(frames);
    }
};

// A finger down before the play button has come up: the eyes look at it, the button does not take
// it, and the title goes on to wait for play. Then a press on play released beside it: back to
// waiting, nothing leaves.
TEST_F(TitleHosted, EarlyFingersMoveTheEyesOnlyAndAReleaseBesidePlayStays) {
    EnterGame("Gruvio");
    ASSERT_TRUE(FramesUntil([] { return Title() != nullptr && TitleEyeController::All().size() == 2; }, 20.0));
    auto title = Title();
    ASSERT_EQ(title->state(), TitleController::State::FadingIn);
    Frames(3);
    const engine::Vector3 before = PupilAt(0);
    // A finger low on the left, where the button will be and beside it.
    Press(PlayButtonOnScreen(), 3);
    Move({200.0f, 600.0f}, 20);
    EXPECT_TRUE(TitleEyeController::All().at(0)->IsFollowingTouch());
    EXPECT_GT(glm::length(PupilAt(0) - before), 0.01f) << "the pupils move toward the finger";
    EXPECT_LE(glm::length(PupilAt(0) - before), TitleEyeController::EYE_RADIUS + 1e-4f);
    EXPECT_FALSE(title->playButton->touch) << "the button is not up yet and takes nothing";
    Release({200.0f, 600.0f});

    ASSERT_TRUE(FramesUntil(&TitleIsIdle, 10.0)) << "the play button comes up after the camera's intro";
    EXPECT_TRUE(title->leavesShown());
    Frames(30);
    Press(PlayButtonOnScreen());
    ASSERT_TRUE(title->playButton->touch) << "play takes a finger once up";
    Move({100.0f, 100.0f}, 3);
    Release({100.0f, 100.0f});
    EXPECT_EQ(title->state(), TitleController::State::Idle);
    EXPECT_FALSE(title->playButton->touch);
    for (auto* eyes : TitleEyeController::All()) EXPECT_FALSE(eyes->IsSurprised());
    // The logo bumps once while the title waits.
    ASSERT_TRUE(FramesUntil([&] { return title->logoBumped(); }, 5.0));
    EXPECT_EQ(title->logo->bumps(), 1);
}

// Play: the eyes are surprised, the title hides, fades to the loading colour and opens the loader,
// which opens the lab; the lab opens under white.
TEST_F(TitleHosted, PlaySurprisesTheEyesAndTheLoaderOpensTheLabUnderWhite) {
    EnterTitle();
    auto title = Title();
    TapScreen(PlayButtonOnScreen());
    EXPECT_EQ(title->state(), TitleController::State::HidingGUI);
    for (auto* eyes : TitleEyeController::All()) EXPECT_TRUE(eyes->IsSurprised());
    ASSERT_TRUE(FramesUntil([] { return !Title() || Title()->state() == TitleController::State::FadingOut; }, 2.0));
    auto* cover = FadeQuad::Instance();
    ASSERT_TRUE(cover);
    EXPECT_NEAR(cover->GetCurrentColor().r, cover->loadingColor.r, 0.05f);
    ASSERT_TRUE(FramesUntil([] { return SceneController::previousLoadedSceneName == TitleScenes::kLoader; }, 5.0))
        << "the loader has begun";
    EXPECT_FALSE(LabController::Current()) << "the loader waits before the lab";
    ASSERT_TRUE(FramesUntil([] { return LabController::Current() != nullptr; }, 5.0)) << "the loader opens the lab";
    auto* labCover = FadeQuad::Instance();
    ASSERT_TRUE(labCover);
    EXPECT_NEAR(labCover->GetCurrentColor().r, 1.0f, 1e-4f);
    EXPECT_NEAR(labCover->GetCurrentColor().b, 1.0f, 1e-4f) << "white, not the loading colour";
}

// The back key on the title quits the app.
TEST_F(TitleHosted, TheBackKeyOnTheTitleQuitsTheApp) {
    EnterTitle();
    EXPECT_FALSE(engine::Application::quitRequested());
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frames(1);
    engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(engine::Application::quitRequested());
}

} // namespace
} // namespace Gruvio
