// The play widget's small parts stepped on the engine's manual clock: the touch button's tap and
// three-second hold (one finger at a time), the cancel overlay handing the touch dispatcher back
// as it found it, the progress ring's approach and shape, the queued spinner's thirteen phases,
// and the banner cut to its maximum width.
#include "menu/banners/MaxBannerWidthComponent.h"
#include "menu/widget/CancelButton.h"
#include "menu/widget/DownloadIndicators.h"
#include "menu/widget/MenuModuleButton.h"

#include "framework/presentation/Touch/Touch.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

using namespace engine;
using namespace PipkinBundle::Menu::View::Widget;

namespace {

// The fixture adds nothing of its own; Frames(n) from its base steps the manual clock, at 60
// frames per second, so 60 frames make one second.
class WidgetPartsTest : public engine::testing::EngineFixture {};

// Makes a new touch object on each call. The tests compare button->Touch by pointer, so two
// fingers differ as objects as well as by their id.
VumoTouch::TouchPtr Finger(int id) {
    auto touch = std::make_shared<VumoTouch::Touch>();
    touch->SetIdentifier(id);
    touch->SetPosition({100, 100});
    return touch;
}

} // namespace

TEST_F(WidgetPartsTest, ButtonPressesOnAReleaseInPlaceHoweverLongAndTellsAThreeSecondHold) {
    struct Case {
        const char* what;
        // Frames between touch down and release at 60 per second: 5 is 0.08 s, 60 is 1 s, and 181
        // is 3.02 s, one frame beyond the three-second limit.
        int holdFrames;
        bool exitFirst;
        // Totals after the release, so a press that comes on touch up is included.
        int presses, longPresses;
    };
    const Case cases[] = {
        {"a quick tap", 5, false, 1, 0},
        {"held past the tap limit but short of 3 s: still a press", 60, false, 1, 0},
        {"held 3 s: the long press, and with nothing taking the touch the release presses", 181, false, 1, 1},
        {"slid off early: no long press, the touch still followed, no press", 200, true, 0, 0},
    };
    for (const auto& c : cases) {
        // A new button for each case, so a touch or hold timer left by one row can't leak into the
        // next.
        auto button = GameObject::Create("Button")->AddComponent<MenuModuleButton>();
        int presses = 0, longPresses = 0;
        button->OnPressed.Add([&](MenuModuleButton*) { ++presses; });
        button->OnLongPressed.Add([&](MenuModuleButton*) { ++longPresses; });
        auto touch = Finger(1);
        // The handlers are called directly with a null first argument: no dispatcher routes these
        // touches, and the order of calls is entirely the test's.
        button->OnTouchDown(nullptr, touch);
        // Leaving the button must end the wait for the long press but not the following of the
        // touch. If Touch were dropped here, the later release would no longer belong to the
        // button.
        if (c.exitFirst) {
            Frames(2);
            touch->SetPosition({300, 100});
            button->OnTouchExit(nullptr, touch);
            EXPECT_EQ(button->Touch, touch) << c.what;
        }
        // In the row that slides off, 2 + 200 frames make 3.37 s in total. That is past the limit,
        // so a long press count of 0 shows that the exit stopped the wait, not that time was
        // short.
        Frames(c.holdFrames);
        button->OnTouchUp(nullptr, touch);
        EXPECT_EQ(presses, c.presses) << c.what;
        EXPECT_EQ(longPresses, c.longPresses) << c.what;
        // After the release the button must be free again, or it would ignore the next finger.
        EXPECT_EQ(button->Touch, nullptr) << c.what;
    }
}

