// The play widget's icons changing through its transition on the engine's manual clock: one icon
// at a time with only the latest waiting request carried out, an unanimated change visible at
// once with its pulse running, the lowest alpha of a frame applied once, an empty icon field
// leaving no icon, and the widget passing its buttons' presses on.
#include "menu/widget/CancelButton.h"
#include "menu/widget/DownloadIndicators.h"
#include "menu/widget/MenuModuleButton.h"
#include "menu/widget/MenuModuleWidget.h"
#include "menu/widget/MenuModuleWidgetIcon.h"

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <map>

using namespace engine;
using PipkinBundle::Menu::View::MenuModuleWidget;
using namespace PipkinBundle::Menu::View::Widget;

namespace {

// Builds a widget with five icon objects, a main button and a cancel overlay as children, new for
// each test. Icon() reaches an icon's component, while Watch() and ActiveIcons() observe the
// objects' active flags.
class WidgetTransitionTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto root = GameObject::Create("Widget");
        widget = root->AddComponent<MenuModuleWidget>();
        // The loop takes the addresses of the widget's fields, so storing through slot fills the
        // widget itself. No removal icon is among them, which the test for a state without icon
        // relies on.
        for (auto* slot : {&widget->m_PlayIcon, &widget->m_DownloadIcon, &widget->m_QueuedIcon,
                           &widget->m_DownloadingIcon, &widget->m_ErrorIcon}) {
            auto icon = GameObject::Create("Icon");
            icon->transform()->SetParent(root->transform(), false);
            // Icons start inactive, so one found active later was switched on by the widget.
            icon->SetActive(false);
            auto component = icon->AddComponent<MenuModuleWidgetIcon>();
            // The icon scales its own transform, which lets the pulse test read the bounce
            // straight from the icon object's localScale.
            component->m_ScaleTransform = icon->transform();
            component->m_HasBouncingScale = true;
            *slot = icon;
        }
        auto buttonObject = GameObject::Create("Button");
        buttonObject->transform()->SetParent(root->transform(), false);
        // Not assigned to any widget field: the widget finds this child itself when it starts, so
        // a test of the button needs a frame first.
        button = buttonObject->AddComponent<MenuModuleButton>();
        auto cancelObject = GameObject::Create("Cancel");
        cancelObject->transform()->SetParent(root->transform(), false);
        cancelObject->SetActive(false);
        cancel = cancelObject->AddComponent<CancelButton>();
        // The widget holds the overlay's object while the fixture's cancel is the component on it,
        // through which tests raise its events.
        widget->m_CancelButton = cancelObject;
    }
    Ref<MenuModuleWidgetIcon> Icon(const Ref<GameObject>& go) { return go->GetComponent<MenuModuleWidgetIcon>(); }
    // Steps frames, noting every icon object seen active.
    void Watch(int frames) {
        // Looks after each single frame, so an icon shown only for a short while between two
        // requests is still noted.
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (const auto& [name, go] : Named())
                if (go->activeSelf()) seen[name] = true;
        }
    }
    std::map<std::string, Ref<GameObject>> Named() const {
        return {{"play", widget->m_PlayIcon},
                {"download", widget->m_DownloadIcon},
                {"queued", widget->m_QueuedIcon},
                {"downloading", widget->m_DownloadingIcon},
                {"error", widget->m_ErrorIcon}};
    }
    // Counts active objects whatever their alpha: an icon faded to nothing but left active still
    // counts.
    int ActiveIcons() const {
        int n = 0;
        for (const auto& [name, go] : Named()) n += go->activeSelf() ? 1 : 0;
        return n;
    }

    Ref<MenuModuleWidget> widget;
    Ref<MenuModuleButton> button;
    Ref<CancelButton> cancel;
    // Adds up over repeated Watch() calls. Indexing a name that was never noted creates it as
    // false, so the tests can ask for any icon.
    std::map<std::string, bool> seen;
};

using DisplayState = MenuModuleWidgetTransition::DisplayState;

} // namespace

