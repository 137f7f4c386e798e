// The menu's screen actions on the real screen layer (a booted facade, its runner and the built
// view templates): the parents area hides the menu and takes its touch input until it closes,
// choosing a game there selects its tile, each download error opens its own screen over the
// visible menu, a screen the layer refuses gives the input back at once, and sign-out without an
// onboarding scene logs and restores the menu.
#include "menu/scene/MenuStoreController.h"

#include "app/startup/DownloadErrorViews.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"
#include "screens/tests/ScreensTestSupport.h"
#include "screens/views/ActivityIndicator.h"

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace VumoStore;
using PipkinBundle::Menu::IMenuController;
using PipkinBundle::Menu::IStoreObserver;
using PipkinBundle::Menu::MenuStoreController;
using VumoContentDownloader::DownloadError;

namespace {

// Ties the facade template to the real PipkinBundleModel and supplies its prefix, so the tests run
// the ordinary facade with just these two hooks filled in.
class TestFacade : public StoreFacade<PipkinBundle::Store::IPipkinBundleModel> {
protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<PipkinBundle::Store::IPipkinBundleModel> CreateAppModel() override {
        return engine::MakeRef<PipkinBundle::Store::PipkinBundleModel>();
    }
};

// The menu as the screen actions see it: its two actions, the default module it is told, and
// the screens it hears of.
class RecordingMenu : public engine::Component, public IMenuController, public IStoreObserver {
public:
    // The two events take the place of the menu's own buttons and downloads: a test invokes them
    // directly, and whatever the controller has subscribed runs inside that call.
    engine::Event<DownloadError> errorAction;
    engine::Event<> parentsAction;
    // One log shared by the IMenuController and IStoreObserver callbacks, in call order. Tests
    // compare the whole vector, so an extra, missing or reordered call fails them.
    std::vector<std::string> calls;

    void SetDefaultMenuModule(const std::string& id) override { calls.push_back("default " + id); }
    void NavigateToDefaultMenuModule() override { calls.push_back("navigate"); }
    // The transition callbacks record nothing, so they can't disturb the exact lists the tests
    // expect.
    void OnWillTransitionIn() override {}
    void OnDidTransitionIn() override {}
    void OnWillTransitionOut() override {}
    void OnDidTransitionOut() override {}
    void SubscribeDownloadErrorAction(DownloadErrorHandler h) override { errorAction.Add(std::move(h)); }
    void UnsubscribeDownloadErrorAction(const DownloadErrorHandler& h) override { errorAction.Remove(h); }
    void SubscribeOpenParentsAreaAction(ActionHandler h) override { parentsAction.Add(std::move(h)); }
    void UnsubscribeOpenParentsAreaAction(const ActionHandler& h) override { parentsAction.Remove(h); }
    void OnStoreOpen(bool isOverlay) override { calls.push_back(isOverlay ? "open overlay" : "open full"); }
    void OnStoreClose() override { calls.push_back("close"); }
};

// Holds a freshly created facade, its runner and one menu object carrying both the recording menu
// and the controller under test. The usual rhythm is to invoke an event, check what must hold at
// once, call Settle, then check the final state.
class MenuStoreControllerTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        facade = StoreFacadeBase::Create<TestFacade>();
        runner = std::dynamic_pointer_cast<CoordinatorRunner>(facade->Runner());
        // The tests dereference runner directly, so a failed cast has to stop the set-up here.
        ASSERT_TRUE(runner);
        dispatcher = VumoTouch::TouchDispatcher::Instance();
        auto root = engine::GameObject::Create("Menu");
        // The object stays inactive until m_MenuController is assigned, so activation finds the
        // controller already wired to its menu.
        root->SetActive(false);
        menu = root->AddComponent<RecordingMenu>();
        store = root->AddComponent<MenuStoreController>();
        store->m_MenuController = menu;
        root->SetActive(true);
    }
    void TearDown() override {
        // The hook outlives the test body, while the lambda put in it captures that test's locals
        // by reference. Clearing it keeps later tests from calling into dead variables, and the
        // test of an unavailable parents area relies on finding it empty.
        VumoStoreBindings::CreateParentsAreaCoordinatorFunc() = nullptr;
        ScreensFixture::TearDown();
    }
    // Runs frames until the runner is idle, giving up at the 5.0 limit. The check is an EXPECT, so
    // a timeout is reported but the test goes on.
    void Settle() {
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    }

    std::shared_ptr<TestFacade> facade;
    std::shared_ptr<CoordinatorRunner> runner;
    engine::Ref<VumoTouch::TouchDispatcher> dispatcher;
    engine::Ref<RecordingMenu> menu;
    engine::Ref<MenuStoreController> store;
};

} // namespace