TEST_F(WidgetPartsTest, ButtonFollowsOneFingerAndStopsWaitingWhenInteractionsGoOff) {
    auto button = GameObject::Create("Button")->AddComponent<MenuModuleButton>();
    int presses = 0, longPresses = 0;
    button->OnPressed.Add([&](MenuModuleButton*) { ++presses; });
    button->OnLongPressed.Add([&](MenuModuleButton*) { ++longPresses; });
    auto first = Finger(1), second = Finger(2);
    button->OnTouchDown(nullptr, first);
    // Arrives while the first finger is still down, so it must neither replace the followed touch
    // nor press when it is lifted.
    button->OnTouchDown(nullptr, second);
    Frames(2);
    button->OnTouchUp(nullptr, second);
    EXPECT_EQ(presses, 0) << "a second finger is ignored";
    button->OnTouchUp(nullptr, first);
    EXPECT_EQ(presses, 1);

    // Turned off mid-hold: no long press, but the followed touch's release still ends it.
    auto held = Finger(3);
    // Held for 10 frames before the switch-off and 200 after it, 3.5 s together, so a wait that
    // was still running would have fired by then.
    button->OnTouchDown(nullptr, held);
    Frames(10);
    button->DisableInteractions();
    EXPECT_FALSE(button->IsEnabled());
    Frames(200);
    EXPECT_EQ(longPresses, 0);
    // Disabling keeps the followed touch, so that its own release or cancel can still clear it.
    // Dropping it here would leave that later call without a match.
    EXPECT_EQ(button->Touch, held);
    button->OnTouchCancelled(nullptr, held);
    EXPECT_EQ(button->Touch, nullptr);
    button->OnTouchDown(nullptr, Finger(4));
    EXPECT_EQ(button->Touch, nullptr) << "a disabled button takes no new touch";
    // Enabling again is enough to take a new touch; nothing from the refused fourth finger stands
    // in the way.
    button->EnableInteractions();
    button->OnTouchDown(nullptr, Finger(5));
    EXPECT_NE(button->Touch, nullptr);
}

TEST_F(WidgetPartsTest, CancelOverlayHandsTheTouchDispatcherBackAsItFoundIt) {
    auto dispatcher = VumoTouch::TouchDispatcher::Instance();
    // Both starting values are needed: with true alone, an overlay that simply switched the
    // dispatcher on when hidden would pass as well.
    for (bool before : {true, false}) {
        dispatcher->SetEnabled(before);
        auto go = GameObject::Create("Cancel");
        // Kept inactive until its fields are set, because the overlay does its work on activation:
        // it turns the dispatcher off, fills the label and listens to the button.
        go->SetActive(false);
        auto overlay = go->AddComponent<CancelButton>();
        overlay->m_CancelButton = GameObject::Create("Button")->AddComponent<Button>();
        overlay->m_Text = GameObject::Create("Label")->AddComponent<Text>();
        overlay->m_LocalizedStringReference = MakeRef<VumoLocalization::LocalizedStringReference>();
        int pressed = 0, resigned = 0;
        overlay->OnPressed.Add([&](CancelButton*) { ++pressed; });
        overlay->OnResigned.Add([&](CancelButton*) { ++resigned; });
        go->SetActive(true);
        EXPECT_FALSE(dispatcher->enabled()) << "off while the overlay shows";
        EXPECT_EQ(overlay->m_Text->text(), "Cancel download") << "the default text without a string table row";
        // The two ways out are separate: the inner button raises OnPressed, while a click on the
        // overlay itself raises OnResigned. Counts of 1 and 1 show that neither raises the other
        // too.
        overlay->m_CancelButton->onClick().Invoke();
        PointerEventData click(nullptr);
        overlay->OnPointerClick(click);
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(resigned, 1);
        go->SetActive(false);
        EXPECT_EQ(dispatcher->enabled(), before) << "back to what it was, not simply on";
        // Hiding must remove the click listener, otherwise showing the overlay again would add a
        // second one and one click would count twice.
        EXPECT_EQ(overlay->m_CancelButton->onClick().GetListenerCount(), 0);
    }
}

