// The play widget's controller against a scripted download item: what a tile shows during and
// after the device check, a press that queues a download and the ring after 5 %, the error icon
// for 3 seconds and the error action (none for a lost connection), the hold that offers cancel,
// and hiding and showing the tile without doubled handlers.
#include "menu/widget/MenuModuleWidgetController.h"

#include "engine/testing/EngineFixture.h"

using namespace engine;
using namespace PipkinBundle::Menu::View;
using VumoContentDownloader::DownloadError;
using VumoContentDownloader::DownloadState;
using WidgetState = MenuModuleWidget::State;

namespace {

// A download item the test drives by hand; it records what it is asked.
class ScriptedItem : public VumoContentDownloader::IDownloadItem {
public:
    DownloadState state = DownloadState::Unknown;
    DownloadError error = DownloadError::None;
    float progress = 0;
    int refreshes = 0, downloads = 0, cancels = 0, cancelledRefreshes = 0, clears = 0;

    // Returns a reference, so the empty pointer has to be a member that outlives the call.
    const std::shared_ptr<VumoContentDownloader::IDownloadable>& Downloadable() const override { return m_None; }
    DownloadState State() const override { return state; }
    DownloadError Error() const override { return error; }
    bool IsRemovable() const override { return false; }
    float DownloadProgress() const override { return progress; }
    void RequestDownload(const std::string&) override { ++downloads; }
    void CancelDownload(bool) override { ++cancels; }
    // Only counts: no check starts by itself, the test plays its course through Set and
    // RefreshDone.
    void RequestRefresh() override { ++refreshes; }
    void CancelRefresh() override { ++cancelledRefreshes; }
    void RemoveDownload(float) override {}
    void ClearError() override {
        ++clears;
        error = DownloadError::None;
    }

    void Set(DownloadState s) {
        // The state is stored before the event fires, so a handler that reads State() already sees
        // the new one.
        state = s;
        OnDownloadStateChange.Invoke(*this);
    }
    void RefreshDone() { OnRefreshStateChange.Invoke(*this); }
    void Fail(DownloadError e) {
        // Stays set after the event until ClearError is called, which lets a test see whether the
        // controller cleared it.
        error = e;
        OnError.Invoke(*this);
    }

private:
    std::shared_ptr<VumoContentDownloader::IDownloadable> m_None;
};

class Config : public Widget::IMenuModuleWidgetConfig {
public:
    explicit Config(std::shared_ptr<ScriptedItem> item) : m_Item(std::move(item)) {}
    bool IsCurrentModule() const override { return true; }
    Ref<PipkinApp::Content::ContentInfo> ContentInfo() const override { return {}; }
    std::shared_ptr<VumoContentDownloader::IDownloadItem> DownloadItem() const override { return m_Item; }
    Color IconColor() const override { return {1, 0, 0, 1}; }

private:
    std::shared_ptr<ScriptedItem> m_Item;
};

// Puts the widget and its controller on one object and records what leaves the controller: plays
// counts PlayAction, errors lists the arguments of DownloadErrorAction in order.
class WidgetControllerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto go = GameObject::Create("Widget");
        widget = go->AddComponent<MenuModuleWidget>();
        controller = go->AddComponent<MenuModuleWidgetController>();
        controller->m_PlayButtonWidget = widget;
        controller->PlayAction.Add([this] { ++plays; });
        controller->DownloadErrorAction.Add([this](DownloadError e) { errors.push_back(e); });
        item = std::make_shared<ScriptedItem>();
    }
    void EnableWith(DownloadState state) {
        // Set without an event, so the controller meets this state only when it is enabled.
        item->state = state;
        controller->Enable(std::make_shared<Config>(item));
    }
    // The device check as the downloader runs it: Refreshing, then the result, then the end.
    void Check(DownloadState result, double seconds) {
        item->Set(DownloadState::Refreshing);
        // Counts 60 frames to a second: 0.1 s makes 6 frames.
        Frames(static_cast<int>(seconds * 60));
        item->Set(result);
        item->RefreshDone();
    }

    Ref<MenuModuleWidget> widget;
    Ref<MenuModuleWidgetController> controller;
    std::shared_ptr<ScriptedItem> item;
    int plays = 0;
    std::vector<DownloadError> errors;
};

} // namespace

TEST_F(WidgetControllerTest, DeviceCheckShowsNothingThenQueuedAfterASecondThenTheResult) {
    struct Case {
        double checkSeconds;
        DownloadState result;
        bool queuedOnTheWay;
        WidgetState shown;
    };
    // The refreshing icon's delay is 1 s: 0.5 s (30 frames) and 0.2 s (12 frames) stay below it,
    // 1.5 s (90 frames) goes past it, so only the middle case shows the queued icon on the way.
    const Case cases[] = {
        {0.5, DownloadState::Complete, false, WidgetState::Play},
        {1.5, DownloadState::Complete, true, WidgetState::Play},
        {0.2, DownloadState::Unknown, false, WidgetState::Download},
    };
    for (const auto& c : cases) {
        EnableWith(DownloadState::Unknown);
        EXPECT_EQ(item->refreshes, 1);
        EXPECT_FALSE(widget->IsIconShown()) << "no icon until a state is shown";
        item->Set(DownloadState::Refreshing);
        Frames(static_cast<int>(c.checkSeconds * 60));
        EXPECT_EQ(widget->IsIconShown() && widget->CurrentState() == WidgetState::Queued, c.queuedOnTheWay)
            << c.checkSeconds;
        // A state change during our own refresh is left to the refresh's end.
        item->state = c.result;
        item->OnDownloadStateChange.Invoke(*item);
        // The result is already in the item, yet its icon must not show: in the 1.5 s case the
        // queued icon is still up, in the others there is none.
        EXPECT_EQ(widget->IsIconShown() && widget->CurrentState() == c.shown, false);
        item->RefreshDone();
        EXPECT_EQ(widget->CurrentState(), c.shown);
        controller->Disable();
        // The widget and controller are reused, but a new item starts its counters at 0, so one
        // refresh is expected in every round.
        item = std::make_shared<ScriptedItem>();
    }
}