TEST_F(MenuStoreControllerTest, ParentsAreaHidesTheMenuUntilItClosesAndAChosenGameIsSelected) {
    // Filled by the hook below each time the parents area opens; calling one later plays the part
    // of the user leaving by that route.
    engine::Action close, signOut;
    engine::ActionT<const std::any&> navigate;
    std::string context;
    VumoStoreBindings::CreateParentsAreaCoordinatorFunc() =
        [&](IStoreFactory& f, const std::string& c, engine::Action closeAction, engine::Action,
            engine::Action signOutAction, engine::ActionT<const std::any&> navigateAction,
            const std::string&) -> std::shared_ptr<Coordinator> {
        context = c;
        close = closeAction;
        signOut = signOutAction;
        navigate = navigateAction;
        // Any real coordinator serves here, since the test drives the captured callbacks rather
        // than the screen's own controls. The contact-us one gives the runner something to open
        // and close.
        return f.CreateCoordinator<AccountContactUsCoordinator>(c);
    };

    menu->parentsAction.Invoke();
    EXPECT_EQ(context, "Menu");
    // Checked before Settle: touch has to be off as soon as the action returns, not once the
    // opening transition ends.
    EXPECT_FALSE(dispatcher->enabled()) << "the menu takes no touch while the parents area shows";
    EXPECT_EQ(menu->calls, std::vector<std::string>{"open full"});
    Settle();
    ASSERT_TRUE(close);
    close();
    Settle();
    EXPECT_TRUE(dispatcher->enabled());
    EXPECT_EQ(menu->calls.back(), "close");

    // Choosing a game: closed, then that game's tile selected.
    menu->calls.clear();
    // Reopening runs the hook again, so navigate and signOut below belong to this opening and not
    // to the one already closed.
    menu->parentsAction.Invoke();
    Settle();
    // The game travels as a std::any holding a std::string; its text comes back in the "default
    // Zintra" entry.
    navigate(std::any(std::string("Zintra")));
    Settle();
    EXPECT_TRUE(dispatcher->enabled());
    // The order matters: the close is reported first, then the default module is set, and the
    // navigation that depends on it comes last.
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"open full", "close", "default Zintra", "navigate"}));

    // Signing out with no onboarding scene to go to: a warning, and the menu comes back.
    menu->calls.clear();
    menu->parentsAction.Invoke();
    Settle();
    signOut();
    Settle();
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[MenuStoreController] Could not navigate to app onboarding or "
                                                  "method is not implemented."),
              1);
    EXPECT_TRUE(dispatcher->enabled());
    // The sign-out took effect on the account even though there was nowhere to navigate to.
    EXPECT_TRUE(facade->StoreModel()->Account()->ShouldDisplayGetStarted());
}

TEST_F(MenuStoreControllerTest, ParentsAreaThatCannotOpenGivesTheInputBackAtOnce) {
    // Open and close both happen inside Invoke, which is why the checks follow without a Settle.
    menu->parentsAction.Invoke(); // no parents area installed: the facade answers with close
    EXPECT_TRUE(dispatcher->enabled());
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"open full", "close"}));
}

