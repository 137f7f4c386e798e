// The view switches: the covered start and its fade, the home screen's pose, the flight down, the
// way out 1.8 s after the home press, and the requests each switch ignores.
#include "games/nature/camera/tests/CameraRigFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Feldra::Runtime::Camera::testing {
namespace {

using CameraSwitches = CameraRig;

// Positive when looking down: a forward y of -0.225 gives about 13 degrees.
float PitchDegrees(const engine::Transform& t) {
    const engine::Vector3 f = t.forward();
    return std::asin(-f.y) * engine::Mathf::Rad2Deg;
}

// Notes the cover as the frame's own steps leave it, before the end of the frame.
class CoverProbe : public engine::Component {
public:
    engine::Ref<CameraFade> fade;
    std::vector<float> alphas;
    // A cover that is not drawn is noted as 0, whatever alpha it still holds.
    void LateUpdate() override { alphas.push_back(fade->draw ? fade->alpha : 0.0f); }
};

TEST_F(CameraSwitches, TheGameStartsCoveredAndTheCoverClearsOverOneSecond) {
    auto probe = engine::GameObject::Create("Probe")->AddComponent<CoverProbe>();
    probe->fade = fade;
    Frames(2, kDt);
    ASSERT_EQ(probe->alphas.size(), 2u);
    // An alpha above 1 is still full cover, and it tells the untouched first frame from the fade,
    // which runs down from 1.
    EXPECT_FLOAT_EQ(probe->alphas[0], 1.5f) << "the first frame is covered";
    EXPECT_LE(probe->alphas[1], 1.0f) << "the fade out started at the end of the first frame";
    // The fade out starts at the end of the first frame; alpha = 0.5 + 0.5 (1 - t) on a straight curve.
    const struct {
        int frames;
        float alpha;
        // Frames are counted from the start of the test. By frame 16 the fade has run 15 frames,
        // 0.25 s, so alpha is 0.5 + 0.5 * 0.75 = 0.875. By frame 62 the second is over and drawing
        // stops, with alpha resting at 0.5.
        bool draw;
    } cases[] = {{16, 0.875f, true}, {31, 0.75f, true}, {46, 0.625f, true}, {62, 0.5f, false}};
    // Two frames already ran for the probe, so the first case steps only 14 more.
    int stepped = 2;
    for (const auto& c : cases) {
        Frames(c.frames - stepped, kDt);
        stepped = c.frames;
        SCOPED_TRACE(c.frames);
        EXPECT_NEAR(fade->alpha, c.alpha, 0.02f);
        EXPECT_EQ(fade->draw, c.draw);
    }
}

TEST_F(CameraSwitches, TheHomeScreenHangsAt800PitchedThirteenDegreesAndShowsAfterOnePointFour) {
    Frames(1, kDt);
    const auto& t = *overview->transform();
    EXPECT_FLOAT_EQ(t.position().y, 800.0f);
    EXPECT_NEAR(PitchDegrees(t), 13.0f, 0.01f);
    EXPECT_TRUE(overview->cutsceneFlag);
    EXPECT_FLOAT_EQ(overview->skyYOffset, overview->HomeSkyOffset);
    const int frames = FramesUntilCalled("ShowHomeScreen");
    // 1.4 s at 60 frames a second is 84 frames; the tolerance allows one frame either way.
    EXPECT_NEAR(frames, 84, 1) << "1.4 s after the fade started";
    // A further second without a request shows that the height does not drift while the home
    // screen waits.
    Seconds(1);
    EXPECT_FLOAT_EQ(t.position().y, 800.0f) << "the camera waits for play";
}

TEST_F(CameraSwitches, PlayFliesDownInOnePointSixSecondsIntoTheOrbit) {
    // Long enough for the home screen to have come up at 1.4 s before play is pressed.
    Seconds(1.6);
    controller->SwitchToOverviewFromHome();
    const auto& t = *overview->transform();
    EXPECT_EQ(FramesUntilCalled("HideHomeScreen"), 1) << "at the end of the asking frame";
    // The three waits sample the start, the middle and the end of the flight. The last two add up
    // to 1.62 s, just over its 1.6 s, so the flag must be down after them while the pose is still
    // close to where the flight ended.
    Seconds(0.42);
    ASSERT_TRUE(overview->cutsceneFlag);
    const float top = t.position().y;
    Seconds(0.8);
    const float middle = t.position().y;
    EXPECT_LT(middle, top - 100) << "half way down";
    EXPECT_GT(middle, 100.0f);
    Seconds(0.82);
    EXPECT_FALSE(overview->cutsceneFlag) << "the orbit takes over after 1.6 s";
    EXPECT_NEAR(t.position().y, overview->Dist * overview->Angle + 1.0f, 0.5f);
    // If the flight's end pose and the orbit's own pose differed, the first orbit frame would show
    // it as a jump.
    const engine::Vector3 endOfFlight = t.position();
    Frames(1, kDt);
    EXPECT_LT(glm::length(t.position() - endOfFlight), 0.05f) << "the orbit goes on without a jump";
    Seconds(1.5);
    EXPECT_EQ(Calls("ShowOverViewToolBar"), 1);
    EXPECT_EQ(Calls("ShowHomeButton"), 1);
    EXPECT_EQ(Calls("EnableOverViewToolBar"), 1);
}

TEST_F(CameraSwitches, PlayAndExitEachRunOncePerVisit) {
    Seconds(1.6);
    controller->SwitchToOverviewFromHome();
    // The repeat comes in the same frame, before the first request's sequence has taken a step.
    controller->SwitchToOverviewFromHome();
    Seconds(3);
    EXPECT_EQ(Calls("HideHomeScreen"), 1);
    EXPECT_EQ(Calls("EnableOverViewToolBar"), 1);
    // A home tap and the back key in one frame.
    controller->SwitchToHomeFromOverview();
    controller->SwitchToHomeFromOverview();
    Seconds(3);
    // This one comes after the way out has already been taken, and must not take it a second time.
    controller->SwitchToHomeFromOverview();
    Seconds(3);
    EXPECT_EQ(Calls("NavigateToProject"), 1);
    EXPECT_EQ(Calls("HideOverViewToolBar"), 1);
}

TEST_F(CameraSwitches, TheWayOutIsTakenOnePointEightSecondsAfterTheHomePress) {
    ToOverview();
    controller->SwitchToHomeFromOverview();
    const int frames = FramesUntilCalled("NavigateToProject");
    // The sequence starts at the end of the pressing frame; 1.8 s is 108 frames after it.
    EXPECT_NEAR(frames, 108, 1);
    EXPECT_EQ(Calls("DisableTools"), 1);
    const auto& t = *overview->transform();
    // At 1.8 s of a 2.4 s flight the camera has to be between the orbit and the home height, which
    // shows that leaving does not wait for the flight to finish.
    EXPECT_LT(t.position().y, 800.0f) << "the 2.4 s flight up is still on its way";
    EXPECT_GT(t.position().y, 100.0f);
}

TEST_F(CameraSwitches, ZoomingInAndOutSwitchesTheMainCameraUnderTheFade) {
    ToOverview();
    // The zoom view keeps its look-at point Dist inside the island's edge. A point nearer the edge
    // would be moved, and the checks on aim below would fail.
    const engine::Vector3 mapPos{60, 1, 140};
    controller->SwitchToZoomView(mapPos);
    EXPECT_TRUE(controller->currentlySwitching);
    Seconds(0.5);
    EXPECT_EQ(controller->mainCamera, overview.get());
    EXPECT_EQ(Calls("DisableTools"), 1);
    // Checked at 0.5 s and again at 1.1 s, on both sides of the change of camera at 1 s.
    Seconds(0.6);
    EXPECT_EQ(controller->mainCamera, zoom.get()) << "switched at 1 s, under the cover";
    EXPECT_FALSE(overview->gameObject()->activeSelf());
    EXPECT_TRUE(zoom->gameObject()->activeSelf());
    EXPECT_EQ(Calls("ShowZoomViewGUI"), 1);
    Seconds(0.5);
    EXPECT_FALSE(controller->currentlySwitching);
    // At 1.6 s the flight that began at the 1 s change is still running; it ends near 1.68 s, so
    // the check at 1.8 s finds it over.
    EXPECT_TRUE(zoom->cutsceneFlag) << "the 0.68 s flight in outlasts the switch";
    Seconds(0.2);
    EXPECT_FALSE(zoom->cutsceneFlag) << "the 0.68 s flight in has ended";
    EXPECT_NEAR(zoom->aim.x, mapPos.x, 0.5f);
    EXPECT_NEAR(zoom->aim.z, mapPos.z, 0.5f);
    EXPECT_FALSE(fade->draw);

    controller->SwtichToOverView();
    Seconds(1.0);
    EXPECT_EQ(controller->mainCamera, overview.get());
    EXPECT_TRUE(overview->gameObject()->activeSelf());
    EXPECT_FALSE(zoom->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(controller->currentlySwitching);
    // Calls adds up over the whole test: the arrival in the overview gave the first of these, and
    // the return gives the second.
    EXPECT_EQ(Calls("ShowHomeButton"), 2);
    EXPECT_EQ(Calls("EnableOverViewToolBar"), 2);
    EXPECT_EQ(Calls("SetViewMode"), 2);
}

TEST_F(CameraSwitches, ARequestMidSwitchIsIgnoredNotQueued) {
    ToOverview();
    const struct {
        const char* name;
        std::function<void(CameraController&)> ask;
    } requests[] = {
        {"zoom again",
         [](CameraController& c) {
             c.SwitchToZoomView({20, 0, 20});
         }},
        {"back", [](CameraController& c) { c.SwtichToOverView(); }},
        {"home", [](CameraController& c) { c.SwitchToHomeFromOverview(); }},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.name);
        // The counts carry over from round to round, so a copy is taken and only the difference is
        // checked. A name not called yet is missing from the map and counts as 0.
        const auto before = calls;
        controller->SwitchToZoomView({100, 0, 100});
        // 0.3 s falls well inside the switch, so the request arrives while the first is still
        // under way.
        Seconds(0.3);
        r.ask(*controller);
        // Long enough for the switch to finish and for a queued request to have shown its effect.
        Seconds(2);
        EXPECT_EQ(controller->mainCamera, zoom.get());
        EXPECT_EQ(Calls("ShowZoomViewGUI") - (before.count("ShowZoomViewGUI") ? before.at("ShowZoomViewGUI") : 0), 1);
        EXPECT_EQ(Calls("NavigateToProject"), 0);
        controller->SwtichToOverView();
        Seconds(2);
        // Each round must begin in the overview; going on from another view would make the later
        // rounds meaningless.
        ASSERT_EQ(controller->mainCamera, overview.get());
    }
}

// A finger held down on the screen, as the dispatcher's proxy reports it.
class HeldFingerProxy : public GamesKit::Zuduze::TouchProxy {
public:
    explicit HeldFingerProxy(GamesKit::Zuduze::STTouchRef finger) : m_Finger(std::move(finger)) {}
    bool Update(GamesKit::Zuduze::DedozaZazad& st) override {
        // Submits the same record on each update, so the finger stays down until its State is
        // changed.
        st.SubmitTouch(m_Finger);
        return true;
    }
    // Writes to the record shared with the test, which is how the test sees the release.
    void ReleaseAllTouches() override { m_Finger->State = GamesKit::Zuduze::STTouchState::Release; }

private:
    GamesKit::Zuduze::STTouchRef m_Finger;
};

TEST_F(CameraSwitches, BlockInputReleasesEveryTouchAndHoldsTouchesForOneSecond) {
    auto held = Record(1, {10, 10});
    held->State = GamesKit::Zuduze::STTouchState::Hold;
    dispatcher->SetProxy(std::make_unique<HeldFingerProxy>(held));
    int dispatched = 0;
    // Counts only lists that hold a touch, so an empty dispatch does not pass for input.
    auto handler = [&](const GamesKit::Zuduze::STTouchList& list) { dispatched += list.empty() ? 0 : 1; };
    dispatcher->AddTouchDelegate(GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(handler), 0);
    Frames(3, kDt);
    ASSERT_TRUE(dispatcher->IsRunning());
    // Touches must be seen to arrive before the block; otherwise the zero below would prove
    // nothing.
    ASSERT_GT(dispatched, 0);
    controller->BlockInput();
    EXPECT_FALSE(dispatcher->IsRunning());
    EXPECT_EQ(held->State, GamesKit::Zuduze::STTouchState::Release);
    dispatched = 0;
    // 0.9 s and then 0.2 s more put one check on each side of the one-second block.
    Seconds(0.9);
    EXPECT_EQ(dispatched, 0) << "no touch reaches a handler while blocked";
    Seconds(0.2);
    EXPECT_TRUE(dispatcher->IsRunning());
    // The proxy goes on submitting its record after the release, so the handler is reached again
    // once the dispatcher runs.
    EXPECT_GT(dispatched, 0);
}

} // namespace
} // namespace Feldra::Runtime::Camera::testing