TEST_F(WidgetControllerTest, PressDownloadsThenQueuedThenTheRingPastFivePercentThenPlay) {
    EnableWith(DownloadState::Unknown);
    Check(DownloadState::Unknown, 0.1);
    ASSERT_EQ(widget->CurrentState(), WidgetState::Download);
    widget->PressMainButton();
    EXPECT_EQ(item->downloads, 1);
    item->Set(DownloadState::Queued);
    EXPECT_EQ(widget->CurrentState(), WidgetState::Queued);
    // Progress is still 0 here, so the change of state alone must not bring the ring.
    item->Set(DownloadState::Downloading);
    EXPECT_EQ(widget->CurrentState(), WidgetState::Queued);
    // Exactly the threshold's value; the five frames give the waiting routine several chances to
    // switch too early.
    item->progress = 0.05f;
    Frames(5);
    EXPECT_EQ(widget->CurrentState(), WidgetState::Queued) << "5 % is not past the threshold";
    item->progress = 0.06f;
    Frames(1);
    EXPECT_EQ(widget->CurrentState(), WidgetState::Downloading);
    ASSERT_TRUE(widget->DownloadProgressOperation());
    item->progress = 0.4f;
    // The progress changed after the ring appeared, so the operation has to read the item at each
    // call and not return a stored value.
    EXPECT_FLOAT_EQ(widget->DownloadProgressOperation()(), 0.4f);
    widget->PressMainButton(); // presses while downloading do nothing
    EXPECT_EQ(item->downloads, 1);
    item->Set(DownloadState::Complete);
    EXPECT_EQ(widget->CurrentState(), WidgetState::Play);
    widget->PressMainButton();
    controller->DoExternalPress();
    // One play from the widget's button and one from the external press: both take the same way
    // once the download is complete.
    EXPECT_EQ(plays, 2);
}

TEST_F(WidgetControllerTest, ErrorsShowTheirIconForThreeSecondsAndOnlyRealOnesGoToTheMenu) {
    EnableWith(DownloadState::Unknown);
    Check(DownloadState::Unknown, 0.1);
    // Both errors are raised, but only the first may reach the list; LostWifi is the lost
    // connection that is kept from the menu.
    item->Fail(DownloadError::NoInternet);
    item->Fail(DownloadError::LostWifi);
    EXPECT_EQ(errors, (std::vector<DownloadError>{DownloadError::NoInternet}));
    EXPECT_EQ(item->error, DownloadError::None) << "cleared";
    // An error still set when a refresh ends: the error icon for 3 s, then the state's icon.
    item->error = DownloadError::NoWifi;
    item->RefreshDone();
    EXPECT_EQ(widget->CurrentState(), WidgetState::Error);
    // 170 frames are about 2.83 s, just short of the 3 s delay; the 20 after them make 190, about
    // 3.17 s, just past it.
    Frames(170);
    EXPECT_EQ(widget->CurrentState(), WidgetState::Error);
    Frames(20);
    // The item's state is still Unknown from the check above, which shows as the download icon.
    EXPECT_EQ(widget->CurrentState(), WidgetState::Download);
}

TEST_F(WidgetControllerTest, HoldDuringADownloadOffersCancelAndReenablingDoublesNothing) {
    EnableWith(DownloadState::Unknown);
    Check(DownloadState::Complete, 0.1);
    widget->LongPressMainButton();
    EXPECT_FALSE(widget->IsCancelButtonShown()) << "nothing to cancel on the play icon";
    // Progress is 0, below the ring's threshold: the hold must offer cancel even this early in a
    // download.
    item->Set(DownloadState::Downloading);
    widget->LongPressMainButton();
    EXPECT_TRUE(widget->IsCancelButtonShown());
    widget->ResignCancelButton();
    EXPECT_FALSE(widget->IsCancelButtonShown());
    widget->LongPressMainButton();
    widget->PressCancelButton();
    // Two holds but one cancellation: resigning the first offer closed it without asking the item
    // to cancel.
    EXPECT_EQ(item->cancels, 1);
    EXPECT_FALSE(widget->IsCancelButtonShown());
    // Hidden and shown again: a fresh refresh, and each handler once.
    controller->gameObject()->SetActive(false);
    controller->gameObject()->SetActive(true);
    // One refresh from Enable and one from showing the object again.
    EXPECT_EQ(item->refreshes, 2);
    // A count of 1 means that hiding removed the handler before showing added it again; a second
    // one would handle each change twice.
    EXPECT_EQ(item->OnDownloadStateChange.Count(), 1u);
    EXPECT_EQ(widget->OnMenuModuleWidgetMainButtonPressed.Count(), 1u);
    controller->Disable();
    EXPECT_EQ(item->OnDownloadStateChange.Count(), 0u);
    // The first refresh was ended by Check, so hiding the object had none to cancel. The second,
    // begun on showing it again, never got its RefreshDone, and Disable cancels that one.
    EXPECT_EQ(item->cancelledRefreshes, 1) << "our own refresh was still outstanding";
}