TEST_F(WidgetPartsTest, ProgressRingClosesATenthOfTheGapPerFrameNeverBackAndGrowsClockwiseFromTheTop) {
    auto go = GameObject::Create("Ring");
    auto line = go->AddComponent<LineRenderer>();
    auto ring = go->AddComponent<DownloadRadialProgressBar>();
    // Captured by reference, so a later assignment to it changes what the ring reads on its next
    // frame.
    float source = 1;
    ring->UpdateProgressImpl = [&] { return source; };
    float expected = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1);
        // Mirrors the ring's step from 0 towards 1: 0.104 after the first frame, 0.104 + 0.896 *
        // 0.104 = 0.1972 after the second, and about 0.6665 after the tenth.
        expected = expected + (1 - expected) * 0.104f;
        ASSERT_NEAR(ring->Progress, expected, 1e-5) << "frame " << frame;
    }
    // Asserted rather than expected, since reading point 39 below needs all forty points.
    ASSERT_EQ(line->positionCount(), 40);
    EXPECT_NEAR(line->GetPosition(0).x, 0, 1e-5);
    EXPECT_NEAR(line->GetPosition(0).y, 0.35f, 1e-5) << "starts at the top";
    // The last point sits at 39/40 of the arc, not at its end. With Progress near 0.6665 the angle
    // is 90 - 234 = -144 degrees; angles fall from 90, which makes the ring run clockwise.
    const float last = 90 - ring->Progress * 360 * 39 / 40;
    const float rad = last * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(line->GetPosition(39).x, 0.35f * std::cos(rad), 1e-4);
    EXPECT_NEAR(line->GetPosition(39).y, 0.35f * std::sin(rad), 1e-4);
    EXPECT_GT(line->GetPosition(1).x, 0) << "clockwise: the second point lies right of the top";

    const float shown = ring->Progress;
    source = 0.1f;
    Frames(3);
    EXPECT_FLOAT_EQ(ring->Progress, shown) << "a smaller source value leaves the ring as it is";
    // From about 0.6665 the clamped step leads to 0.7012; aiming at 7 itself would overshoot to
    // about 1.33.
    source = 7;
    Frames(1);
    EXPECT_NEAR(ring->Progress, shown + (1 - shown) * 0.104f, 1e-5) << "clamped to 1";
    // Read without a frame in between: the source still returns 7, so the next update would raise
    // the ring again.
    ring->ResetProgress();
    EXPECT_EQ(ring->Progress, 0);
}

