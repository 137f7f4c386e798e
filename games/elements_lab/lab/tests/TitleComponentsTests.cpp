// The title's components on real objects and the engine's frame loop: the play button springs in
// from 1.6 and lands exactly on its rest scale at any frame rate; the sign for parents follows its
// preference and fades from where it is; the veil's fade-in is the cos of the quarter turn over
// 0.8 s and a fade-out thickens by the eased step each frame, each ignoring the other's start; the
// colour override is taken once; sleepy eyes never look up; the title camera's intro ends after
// its clip's length.
#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/lab/ForParents.h"
#include "games/elements_lab/lab/PlayButton.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/ScreenFade.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/lab/TitleCamera.h"
#include "games/elements_lab/lab/TitleEyeController.h"
#include "games/elements_lab/lab/TitleShaders.h"

#include "games/kit/tween/EaseEquations.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Ref;

// The common ground of the title tests, the veil's included. The title's shaders are registered
// before each test, since the sign's material is built from a shader looked up by name. The tests
// add a component, let a frame start it, then run counted frames and compare its fields with the
// curve worked out for that time.
class TitleComponents : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterTitleShaders();
    }
};

// [SECTION] The play button

TEST_F(TitleComponents, ThePlayButtonSpringsInFromOnePointSixAndLandsExactlyOnItsRestScale) {
    // The rest scales lie on both sides of the starting 1.6, so the spring has to grow to 2.5 as
    // well as shrink to the others. A frame time of 0.07 s does not divide the times evenly, so
    // the end falls between two frames.
    const struct {
        double dt;
        float restScale;
    } cases[] = {{1.0 / 60.0, 1.0f}, {1.0 / 30.0, 2.5f}, {1.0 / 144.0, 0.8f}, {0.07, 1.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dt);
        auto go = GameObject::Create("Play");
        go->transform()->SetLocalScale(engine::Vector3(c.restScale));
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetEnabled(false);
        auto button = go->AddComponent<PlayButton>();
        int done = 0;
        // The listener is added before the first frame, so that no announcement can be missed; the
        // count also shows a second one.
        button->OnPlayButtonIntroDone.Add([&] { ++done; });
        Frames(1, c.dt);
        EXPECT_FALSE(renderer->enabled()) << "hidden through the delay";
        std::optional<float> first;
        float mid = 0.0f;
        double t = c.dt;
        // The limit of 3 s keeps a button that never finishes from hanging the run; the check
        // after the loop then fails the case.
        while (!button->introDone && t < 3.0) {
            Frames(1, c.dt);
            t += c.dt;
            if (renderer->enabled() && !first) first = go->transform()->localScale().x;
            // The condition holds for the first frame after 1.25 s, which is one reading while the
            // spring is still moving.
            if (t > 1.25 && t < 1.25 + c.dt + 1e-9) mid = go->transform()->localScale().x;
        }
        ASSERT_TRUE(button->introDone);
        ASSERT_TRUE(first);
        // Shown on the frame the delay ends: its first pose is the curve's start, or one step in.
        const float atStart = GamesKit::EaseEquations::ElasticEaseOut(0.0f, 1.6f, c.restScale - 1.6f, 1.2f);
        // The curve takes the time, the start, the change and the duration. The change is the rest
        // scale less 1.6, so -0.6 for a rest scale of 1 and 0.9 for 2.5, over 1.2 s.
        const float oneStep =
            GamesKit::EaseEquations::ElasticEaseOut(static_cast<float>(c.dt), 1.6f, c.restScale - 1.6f, 1.2f);
        EXPECT_TRUE(std::fabs(*first - atStart) < 1e-4f || std::fabs(*first - oneStep) < 1e-4f) << *first;
        EXPECT_FLOAT_EQ(atStart, 1.6f);
        // In the middle of the spring the scale is on the elastic curve, not on a straight line.
        if (mid != 0.0f) {
            EXPECT_NE(mid, c.restScale);
        }
        // Compared without a tolerance: the end has to set the rest scale itself, since the last
        // point of the curve could leave a rounding error or, with long frames, a visible one.
        EXPECT_EQ(go->transform()->localScale().x, c.restScale) << "exactly the rest scale";
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(button->inactivated);
        // Left alone, it stays at rest.
        Frames(10, c.dt);
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.restScale);
        // The frame after Destroy lets the removal take effect before the next case builds its own
        // button.
        engine::Object::Destroy(go);
        Frames(1);
    }
}

// [SECTION] The sign for parents

