// The back button on a real collider button, dispatcher and fingers: it is usable only once its
// intro is done (the home button 1 s after it comes on), a release on it raises OnBackButton once
// however often it is tapped after, a press that slides off and lifts elsewhere cancels and the
// tilt comes back, switching it off and on again makes it usable anew, after the creature evolved
// it wears its flipped face, and it hints after 20 idle seconds only while hinting applies.
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/lab/BackButton.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::testing::FingerDown;
using engine::testing::FingerUp;

// Drives a BackButton through injected SDL finger events and whole frames, then reads its public
// state, the clip playing and a count of raised events. The fixture builds the camera and touch
// dispatcher; MakeButton adds a button whose clips all last this constant's half second, and the
// tests' frame counts are chosen around that at 60 frames a second. Input state is global, so it
// is reset before and after each test.
constexpr float kBackButtonIntroSeconds = 0.5f;

// An angle in (-180, 180].
float Degrees(float a) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one turn either way is
    // enough: 335 becomes -25, and -180 becomes 180.
    a = std::fmod(a, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

class BackButtonOnAFinger : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        auto cameraObject = GameObject::Create("Gui");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        auto touches = GameObject::Create("Touches");
        // Kept inactive until the dispatcher has its camera, so that nothing on it wakes half
        // built.
        touches->SetActive(false);
        st = AddTouchDispatcher(*touches, camera);
        touches->SetActive(true);
        // Gives the dispatcher up to four frames to start, so the first finger event finds it
        // listening.
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // The button at the middle of the screen, with every clip it plays (a scale curve each).
    Ref<BackButton> MakeButton(bool home) {
        auto go = GameObject::Create("BackButton");
        go->SetActive(false);
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.65f);
        anim = go->AddComponent<engine::Animation>();
        // Only the button itself may start a clip; otherwise the IsPlaying checks could see one
        // that played by itself.
        anim->SetPlayAutomatically(false);
        for (const char* name :
             {BackButton::kIntro, BackButton::kFlipIntro, BackButton::kOutro, BackButton::kFlipOutro, BackButton::kHint,
              BackButton::kFlipHint, BackButton::kDeactivate, BackButton::kFlippedDeactivate, BackButton::kFlip}) {
            auto clip = engine::MakeRef<engine::AnimationClip>();
            clip->SetCurve("", "localScale.y", engine::AnimationCurve::Linear(0, 0.9f, kBackButtonIntroSeconds, 1));
            anim->AddClip(clip, name);
        }
        go->AddComponent<STColliderButton>()->MainCamera = camera;
        auto back = go->AddComponent<BackButton>();
        back->IsHomeButton = home;
        back->OnBackButton.Add([this] { ++raised; });
        go->SetActive(true);
        return back;
    }
    // (screen points from the lower left; SDL's from the top left)
    void Down(float x = 568.0f, float y = 320.0f) { Input(FingerDown(1, x, 640.0f - y)); }
    void Up(float x = 568.0f, float y = 320.0f) { Input(FingerUp(1, x, 640.0f - y)); }
    void Input(const SDL_Event& e) {
        engine::Input::ProcessEvent(e);
        Frames(1);
    }
    // A tap takes five frames in all, which the timings in the tests have to leave room for.
    void Tap() {
        Down();
        Frames(2);
        Up();
        Frames(1);
    }

    Ref<engine::Camera> camera;
    Ref<DedozaZazad> st;
    Ref<engine::Animation> anim;
    int raised = 0;
};

TEST_F(BackButtonOnAFinger, ItAnswersOnlyOnceItsIntroIsDoneAndTheHomeButtonOneSecondAfterItComesOn) {
    const struct {
        bool home;
        // Without the home flag the intro ends near frame 30, so 18 is early and the tap is over
        // by 23. The home button's second is 60 frames: 1 + 48 plus the tap's 5 gives 54, still
        // early.
        int tooEarlyFrames, readyFrames;
    } cases[] = {{false, 18, 36}, {true, 48, 66}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home);
        raised = 0;
        auto back = MakeButton(c.home);
        if (c.home) {
            Frames(1);
            EXPECT_FLOAT_EQ(back->transform()->localScale().y, 1.0f) << "the home button shows at once";
        }
        Frames(c.tooEarlyFrames);
        EXPECT_FALSE(back->idle);
        Tap();
        EXPECT_EQ(raised, 0) << "not yet usable";
        Frames(c.readyFrames - c.tooEarlyFrames);
        EXPECT_TRUE(back->idle);
        Tap();
        EXPECT_EQ(raised, 1);
        // Both cases put their button on the same spot, so the first has to go before the second
        // can be tapped.
        engine::Object::Destroy(back->gameObject());
        Frames(1);
    }
}

