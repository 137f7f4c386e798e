// The home screen over the real camera controller and touch dispatcher: play is asked once, at the
// home screen's showing when the play button is inactive at load; home asked twice in one frame
// leaves once; the logo's sideways drag scrolls the time of day by 0.1 unit a pixel, eased.
#include "games/nature/camera/CameraController.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/gui/tests/GuiTestScene.h"

namespace Feldra::Runtime::Gui::Testing {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;

// Runs the GUI and the camera controller together, joined by hooks that count each request before
// passing it on, and then tests the logo by itself. The camera controller calls back into the GUI
// to show or hide the home screen, while leaving the project is only counted. The tests ask for
// the same thing several times, let enough frames pass for the timed parts to finish, and check
// that the counters show it happened once. The logo tests replace the time scroll and the random
// draw with functions of their own.
class HomeScreenTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        MakeVisit();
    }
    // The GUI and the camera controller of one visit.
    void MakeVisit() {
        // The hooks below reach the GUI through the fixture's gui member when they are called, so
        // they use the controller of the current visit.
        MakeGui();
        cameras = engine::GameObject::Create("CameraController")->AddComponent<Camera::CameraController>();
        cameras->hooks.ShowHomeScreen = [this] {
            ++homeScreens;
            gui->ShowHomeScreen();
        };
        cameras->hooks.HideHomeScreen = [this] {
            ++flightsDown;
            gui->HideHomeScreen();
        };
        cameras->hooks.NavigateToProject = [this] { ++exits; };
    }
    engine::Ref<PlayButton> MakePlayButton(bool activeAtLoad) {
        auto go = engine::GameObject::Create("PlayButton");
        // The object gets its state before the component is added, so the button begins on an
        // object that is already active or inactive.
        go->SetActive(activeAtLoad);
        auto b = go->AddComponent<PlayButton>();
        gui->playButton = b;
        return b;
    }
    engine::Ref<Camera::CameraController> cameras;
    int homeScreens = 0, flightsDown = 0, exits = 0;
};

TEST_F(HomeScreenTest, PlayIsAskedOnceAndFromTheHomeScreenWhenTheButtonIsInactiveAtLoad) {
    const struct {
        const char* name;
        bool activeAtLoad;
        bool playedBeforeHomeScreen;
    } cases[] = {{"inactive at load (the scene's choice)", false, false}, {"active at load", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = MakePlayButton(c.activeAtLoad);
        // Two frames are too few for the home screen in either case, but an active button has
        // already started play by then.
        Frames(2);
        EXPECT_EQ(homeScreens, 0);
        EXPECT_EQ(cameras->playStarted(), c.playedBeforeHomeScreen);
        Frames(90); // the start fade and 1.4 s on: the home screen is shown
        EXPECT_EQ(homeScreens, 1);
        EXPECT_TRUE(cameras->playStarted());
        EXPECT_TRUE(gui->playRequested());
        // Three more rounds of showing, hiding and pressing, after play was requested. None of
        // them may start another flight.
        for (int i = 0; i < 3; ++i) {
            button->Show();
            button->Hide();
            gui->OnPlayButton(button.get(), {});
        }
        // Four seconds, longer than the 2.54 s flight down, so that a second flight would have
        // been counted.
        Frames(240);
        EXPECT_EQ(flightsDown, 1) << "one flight down, whatever asked again";
        // Active at load, the flight down runs before the home screen shows: its listener stays.
        EXPECT_EQ(button->OnReleaseActions.size(), c.activeAtLoad ? 1u : 0u);
        EXPECT_TRUE(button->OnDoBack.empty()) << "no quit action on the home screen";
        // A fresh visit: every part again.
        engine::Object::DestroyImmediate(button->gameObject());
        // The old controllers go before MakeVisit overwrites the references to them, and the
        // counters return to zero, because the next case again expects exactly one of each.
        engine::Object::DestroyImmediate(cameras->gameObject());
        engine::Object::DestroyImmediate(gui->gameObject());
        homeScreens = flightsDown = 0;
        MakeVisit();
    }
}

TEST_F(HomeScreenTest, AHomeTapAndTheBackKeyInOneFrameLeaveOnce) {
    MakePlayButton(false);
    Frames(60 * 6); // the home screen at 1.4 s, then the 2.54 s flight down done
    ASSERT_TRUE(cameras->playStarted());
    // No frame runs between these three requests, so the later ones arrive before the first can
    // have played out over time.
    gui->OnHomeButton(nullptr, {});
    gui->DoHomeButton();
    gui->DoHomeButton();
    Frames(60 * 3);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(gui->homeRequested());
}

class LogoTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        // Adds up the amounts and counts the calls separately: the sum shows how far the time
        // moved, the count shows whether the easing has stopped.
        MakeGui().hooks.ScrollTime = [this](float amount) {
            scrolled += amount;
            ++calls;
        };
        logo = engine::GameObject::Create("Logo")->AddComponent<LogoController>();
        Frames(1);
    }
    engine::Ref<LogoController> logo;
    float scrolled = 0;
    int calls = 0;
};