TEST_F(WidgetPartsTest, SpinnerStepsThroughThirteenPhasesAndOneHasNoFullSegment) {
    auto go = GameObject::Create("Spinner");
    go->SetLayer(10);
    auto spinner = go->AddComponent<DownloadSpinner>();
    auto material = MakeRef<Material>(Shader::Find("Unlit/Color"));
    material->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    spinner->m_Material = material;
    spinner->SetAlpha(1);
    Frames(1);
    const auto& segments = spinner->SegmentRenderers();
    ASSERT_EQ(segments.size(), 12u);
    // A quarter turn apart: segment 0 at (0.45, 0), segment 3 at (0, 0.45) and segment 6 at
    // (-0.45, 0), so the indices run anticlockwise from the right.
    for (int i : {0, 3, 6}) {
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 12;
        auto t = segments[static_cast<size_t>(i)]->transform();
        EXPECT_NEAR(t->localPosition().x, 0.45f * std::cos(a), 1e-4) << i;
        EXPECT_NEAR(t->localPosition().y, 0.45f * std::sin(a), 1e-4) << i;
        EXPECT_NEAR(t->localScale().x, 0.1f, 1e-6);
        EXPECT_EQ(segments[static_cast<size_t>(i)]->gameObject()->layer(), 10) << "on the spinner's layer";
    }
    // A step once 0.05 s have gathered (every fourth frame at 60 per second); thirteen steps
    // bring the phase round again.
    const int start = spinner->FirstHighlightedSegmentIndex();
    // Frame 1 has already run, so the loop covers frames 2 to 41, and steps on frames 4, 8 and so
    // on up to 40 make ten. Comparing with the previous index finds them because neighbouring
    // phases differ.
    int steps = 0, previous = start;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        if (spinner->FirstHighlightedSegmentIndex() != previous) ++steps;
        previous = spinner->FirstHighlightedSegmentIndex();
    }
    EXPECT_EQ(steps, 10);
    const int here = spinner->FirstHighlightedSegmentIndex();
    // Called directly, without the clock: each call is one step whatever time has gathered.
    for (int i = 0; i < 13; ++i) spinner->UpdateSpinner();
    EXPECT_EQ(spinner->FirstHighlightedSegmentIndex(), here);
    // In phase 1 no segment has position 0, so none is at full brightness.
    for (int phase = 0; phase < 13; ++phase) {
        float brightest = 0;
        for (int i = 0; i < 12; ++i) brightest = std::max(brightest, spinner->SegmentAlpha(i));
        const int f = spinner->FirstHighlightedSegmentIndex();
        // The position of segment 0 equals the phase, so its alpha falls from 1.0 in phase 0
        // through 0.65 in phase 6 to the floor of 0.3 in phase 12.
        EXPECT_NEAR(spinner->SegmentAlpha(0), 0.3f + (1 - f / 12.0f) * 0.7f, 1e-5) << "phase " << f;
        if (f == 1) EXPECT_LT(brightest, 1.0f);
        else EXPECT_FLOAT_EQ(brightest, 1.0f) << "phase " << f;
        spinner->UpdateSpinner();
    }
    spinner->SetAlpha(0.5f);
    spinner->UpdateSpinner();
    float brightest = 0;
    for (int i = 0; i < 12; ++i) brightest = std::max(brightest, spinner->SegmentAlpha(i));
    // An upper bound, not an equality, because the phase reached here depends on where the spinner
    // started: in phase 1 segment 0 has only 0.942 of full alpha, which gives 0.47.
    EXPECT_LE(brightest, 0.5f) << "the overall alpha scales every segment";
}

TEST_F(WidgetPartsTest, BannerFollowsItsTextUpToItsMaximumWidth) {
    struct Case {
        const char* text;
        bool cut;
    };
    const Case cases[] = {{"Hi", false}, {"A rather long banner text that will not fit at all", true}};
    for (const auto& c : cases) {
        auto canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>()->UpdateRootRect();
        auto go = GameObject::Create("Banner");
        auto rect = go->AddComponent<RectTransform>();
        rect->SetParent(canvasObject->transform(), false);
        // Both anchors meet in one point, so the size delta is the size itself and the rect starts
        // at 10 by 40.
        rect->SetAnchors(Vector2(0), Vector2(0));
        rect->SetSizeDelta(Vector2(10, 40));
        auto text = go->AddComponent<Text>();
        text->SetFont(Text::GetDefaultFont());
        text->SetFontSize(30);
        text->SetText(c.text);
        auto fitter = go->AddComponent<ContentSizeFitter>();
        auto banner = go->AddComponent<PipkinBundle::Menu::Banners::MaxBannerWidthComponent>();
        banner->m_ContentSizeFitter = fitter;
        banner->m_MaxWidth = 200;
        // One frame runs before Repaint and two after it, so the widths are read once the layout
        // has had frames to follow the new fit mode.
        Frames(1);
        banner->Repaint();
        Frames(2);
        if (c.cut) {
            // The fitter has to let go of the width: left on PreferredSize it would stretch the
            // rect back to the text's full width and undo the 200.
            EXPECT_EQ(fitter->horizontalFit(), ContentSizeFitter::FitMode::Unconstrained) << c.text;
            EXPECT_NEAR(rect->rect().width, 200, 1e-3) << c.text;
            EXPECT_NEAR(rect->rect().height, 40, 1e-3) << "height kept";
        } else {
            EXPECT_EQ(fitter->horizontalFit(), ContentSizeFitter::FitMode::PreferredSize) << c.text;
            EXPECT_NEAR(rect->rect().width, text->preferredWidth(), 1e-3) << c.text;
        }
    }
}