TEST_F(MenuStoreControllerTest, EachDownloadErrorOpensItsScreenOverTheVisibleMenu) {
    using namespace PipkinBundle::Store;
    struct Case {
        DownloadError error;
        std::string view;
    };
    // The two disk space errors share one view. The cast value 42 checks the fallback, which must
    // give the same general view as UnknownError.
    const Case cases[] = {
        {DownloadError::InsufficientDiskSpace, "ErrorDownloadingNoSpaceLeftView"},
        {DownloadError::RunOutOfDiskSpace, "ErrorDownloadingNoSpaceLeftView"},
        {DownloadError::NoInternet, "ErrorDownloadingNoInternetView"},
        {DownloadError::NoWifi, "ErrorDownloadingNoWifiView"},
        {DownloadError::LostInternet, "ErrorDownloadingLostInternetView"},
        {DownloadError::LostWifi, "ErrorDownloadingLostWifiView"},
        {DownloadError::UnknownError, "ErrorDownloadingView"},
        {static_cast<DownloadError>(42), "ErrorDownloadingView"},
    };
    // Every round uses the same menu and runner, so each must end closed: a screen left over from
    // one error would make the next round's loader count 2 instead of 1.
    for (const auto& c : cases) {
        EXPECT_EQ(MenuStoreController::DownloadErrorViewName(c.error), c.view);
        menu->calls.clear();
        menu->errorAction.Invoke(c.error);
        EXPECT_FALSE(dispatcher->enabled()) << c.view;
        Settle();
        // An ASSERT, because back() on an empty list would be undefined behaviour.
        ASSERT_EQ(runner->ViewLoaders().size(), 1u) << c.view;
        EXPECT_EQ(runner->ViewLoaders().back()->ViewTypeName(), c.view);
        // The cast to ErrorDownloadingView holds for every case, so each specific view must derive
        // from it and can be closed through the same CloseAction.
        auto view = runner->ViewLoaders().back()->ViewBase().As<ErrorDownloadingView>();
        ASSERT_TRUE(view) << c.view << " loaded from its template";
        view->CloseAction();
        Settle();
        EXPECT_FALSE(runner->IsOpen()) << c.view;
        EXPECT_TRUE(dispatcher->enabled()) << c.view;
        EXPECT_EQ(menu->calls, (std::vector<std::string>{"open overlay", "close"})) << c.view;
    }
    menu->calls.clear();
    // None must not even produce an open and close pair; the log stays empty.
    menu->errorAction.Invoke(DownloadError::None);
    EXPECT_TRUE(menu->calls.empty()) << "no error, no screen";
}

TEST_F(MenuStoreControllerTest, ARefusedErrorScreenGivesTheInputBack) {
    // An activity indicator already occupies the runner when the error arrives, and that makes the
    // layer refuse the error screen.
    auto loader = StoreServices::Get<IStoreFactory>()->CreateViewLoader<ActivityIndicatorView>();
    runner->OpenView(loader, false, true);
    Settle();
    menu->errorAction.Invoke(DownloadError::NoWifi);
    EXPECT_TRUE(dispatcher->enabled()) << "no close action would come: the input is not left off";
    EXPECT_EQ(menu->calls, (std::vector<std::string>{"open overlay", "close"}));
    // The one remaining loader is the indicator's: the refused screen was not added, and the one
    // showing was not dropped.
    EXPECT_EQ(runner->ViewLoaders().size(), 1u);
}

TEST_F(MenuStoreControllerTest, DisabledItNoLongerListens) {
    // Disabling must drop both subscriptions, so both events are fired and neither may leave an
    // entry.
    store->SetEnabled(false);
    menu->parentsAction.Invoke();
    menu->errorAction.Invoke(DownloadError::NoWifi);
    EXPECT_TRUE(menu->calls.empty());
    store->SetEnabled(true);
    // Enabling twice in a row must not subscribe twice, or one error would be handled two times.
    // Count reads the subscriptions directly.
    store->SetEnabled(true);
    menu->errorAction.Invoke(DownloadError::None);
    EXPECT_EQ(menu->errorAction.Count(), 1u) << "subscribed once";
}