TEST_F(BackButtonOnAFinger, TwoQuickTapsLeaveOnceAndSwitchingItOffAndOnMakesItUsableAgain) {
    auto back = MakeButton(false);
    Frames(40);
    Tap();
    Tap();
    Frames(30);
    Tap();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(back->idle);
    // The outro lasts about 30 frames and more than that have passed since the first tap, so it
    // may have ended already.
    EXPECT_TRUE(anim->IsPlaying(BackButton::kOutro) || !anim->isPlaying());
    back->SetActive(false);
    EXPECT_TRUE(anim->IsPlaying(BackButton::kDeactivate));
    // A second switch-off in a row must not stop the next switch-on from playing the intro.
    back->SetActive(false);
    back->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying(BackButton::kIntro));
    Frames(40);
    Tap();
    EXPECT_EQ(raised, 2);
}

TEST_F(BackButtonOnAFinger, APressThatLiftsElsewhereCancelsAndTheTiltComesBack) {
    auto back = MakeButton(false);
    Frames(40);
    Down();
    Frames(20);
    EXPECT_TRUE(back->pressed);
    EXPECT_NEAR(back->pushBack, -25.0f, 0.01f);
    EXPECT_NEAR(Degrees(back->transform()->localEulerAngles().y), -25.0f, 0.1f) << "tilted back under the finger";
    // With 5 units to half of 640 pixels, a unit is 64 pixels, so x 1080 is 8 units right of the
    // middle, far outside the 0.65 radius. The y of 64 here is counted from the top, the same
    // point as 576 in Up.
    Input(engine::testing::FingerMove(1, 1080.0f, 64.0f));
    Up(1080.0f, 576.0f);
    Frames(1);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(back->pressed);
    EXPECT_TRUE(back->idle) << "still waiting for a press";
    Frames(240);
    EXPECT_NEAR(back->pushBack, 0.0f, 0.01f);
    EXPECT_NEAR(Degrees(back->transform()->localEulerAngles().y), 0.0f, 0.05f);
    Tap();
    EXPECT_EQ(raised, 1);
}

TEST_F(BackButtonOnAFinger, AfterTheCreatureEvolvedItFlipsAndLeavesWithItsFlippedFace) {
    auto back = MakeButton(false);
    Frames(5);
    back->OnBlobEvo(nullptr);
    EXPECT_TRUE(back->fliped);
    EXPECT_FALSE(anim->IsPlaying(BackButton::kFlip)) << "the intro first";
    // This reaches frame 45: the intro ended near 30 and the half-second flip is still running.
    // The 40 frames after it let the flip finish before the tap.
    Frames(40);
    EXPECT_TRUE(anim->IsPlaying(BackButton::kFlip));
    Frames(40);
    Tap();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(anim->IsPlaying(BackButton::kFlipOutro));
    back->SetActive(false);
    EXPECT_TRUE(anim->IsPlaying(BackButton::kFlippedDeactivate));
    back->SetActive(true);
    EXPECT_TRUE(anim->IsPlaying(BackButton::kFlipIntro));
}

TEST_F(BackButtonOnAFinger, ItHintsAfterTwentyIdleSecondsOnlyWhileHintingApplies) {
    for (bool applies : {false, true}) {
        SCOPED_TRACE(applies);
        auto back = MakeButton(false);
        Frames(40);
        ASSERT_TRUE(back->idle);
        back->showHint = applies;
        Frames(19 * 60);
        EXPECT_FALSE(anim->IsPlaying(BackButton::kHint));
        // Idle began near frame 30, so frame 1250 is a little past 20 s, early enough to catch the
        // half-second hint clip still playing.
        Frames(70);
        EXPECT_EQ(anim->IsPlaying(BackButton::kHint), applies);
        // It repeats while idle: a finished hint starts again.
        Frames(120);
        EXPECT_EQ(anim->IsPlaying(BackButton::kHint), applies);
        // A press ends the idle wait; the timer starts over.
        Down();
        Frames(2);
        Up();
        Frames(1);
        EXPECT_EQ(back->hintTimer, 0.0f);
        engine::Object::Destroy(back->gameObject());
        Frames(1);
    }
}

TEST_F(BackButtonOnAFinger, WithoutACreatureOrWithTheHintOffItNeverHints) {
    auto back = MakeButton(false);
    back->BlobEvoHintCondition = BlobEvoCondition::HEAT;
    Frames(40);
    EXPECT_FALSE(back->showHint) << "no creature to ask";
    // 25 s passes the 20 s delay by a wide margin, so no hint here means it is held back, not
    // merely late.
    Frames(25 * 60);
    EXPECT_FALSE(anim->IsPlaying(BackButton::kHint));
}

} // namespace
} // namespace Zintra