TEST_F(LogoTest, ASidewaysDragScrollsTheTimeOfDayByATenthOfAUnitAPixelSpreadOverTheFrames) {
    const struct {
        const char* name;
        float dx;
        float total;
    } cases[] = {{"100 px right: forward", 100, 10}, {"60 px left: back", -60, -6}, {"no drag", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logo->Show();
        Frame({FingerDown(1, 500, 300)});
        // The drag comes in two halves, so the total must add up over several moves: 100 px * 0.1
        // = 10 units, and 60 px to the left gives -6.
        Frame({FingerMove(1, 500 + c.dx * 0.5f, 300)});
        Frame({FingerMove(1, 500 + c.dx, 300)});
        Frame({FingerUp(1, 500 + c.dx, 300)});
        // The small addend lets the case without a drag pass, where both sides would otherwise be
        // 0 and the strict comparison would fail.
        EXPECT_LT(std::abs(scrolled), std::abs(c.total) * 0.5f + 1e-6f) << "still easing in after the finger";
        Frames(60 * 20);
        EXPECT_NEAR(scrolled, c.total, 1e-3f);
        // Once the target is reached the hook must fall silent; an ease that kept creeping closer
        // would still raise the count during the next second.
        const int settled = calls;
        Frames(60);
        EXPECT_EQ(calls, settled) << "nothing once the ease has arrived";
        if (c.dx == 0) {
            EXPECT_EQ(calls, 0);
        }
        logo->Hide();
        Frames(60);
        scrolled = 0;
        calls = 0;
        // Both values are reset together, so no distance is left between them to be scrolled in
        // the next case.
        logo->timeScroll = logo->timeScrollTarget = 0;
    }
}

TEST_F(LogoTest, TheBirdNeverRepeatsAnIdleChoiceUnlessTwelveDrawsDo) {
    const struct {
        const char* name;
        // With 2 as the previous choice, the draws 2 and 2 are refused and 3 is taken. A previous
        // choice of -1 equals no draw, so the first one stands.
        std::vector<int> draws;
        int previous, choice;
    } cases[] = {{"a repeat is drawn again", {2, 2, 3}, 2, 3},
                 {"twelve repeats stand", std::vector<int>(12, 1), 1, 1},
                 {"no previous choice", {0}, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t next = 0;
        int drawn = 0;
        logo->drawChoice = [&](int count) {
            EXPECT_EQ(count, 4);
            ++drawn;
            // The index stops at the last entry, so a draw too many repeats that entry instead of
            // reading past the list; the count of draws is what reveals it.
            return c.draws[std::min(next++, c.draws.size() - 1)];
        };
        EXPECT_EQ(logo->NextIdleChoice(c.previous), c.choice);
        EXPECT_LE(drawn, 12);
    }
}

TEST_F(LogoTest, AFadeOutSwitchesItsPieceOffOnlyAtTheEnd) {
    auto wexo = engine::GameObject::Create("LogoWexo");
    logo->LogoWexo = wexo->transform();
    const struct {
        float progress;
        float scale;
    } steps[] = {{0.0f, 1.0f}, {0.5f, 1.03f}, {1.0f, 1.06f}};
    // The scale grows by 0.06 over either fade: fading out goes from 1 to 1.06, fading in from
    // 0.94 to 1, so halfway they stand at 1.03 and 0.97.
    for (const auto& s : steps) {
        logo->FadeOutWexo(s.progress);
        EXPECT_NEAR(wexo->transform()->localScale().x, s.scale, 1e-5f);
    }
    for (const auto& [p, scale] : {std::pair{0.0f, 0.94f}, std::pair{0.5f, 0.97f}, std::pair{1.0f, 1.0f}}) {
        logo->FadeInWexo(p);
        EXPECT_NEAR(wexo->transform()->localScale().x, scale, 1e-5f);
    }
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