TEST_F(WidgetTransitionTest, OnlyTheLatestRequestDuringAChangeIsShown) {
    widget->ShowState(MenuModuleWidget::State::Download, true);
    // Ten frames are 0.17 s of a 0.65 s appearance, so the requests below arrive in the middle of
    // a change. The assertion stops the test if that is not so.
    Watch(10);
    ASSERT_EQ(widget->Transition()->State(), DisplayState::Appearing);
    // Each request replaces the one still waiting: Queued gives way to Downloading and that to
    // Play, which is carried out once Download has appeared and gone again.
    widget->ShowState(MenuModuleWidget::State::Queued, true);
    widget->ShowState(MenuModuleWidget::State::Downloading, true);
    widget->ShowState(MenuModuleWidget::State::Play, true);
    // The three parts take 1.95 s, or 117 frames. With the 10 already run, 130 frames have passed
    // by the end, which leaves 13 to spare.
    Watch(120); // 0.65 s in, 0.65 s out, 0.65 s in again
    EXPECT_EQ(widget->Transition()->CurrentIcon(), Icon(widget->m_PlayIcon));
    EXPECT_EQ(widget->Transition()->State(), DisplayState::Visible);
    EXPECT_TRUE(seen["download"]);
    EXPECT_FALSE(seen["queued"]);
    EXPECT_FALSE(seen["downloading"]) << "a request replaced while waiting never shows";
    EXPECT_EQ(ActiveIcons(), 1) << "one icon object active at a time";
    EXPECT_FALSE(widget->m_DownloadIcon->activeSelf());

    // The state already visible: nothing happens.
    widget->ShowState(MenuModuleWidget::State::Play, true);
    // One frame is enough to tell: had the repeated request started a change, the state would now
    // be in the middle of it instead of Visible.
    Frames(1);
    EXPECT_EQ(widget->Transition()->State(), DisplayState::Visible);
}

TEST_F(WidgetTransitionTest, UnanimatedItIsFullyVisibleAfterTheFramesUpdatesAndPulses) {
    widget->ShowState(MenuModuleWidget::State::Play, false);
    auto play = Icon(widget->m_PlayIcon);
    EXPECT_EQ(widget->Transition()->State(), DisplayState::Visible);
    // The state is Visible at once, but the alpha is only noted and waits for the frame's update
    // to apply it.
    EXPECT_TRUE(play->DoesAlphaNeedApply());
    Frames(1);
    EXPECT_FLOAT_EQ(play->AppliedAlpha(), 1);
    float largest = 1;
    // 240 frames are 4 s. The scale is sampled once a frame and can miss the exact peak, hence the
    // tolerance of 0.01 around 1.2.
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        largest = std::max(largest, widget->m_PlayIcon->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f) << "the visible pulse reaches the top of its bump";
}

TEST_F(WidgetTransitionTest, TheLowestAlphaOfAFrameIsAppliedOnce) {
    widget->ShowState(MenuModuleWidget::State::Play, false);
    // Lets the alpha from ShowState be applied before the recording function is set, so that it
    // doesn't end up in the list.
    Frames(1);
    auto play = Icon(widget->m_PlayIcon);
    std::vector<float> applied;
    play->SetAlphaFunc = [&](float a) { applied.push_back(a); };
    // Three values compete in one frame: 0.3, 1 and 0.6. The result must be 0.3, neither the last
    // one set nor the transition's.
    play->SetAlpha(0.3f);        // a fade
    play->SetTransitionAlpha(1); // the transition
    play->SetAlpha(0.6f);
    Frames(1);
    // A second frame without a new request must add no entry; the expected list holds a single
    // value.
    Frames(1);
    EXPECT_EQ(applied, std::vector<float>{0.3f});
}

