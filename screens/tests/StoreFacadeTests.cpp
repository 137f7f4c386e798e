// The facade base: what it boots and registers, in order; flows opened only while nothing runs
// or is open; the parents area always answering; the gate before a web page; the back key; the
// scene paused behind full views; an account fetch when the app comes back.
#include "screens/core/AccountFlows.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/RootViewController.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"
#include "screens/defaults/AccountModel.h"
#include "screens/views/ActivityIndicator.h"

#include "AnalyticsTestSupport.h"
#include "ScreensTestSupport.h"
#include "StoreFacadeTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"
#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneControllerInterfaces.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "platform/UrlOpener.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"

#include <SDL.h>

using namespace VumoStore;

namespace {

// Boots a real facade over the bundle's plain model for each test and drives it as the app would:
// by opening flows and views, sending a key event, and pausing and resuming the engine. Flows and
// views take several frames, so the tests let the coordinator runner finish before they look at
// the waiting gate, the paused scene or the requested URLs. The scene class here just remembers
// whether it was paused, which lets a test see what the facade asked of it.
class PausableScene : public VumoNavigation::SceneController, public VumoNavigation::IPausableSceneController {
public:
    bool IsPaused() const override { return m_Paused; }
    void SetIsPaused(bool paused) override { m_Paused = paused; }

private:
    bool m_Paused = false;
};

class StoreFacadeTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Comes after the base SetUp, which resets the engine and the platform state the facade
        // boots on.
        facade = StoreFacadeBase::Create<screens_test::BundleModelFacade>();
        runner = std::dynamic_pointer_cast<CoordinatorRunner>(facade->Runner());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // runner without checking it.
        ASSERT_TRUE(runner);
    }
    void TearDown() override {
        // These hold static state, which is cleared while the engine is still up.
        VumoNavigation::SceneNavigator::ResetForTesting();
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        platform::UrlOpener::ClearRequestedUrls();
        ScreensFixture::TearDown();
    }
    // Opens one more view on the runner and waits until it has finished opening, so the returned
    // loader's view can be used at once. A second call puts another view on top of the first.
    std::shared_ptr<ViewLoader<ActivityIndicatorView>> OpenIndicator() {
        auto loader = StoreServices::Get<IStoreFactory>()->CreateViewLoader<ActivityIndicatorView>();
        runner->OpenView(loader, false, true);
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
        return loader;
    }
    // Runs frames until the runner is idle, and fails the test if that does not happen within the
    // limit. It returns quickly when nothing is running.
    void Settle() {
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
    }

    std::shared_ptr<screens_test::BundleModelFacade> facade;
    std::shared_ptr<CoordinatorRunner> runner;
};

TEST_F(StoreFacadeTest, BootingRegistersTheServicesInOrderUnderTheAppsPrefix) {
    // Compared as a list, so a changed order fails the test just as a service that was not
    // registered would.
    EXPECT_EQ(StoreServices::RegisteredTypeNames(),
              (std::vector<std::string>{"IStoreFacade", "ICoordinatorRunner", "IStoreFactory", "IStoreModel",
                                        "IPipkinBundleModel"}));
    EXPECT_EQ(StoreServices::Get<IStoreFacade>().get(), facade.get());
    EXPECT_EQ(StoreServices::Get<IStoreModel>(), facade->StoreModel());
    EXPECT_TRUE(facade->AppModel()->IsInitialized());
    // "PipkinBundle" comes from the test facade's PlayerPrefsPrefix, so this key shows that the
    // prefix was set before the model stored anything.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("PipkinBundle.Store.StoreModel.IsFirstRun"));
    // Booting has already set a prefix, so this call changes nothing and "{0}.Key" still becomes
    // "PipkinBundle.Key".
    PlayerPrefsUtil::SetPlayerPrefsPrefix("Other");
    EXPECT_EQ(PlayerPrefsUtil::AppendPlayerPrefsPrefix("{0}.Key"), "PipkinBundle.Key") << "the first caller wins";
    EXPECT_TRUE(facade->IsReady());
}