TEST_F(TitleComponents, TheSignForParentsFollowsItsPreferenceAndStartsTransparent) {
    // Only a stored 0 hides the sign. Without a stored value it shows, and so it does for any of
    // the other numbers here, negative ones too.
    const struct {
        std::optional<int> stored;
        bool shows;
    } cases[] = {{std::nullopt, true}, {0, false}, {1, true}, {7, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Stored preferences outlast a case, so they are cleared first; otherwise the absent case
        // could read a value from elsewhere. The value has to be in place before the sign's first
        // frame, which reads it.
        engine::PlayerPrefs::DeleteAll();
        if (c.stored) engine::PlayerPrefs::SetInt(ForParents::kPreference, *c.stored);
        auto go = GameObject::Create("ForParents");
        auto renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find(kTitleSignShader)));
        auto sign = go->AddComponent<ForParents>();
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.shows);
        ASSERT_TRUE(sign->mat);
        EXPECT_EQ(sign->alpha, 0.0f);
        EXPECT_EQ(sign->mat->GetFloat(ForParents::kAlpha), 0.0f);
        sign->Show();
        // 1.5 s is longer than the delay of 0.5 s and the fade of 0.42 s together, so a sign that
        // can show is fully opaque by now.
        Frames(90);
        EXPECT_EQ(sign->alpha, c.shows ? 1.0f : 0.0f) << "a hidden sign never shows";
        engine::Object::Destroy(go);
        Frames(1);
    }
}

TEST_F(TitleComponents, HidingTheSignWhileItFadesInFadesOutFromTheOpacityReached) {
    auto go = GameObject::Create("ForParents");
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find(kTitleSignShader)));
    auto sign = go->AddComponent<ForParents>();
    Frames(1);
    sign->Show();
    Frames(30); // the 0.5 s delay
    EXPECT_EQ(sign->alpha, 0.0f);
    // 0.2 s is 0.476 of the fade, and the circular curve gives 1 - sqrt(1 - 0.476 x 0.476), about
    // 0.12.
    Frames(12); // 0.2 of the 0.42 s fade
    const float reached = sign->alpha;
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    // Circular ease-in: slow at first, well below a straight line's 0.48 after 0.2 s.
    EXPECT_LT(reached, 0.35f);
    sign->Hide();
    // One frame later the opacity is lower but not yet 0. The fade-out neither jumps to full
    // opacity first nor waits for a delay.
    Frames(1);
    EXPECT_LT(sign->alpha, reached);
    EXPECT_GT(sign->alpha, 0.0f);
    Frames(30);
    EXPECT_EQ(sign->alpha, 0.0f);
    EXPECT_EQ(sign->mat->GetFloat(ForParents::kAlpha), 0.0f);
}

// [SECTION] The veil

class TitleVeil : public TitleComponents {
protected:
    Ref<ScreenFade> MakeFade() {
        auto go = GameObject::Create("Veil");
        go->AddComponent<engine::Camera>();
        return go->AddComponent<ScreenFade>();
    }
};