TEST_F(WidgetTransitionTest, AStateWithoutIconLeavesTheWidgetWithoutIcon) {
    widget->ShowState(MenuModuleWidget::State::Play, false);
    widget->ShowState(MenuModuleWidget::State::Removal, false); // no removal icon in this widget
    // Play has to go even though nothing takes its place; keeping the old icon would show a state
    // the widget has left.
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_FALSE(widget->Transition()->CurrentIcon());
    widget->ShowState(MenuModuleWidget::State::Error, false);
    EXPECT_TRUE(widget->m_ErrorIcon->activeSelf());
    // Clears the icon without another state being requested.
    widget->ResetIcon();
    EXPECT_EQ(ActiveIcons(), 0);
}

TEST_F(WidgetTransitionTest, ItPassesItsButtonsPressesOnAndSubscribesTheCancelOverlayOnce) {
    Frames(1); // the widget starts and finds its button
    widget->EnableInteractions();
    int presses = 0, longPresses = 0, cancels = 0, resigns = 0;
    widget->OnMenuModuleWidgetMainButtonPressed.Add([&](MenuModuleWidget*) { ++presses; });
    widget->OnMenuModuleWidgetMainButtonLongPressed.Add([&](MenuModuleWidget*) { ++longPresses; });
    widget->OnMenuModuleWidgetCancelButtonPressed.Add([&](MenuModuleWidget*) { ++cancels; });
    widget->OnMenuModuleWidgetCancelButtonResigned.Add([&](MenuModuleWidget*) { ++resigns; });
    auto tap = std::make_shared<VumoTouch::Touch>();
    button->OnTouchDown(nullptr, tap);
    Frames(2);
    button->OnTouchUp(nullptr, tap);
    // This touch is never released, so presses stays at 1 from the tap while 181 frames bring the
    // long press.
    auto hold = std::make_shared<VumoTouch::Touch>();
    button->OnTouchDown(nullptr, hold);
    Frames(181);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(longPresses, 1);

    widget->HideCancelButton(); // hidden already: nothing
    // Shown twice on purpose: a subscription made on each call would make the single press below
    // count as two.
    widget->ShowCancelButton();
    widget->ShowCancelButton();
    EXPECT_TRUE(cancel->gameObject()->activeSelf());
    // Raises the overlay's event directly, so what is tested is the widget's forwarding and not
    // the overlay's own click handling.
    cancel->OnPressed.Invoke(cancel.get());
    EXPECT_EQ(cancels, 1) << "subscribed once";
    cancel->OnResigned.Invoke(cancel.get());
    EXPECT_EQ(resigns, 1);
    widget->HideCancelButton();
    EXPECT_FALSE(cancel->gameObject()->activeSelf());
    // The fixture can still raise the event while the overlay is hidden; the count stays at 1
    // because hiding ended the widget's subscription.
    cancel->OnPressed.Invoke(cancel.get());
    EXPECT_EQ(cancels, 1);

    widget->DisableInteractions();
    EXPECT_FALSE(button->IsEnabled());
}

TEST_F(WidgetTransitionTest, ProgressAndColourReachTheirParts) {
    auto ring = widget->m_DownloadingIcon->AddComponent<DownloadRadialProgressBar>();
    // Any value other than 0 will do: it makes the reset visible when the new operation is set.
    ring->Progress = 0.5f;
    widget->SetDownloadProgressOperation([] { return 0.25f; });
    EXPECT_EQ(ring->Progress, 0) << "the ring starts again";
    ASSERT_TRUE(ring->UpdateProgressImpl);
    // Calls the stored function itself, which shows that the ring reads the operation given to the
    // widget and not a value copied when it was set.
    EXPECT_FLOAT_EQ(ring->UpdateProgressImpl(), 0.25f);
    const Color colour(0.2f, 0.5f, 0.9f, 1);
    widget->SetIconColor(colour);
    EXPECT_EQ(Icon(widget->m_PlayIcon)->BackgroundColor(), colour);
    EXPECT_EQ(Icon(widget->m_QueuedIcon)->BackgroundColor(), colour);
    EXPECT_NE(Icon(widget->m_ErrorIcon)->BackgroundColor(), colour) << "the error icon keeps its own colour";
}