TEST_F(StoreFacadeTest, AFlowIsOpenedOnlyWhileNothingRunsOrIsOpen) {
    int passes = 0;
    facade->OpenAndGotoParentalLock(
        "Settings", [&] { ++passes; }, nullptr, nullptr);
    EXPECT_FALSE(facade->IsReady());
    // Made while the first flow is still running. It would add 10 where the first adds 1, so a
    // final count of 1 shows that just the first request's action ran.
    facade->OpenAndGotoParentalLock(
        "Other", [&] { passes += 10; }, nullptr, nullptr);
    Settle();
    auto gate = ParentalLockCoordinator::Waiting();
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->Context(), "Settings");
    gate->Pass();
    Settle();
    EXPECT_EQ(passes, 1) << "the second request did nothing at all";

    // The runner is idle by now, so it is the open view alone that stops the next request.
    OpenIndicator();
    facade->OpenAndGotoParentalLock(
        "Settings", [&] { ++passes; }, nullptr, nullptr);
    Settle();
    EXPECT_FALSE(ParentalLockCoordinator::Waiting()) << "nothing opens over an open view";
}

TEST_F(StoreFacadeTest, TheParentsAreaAlwaysAnswersThroughItsCloseAction) {
    int closes = 0;
    // No coordinator function is set yet. The close action runs inside the call, so the count can
    // be read without running frames.
    facade->OpenAndGoToParentsArea(
        "Title", [&] { ++closes; }, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[StoreFacade] CreateParentsAreaCoordinatorFunc is null."), 1);

    // A function that returns null is a separate case with its own error line, and the caller
    // still gets its close action.
    VumoStoreBindings::CreateParentsAreaCoordinatorFunc() =
        [](IStoreFactory&, const std::string&, engine::Action, engine::Action, engine::Action,
           engine::ActionT<const std::any&>, const std::string&) { return nullptr; };
    facade->OpenAndGoToParentsArea(
        "Title", [&] { ++closes; }, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[StoreFacade] CreateParentsAreaCoordinatorFunc returned null."), 1);

    OpenIndicator();
    int created = 0;
    // Counts its calls, because the facade has to notice the open view before it asks for a
    // coordinator. The caller is answered through the close action here too, which brings the
    // count to 3.
    VumoStoreBindings::CreateParentsAreaCoordinatorFunc() =
        [&](IStoreFactory& f, const std::string& c, engine::Action, engine::Action, engine::Action,
            engine::ActionT<const std::any&>, const std::string&) -> std::shared_ptr<Coordinator> {
        ++created;
        return f.CreateCoordinator<AccountContactUsCoordinator>(c);
    };
    facade->OpenAndGoToParentsArea(
        "Title", [&] { ++closes; }, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(created, 0) << "no flow while a view is open";
}

TEST_F(StoreFacadeTest, AWebPageOpensOnlyPastTheGrownUpGate) {
    auto tracker = std::make_shared<screens_test::RecordingTracker>();
    VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
    int closes = 0;
    for (bool pass : {true, false}) {
        // Both records are emptied for each round, so that the URL and the link event of the
        // passed gate are not seen again in the cancelled one.
        tracker->events.clear();
        platform::UrlOpener::ClearRequestedUrls();
        facade->OpenAndGoToURL("Settings", "Store Link To Privacy Policy", "https://pipkin.example/privacy",
                               [&] { ++closes; });
        Settle();
        auto gate = ParentalLockCoordinator::Waiting();
        ASSERT_TRUE(gate);
        if (pass) gate->Pass();
        else gate->Cancel();
        Settle();
        EXPECT_EQ(platform::UrlOpener::RequestedUrls(),
                  pass ? std::vector<std::string>{"https://pipkin.example/privacy"} : std::vector<std::string>{});
        // The counter runs on through both rounds: passing leaves it at 0, and cancelling runs the
        // close action once and makes it 1.
        EXPECT_EQ(closes, pass ? 0 : 1);
        bool linkTracked = false;
        for (auto& [name, info] : tracker->events)
            if (name == "Store Link To Privacy Policy") linkTracked = info.at("Context") == "Settings";
        EXPECT_EQ(linkTracked, pass);
        // The facade has to be ready again after either answer, or the next round's request would
        // be ignored.
        EXPECT_TRUE(facade->IsReady());
    }
}

TEST_F(StoreFacadeTest, TheBackKeyRunsTheFrontViewsBackAction) {
    auto loader = OpenIndicator();
    int backs = 0;
    // The view exists by now because OpenIndicator waits for it; setting the action earlier would
    // have no view to set it on.
    loader->View()->BackAction = [&] { ++backs; };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // Escape stands in for the back key. The frame after it gives the facade the chance to handle
    // the key press.
    engine::Input::ProcessEvent(key);
    Frames(1);
    EXPECT_EQ(backs, 1);
}

TEST_F(StoreFacadeTest, TheSceneBehindIsPausedWhileFullViewsAreOpen) {
    // A scene of the real scene map, built here with a controller that can pause.
    const char* path = "Assets/Pipkin/Intro/Title.scene";
    // Registered before it is loaded, so that loading builds the title object with the pausable
    // controller and the navigator finds that one as current.
    engine::SceneManager::RegisterScene(
        path, [](engine::Scene) { engine::GameObject::Create("Title")->AddComponent<PausableScene>(); });
    engine::SceneManager::LoadScene(path);
    auto scene = VumoNavigation::SceneNavigator::Instance()->CurrentSceneController().As<PausableScene>();
    ASSERT_TRUE(scene);
    OpenIndicator();
    EXPECT_TRUE(scene->IsPaused());
    OpenIndicator();
    // Two views are open, so this close leaves one behind and the scene stays paused. Settling
    // lets it finish before the next close is asked for.
    runner->CloseIfNotBusy();
    Settle();
    EXPECT_TRUE(scene->IsPaused()) << "a view is still open";
    runner->CloseIfNotBusy();
    Settle();
    EXPECT_FALSE(scene->IsPaused());

    auto loader = StoreServices::Get<IStoreFactory>()->CreateViewLoader<ActivityIndicatorView>();
    // Set as soon as the view has loaded, so the view already declines the pause when it opens.
    // The scene was running before and has to stay that way.
    loader->OnViewDidLoadAction = [](const engine::Ref<ActivityIndicatorView>& v) {
        v->SetPauseBackgroundContent(false);
    };
    runner->OpenView(loader, false, false);
    Settle();
    EXPECT_FALSE(scene->IsPaused());
}

TEST_F(StoreFacadeTest, ComingBackToTheAppFetchesTheAccountsData) {
    auto account = facade->StoreModel()->Account().As<AccountModel>();
    // Going to the background fetches nothing; the fetch belongs to the return, so the count goes
    // from 0 to 1 on the second call.
    engine::Engine::Pause(true);
    EXPECT_EQ(account->FetchCount(), 0);
    engine::Engine::Pause(false);
    EXPECT_EQ(account->FetchCount(), 1);
}

TEST_F(StoreFacadeTest, SceneOperationsTheAppDoesNotOverrideSaySo) {
    // The test facade overrides none of these, so the base versions run: each logs its own error
    // line and returns.
    facade->NavigateToAppOnboarding();
    facade->NavigateToAppTitle();
    facade->NavigateToSceneAfterSessionInactivity();
    for (const char* line : {"[StoreFacade] NavigateToAppOnboarding->Not implemented.",
                             "[StoreFacade] NavigateToAppTitle->Not implemented.",
                             "[StoreFacade] NavigateToSceneAfterSessionInactivity->Not implemented."})
        EXPECT_EQ(CountLogs(engine::LogType::Error, line), 1) << line;
    // The matching queries have defaults as well, false and an empty identifier, so a caller can
    // ask before it navigates.
    EXPECT_FALSE(facade->CanNavigateToAppTitle());
    EXPECT_EQ(facade->GetAppTitleGuid(), "");
}

} // namespace