TEST_F(TitleVeil, FadingInIsTheCosOfTheQuarterTurnOverPointEightSeconds) {
    auto fade = MakeFade();
    int done = 0;
    fade->OnFadeInDone.Add([&] { ++done; });
    fade->StartFadeIn(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_TRUE(fade->draw);
    EXPECT_EQ(fade->alpha, 1.0f);
    const engine::Color c = fade->fadeMaterial->color();
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    int frame = 0;
    for (int checkAt : {6, 12, 24, 36, 45}) {
        // The list holds frame numbers counted from the start of the fade, so only the frames
        // still missing are run.
        Frames(checkAt - frame);
        frame = checkAt;
        SCOPED_TRACE(frame);
        const double t = frame / 60.0;
        // At frame 24, for example, 0.4 s have passed, half of the fade; the cosine of 45 degrees
        // gives an opacity of 0.707.
        EXPECT_NEAR(fade->alpha, std::cos(t / 0.8 * M_PI / 2.0), 1e-4);
        EXPECT_TRUE(fade->draw);
        // A fade-out asked for meanwhile changes nothing.
        const float before = fade->alpha;
        // The refused call must leave the scene name empty too, or the end of this fade could be
        // taken for the end of a fade-out.
        fade->StartFadeOut("Lab", engine::Color(1, 1, 1, 1));
        EXPECT_EQ(fade->alpha, before);
        EXPECT_TRUE(fade->sceneName.empty());
    }
    // Past 0.8 s the veil is clear, drawn one frame more, then done once.
    Frames(49 - frame);
    // Frame 49 lies at 0.817 s. Frame 48 would fall exactly on 0.8 s, where rounding decides which
    // side it is on.
    EXPECT_EQ(fade->alpha, 0.0f);
    EXPECT_TRUE(fade->draw);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_FALSE(fade->draw);
    EXPECT_EQ(done, 1);
    Frames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TitleVeil, FadingOutAddsTheEasedStepEachFrameAndIgnoresAFadeIn) {
    auto fade = MakeFade();
    fade->StartFadeOut("Lab", engine::Color(1, 1, 1, 1));
    EXPECT_EQ(fade->sceneName, "Lab");
    EXPECT_TRUE(fade->draw);
    EXPECT_EQ(fade->alpha, 0.0f);
    // The expected value repeats the veil's own sum: its clock runs at half speed, and each frame
    // adds 1 - cos of the angle reached. Because a whole step is added per frame, the length of
    // the fade depends on the number of frames and not only on the time.
    double expected = 0.0, t = 0.0;
    int frame = 1;
    for (; frame <= 60; ++frame) {
        Frames(1);
        t += 0.5 / 60.0;
        expected += 1.0 - std::cos(t / 0.8 * M_PI / 2.0);
        // Leaving here skips the increment, so the counter keeps the number of the frame that
        // filled the veil. The sum is about 0.92 after 27 frames and passes 1 on the 28th.
        if (expected > 1.0) break;
        ASSERT_NEAR(fade->alpha, expected, 1e-4) << frame;
        // Asked for again in every frame, so the refusal is tested at each opacity on the way.
        fade->StartFadeIn(engine::Color(0, 0, 0, 1));
        ASSERT_NEAR(fade->alpha, expected, 1e-4) << "a fade-in during a fade-out does nothing";
    }
    EXPECT_EQ(fade->alpha, 1.0f) << "covered, and held there";
    EXPECT_EQ(frame, 28) << "full after about 0.47 s at 60 frames a second";
}

TEST_F(TitleVeil, TheOverrideColourIsTakenByOneFadeIn) {
    // Both values are static and shared by all fades, so they can be set before the veil exists.
    ScreenFade::OverrideFadeInColor() = true;
    ScreenFade::OverrideColor() = engine::Color(1.0f, 0.5f, 0.25f, 1.0f);
    auto fade = MakeFade();
    fade->StartFadeIn(engine::Color(0, 0, 0, 1));
    // The call asked for black, whose green is 0, so 0.5 can only come from the override.
    EXPECT_FLOAT_EQ(fade->fadeMaterial->color().g, 0.5f);
    EXPECT_FALSE(ScreenFade::OverrideFadeInColor());
    // One second lets the first fade-in of 0.8 s finish. The second call then gets the colour it
    // asks for, because the first one cleared the flag.
    Frames(60);
    fade->StartFadeIn(engine::Color(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(fade->fadeMaterial->color().g, 0.0f);
}

// [SECTION] The eyes

TEST_F(TitleComponents, SleepyEyesNeverLookUpAndAwakeOnesFollowTheFinger) {
    for (bool sleepy : {true, false}) {
        SCOPED_TRACE(sleepy);
        auto face = GameObject::Create("Face");
        auto pupil = GameObject::Create("Pupil");
        // Passing false keeps the pupil's local position as it is and does not convert it to hold
        // its place in the world.
        pupil->transform()->SetParent(face->transform(), false);
        pupil->transform()->SetLocalPosition({0.5f, 1.0f, 0.0f});
        auto lower = GameObject::Create("Lower"), upper = GameObject::Create("Upper");
        auto eyes = face->AddComponent<TitleEyeController>();
        eyes->Eyes = {pupil->transform()};
        eyes->LowerLids = {lower->transform()};
        eyes->UpperLids = {upper->transform()};
        eyes->Sleepy = sleepy;
        Frames(1);
        float highest = -1e9f, lowestUpperLid = 1e9f, highestUpperLid = -1e9f;
        // Wandering for a long while, then a finger held up and to the right.
        for (int i = 0; i < 1200; ++i) {
            Frames(1);
            highest = std::max(highest, pupil->transform()->localPosition().y);
            lowestUpperLid = std::min(lowestUpperLid, upper->transform()->localPosition().y);
            highestUpperLid = std::max(highestUpperLid, upper->transform()->localPosition().y);
        }
        auto finger = std::make_shared<STTouch>();
        finger->State = STTouchState::Press;
        // The touch and its position are set by hand, so no dispatcher or input event is involved.
        eyes->touchPos = {40.0f, 60.0f, 0.0f};
        eyes->touch = finger;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            highest = std::max(highest, pupil->transform()->localPosition().y);
        }
        const engine::Vector3 p = pupil->transform()->localPosition();
        if (sleepy) {
            // The limit covers the wandering and the finger held high above, because the maximum
            // was gathered through both.
            EXPECT_LE(highest, 1.0f + 1e-6f) << "never above the start height";
            EXPECT_EQ(lowestUpperLid, 0.0f) << "the upper lids stay still";
            EXPECT_EQ(highestUpperLid, 0.0f);
        } else {
            EXPECT_GT(highest, 1.05f);
            EXPECT_LT(lowestUpperLid, -0.1f) << "they blink";
            // Looking at the finger: a quarter unit along the direction to it.
            const engine::Vector3 d = glm::normalize(engine::Vector3(40.0f, 60.0f, 0.0f) - engine::Vector3(0.5f, 1, 0));
            // The direction from the pupil's start to the finger is (39.5, 59) over a length of
            // 71.0, about (0.556, 0.831). A quarter of it added to (0.5, 1) puts the pupil near
            // (0.639, 1.208).
            EXPECT_NEAR(p.x, 0.5f + 0.25f * d.x, 1e-3f);
            EXPECT_NEAR(p.y, 1.0f + 0.25f * d.y, 1e-3f);
        }
        // Surprised, the eyes keep the last point and the lids open wide.
        eyes->Surprise();
        eyes->touch = nullptr;
        Frames(60);
        EXPECT_TRUE(eyes->Surprised);
        EXPECT_FALSE(eyes->blink);
        // Wide open, the upper lid of sleepy eyes stands half a unit above where it started, while
        // that of awake eyes is back at its starting height.
        EXPECT_NEAR(upper->transform()->localPosition().y, sleepy ? 0.5f : 0.0f, 1e-3f);
        // The pupil is a child of the face and goes with it, so it is not in the list.
        for (auto go : {face, lower, upper}) engine::Object::Destroy(go);
        Frames(1);
    }
}

// [SECTION] The title camera

TEST_F(TitleComponents, TheTitleCameraSaysItsIntroIsDoneAfterTheIntroClipsLength) {
    auto go = GameObject::Create("TitleCam");
    auto anim = go->AddComponent<engine::Animation>();
    // The animation must not start a clip by itself, so whatever plays below was started by the
    // title camera.
    anim->SetPlayAutomatically(false);
    for (auto [name, length] : {std::pair{TitleCamera::kIntroClip, 1.5f}, std::pair{TitleCamera::kLoopClip, 4.0f}}) {
        auto clip = engine::MakeRef<engine::AnimationClip>();
        // A clip is as long as its last key, so one straight curve is enough to make clips of 1.5
        // s and 4 s.
        clip->SetCurve("", "localPosition.y", engine::AnimationCurve::Linear(0, 0, length, 1));
        anim->AddClip(clip, name);
    }
    auto cam = go->AddComponent<TitleCamera>();
    int done = 0;
    cam->OnIntroDone.Add([&] { ++done; });
    Frames(2);
    EXPECT_TRUE(anim->IsPlaying(TitleCamera::kIntroClip));
    EXPECT_TRUE(anim->IsPlaying(TitleCamera::kLoopClip)) << "cross-fading in from the start";
    // 82 frames in all, about 1.37 s, and the intro of 1.5 s is not over yet. The 12 frames that
    // follow bring it to about 1.57 s.
    Frames(80);
    EXPECT_EQ(done, 0);
    Frames(12);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(anim->IsPlaying(TitleCamera::kLoopClip));
}

TEST_F(TitleComponents, ATitleCameraWithoutItsClipsSaysSoAndGoesOn) {
    auto go = GameObject::Create("TitleCam");
    auto cam = go->AddComponent<TitleCamera>();
    int done = 0;
    cam->OnIntroDone.Add([&] { ++done; });
    Frames(2);
    // Listeners are told even though nothing could be played, so whoever waits for the intro is
    // not left waiting. The warning is logged once and not on every frame.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "StartCamIntro"), 1);
}

// [SECTION] The statics the game's clean-up puts back

TEST_F(TitleComponents, TheGamesCleanUpPutsTheTitleAndChartStaticsBack) {
    // Each static is first given a value other than the one expected after the clean-up, down to
    // the alpha of 0.5, so a field that was passed over would show. The accessors return
    // references, which is why they can be assigned to.
    ScreenFade::OverrideFadeInColor() = true;
    ScreenFade::OverrideColor() = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    PulldownChart::StartPulledDown() = true;
    ScreenHandle::LeftPeriodicTableTime() = 42.0f;
    ResetStatics();
    EXPECT_FALSE(ScreenFade::OverrideFadeInColor());
    const engine::Color c = ScreenFade::OverrideColor();
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 1.0f) << "opaque black";
    EXPECT_FALSE(PulldownChart::StartPulledDown());
    EXPECT_EQ(ScreenHandle::LeftPeriodicTableTime(), 0.0f);
}

} // namespace
} // namespace Zintra
