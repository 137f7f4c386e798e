// The services manager base and the content analytics on a real entry and exit: the services
// start once whichever scene asks first; the timed content events reach a tracker with their keys
// (the "Scene" of the exit added by the decorator); a failed load reports its bundle error; going
// to the background sends the pending exits and keeps them pending.
#include "HostingTestSupport.h"

#include "hosting/project/ContentAnalyticsService.h"
#include "hosting/project/GameContentInfos.h"
#include "hosting/services/AbstractPipkinAppServicesManager.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;
using VumoCore::Analytics::EventInfo;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

// Keeps in memory what the analytics send: finished events with their keys in events, started
// timings by name in timed. Both lists only grow until a test clears them.
class Tracker : public VumoCore::Analytics::IAnalyticsTracker {
public:
    void TrackEvent(const std::string& name, const EventInfo& info) override { events.push_back({name, info}); }
    void TimeEvent(const std::string& name) override { timed.push_back(name); }
    void SetProperty(const std::string&, const nlohmann::json&) override {}
    std::vector<std::pair<std::string, EventInfo>> events;
    std::vector<std::string> timed;
    // Returns the first event of that name, or null. The pointer leads into events, so a later
    // TrackEvent or a clear can leave it dangling; look the event up again after running more
    // frames.
    const EventInfo* Find(const std::string& name) const {
        for (const auto& [n, info] : events)
            if (n == name) return &info;
        return nullptr;
    }
};

// Counts how often the start steps run. The audio step is replaced by the count alone, while the
// analytics step also calls the base, which adds the navigator listeners the tests rely on.
class ServicesManager : public PipkinApp::Services::AbstractPipkinAppServicesManager {
public:
    int analytics = 0, audio = 0;
    // Has to be called before InitializeServices, which decides then whether the analytics start.
    void Restrict() { SetIsDataCollectionRestricted(true); }

protected:
    std::string PlayerPrefsPrefix() const override { return "[Test]"; }
    void InitializeAudioSession() override { ++audio; }
    void InitializeAnalytics() override {
        ++analytics;
        AbstractPipkinAppServicesManager::InitializeAnalytics();
    }
};

class ContentAnalyticsTest : public hosting_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        tracker = std::make_shared<Tracker>();
        // The tracker is registered before the shell and the services start, so no event of theirs
        // can be missed.
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
        StartShell();
        auto go = GameObject::Create("Services");
        // Entering and leaving a game changes scenes, and the services have to outlive that to
        // measure both ends.
        Object::DontDestroyOnLoad(go);
        services = go->AddComponent<ServicesManager>();
    }
    std::shared_ptr<Tracker> tracker;
    Ref<ServicesManager> services;
};

TEST_F(ContentAnalyticsTest, TheServicesStartOnceWhicheverSceneAsksFirst) {
    int immersive = 0;
    PipkinApp::Services::AbstractPipkinAppServicesManager::Platform().ActivateImmersiveMode = [&] { ++immersive; };
    // Three calls within one frame and a fourth two frames later cover both ways of asking twice.
    for (int i = 0; i < 3; ++i) services->InitializeServices(); // bootstrap, title and menu, one frame
    Frames(2);
    services->InitializeServices();
    EXPECT_EQ(immersive, 1);
    EXPECT_EQ(services->audio, 1);
    EXPECT_EQ(services->analytics, 1);
    // One listener on each event shows that the analytics were hooked up once; a second would send
    // the events twice.
    EXPECT_EQ(Navigator()->DidNavigateToContent.Count(), 1u);
    EXPECT_EQ(Navigator()->WillExitFromContent.Count(), 1u);
    // Platform() outlives the test, and its callback refers to the local immersive, so it is reset
    // before that variable goes away.
    PipkinApp::Services::AbstractPipkinAppServicesManager::Platform() = {};
}

TEST_F(ContentAnalyticsTest, RestrictedDataCollectionStartsEverythingButAnalytics) {
    services->Restrict();
    services->InitializeServices();
    EXPECT_EQ(services->audio, 1);
    EXPECT_EQ(services->analytics, 0);
    // No listener on the navigator means that later entries go unmeasured, beyond the start step
    // being skipped.
    EXPECT_EQ(Navigator()->DidNavigateToContent.Count(), 0u);
}

TEST_F(ContentAnalyticsTest, AnEntryAndExitAreMeasuredWithTheirKeys) {
    services->InitializeServices();
    Navigator()->NavigateToContent(Game("Maroki"), false);
    ASSERT_TRUE(WaitFor(State::Content));
    const EventInfo* bundles = tracker->Find("Content Load Asset Bundles Exit");
    ASSERT_NE(bundles, nullptr);
    EXPECT_EQ(bundles->at("Content"), "Maroki.ContentInfo");
    EXPECT_EQ(bundles->at("Resource Asset Bundle Name"), "maroki");
    EXPECT_EQ(bundles->at("Scene Asset Bundle Name"), "maroki_scenes");
    EXPECT_EQ(bundles->at("Status"), true);
    const EventInfo* scene = tracker->Find("Content Load Main Scene Exit");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->at("Main Scene"), "Assets/Games/Maroki/Content/_Scenes_/MarokiStart.scene");
    // While the game is open its exit is being timed but has not been sent; it goes out when the
    // game is left.
    EXPECT_TRUE(PipkinApp::Content::Analytics::ContentAnalyticsService::HasPendingContentExit());
    EXPECT_EQ(tracker->Find("Content Exit"), nullptr);

    ASSERT_TRUE(Click("Button"));
    ASSERT_TRUE(WaitFor(State::Project));
    const EventInfo* exit = tracker->Find("Content Exit");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->at("Name"), "Maroki");
    EXPECT_EQ(exit->at("Scene"), "Assets/Pipkin/Project/_Scenes_/NavigateToProject.scene")
        << "the scene current when the exit is sent";
    // The three events are measured ones, so a TimeEvent with the same name must have been
    // recorded for them as well.
    for (const char* name : {"Content Exit", "Content Load Asset Bundles Exit", "Content Load Main Scene Exit"})
        EXPECT_NE(std::find(tracker->timed.begin(), tracker->timed.end(), name), tracker->timed.end()) << name;
}

TEST_F(ContentAnalyticsTest, AFailedLoadReportsItsBundleErrorAndNoMainSceneMeasurement) {
    services->InitializeServices();
    auto game = MakeRef<Zintra::ContentInfo>();
    // No bundle has this name, so the load fails at the bundles and never gets as far as the main
    // scene. The scene bundle's name is a real one, so the error can only name "nowhere".
    game->m_ResourceAssetBundleName = "nowhere";
    game->m_SceneAssetBundleName = "zintra_scenes";
    Navigator()->NavigateToContent(game, false);
    ASSERT_TRUE(WaitFor(State::Error));
    const EventInfo* error = tracker->Find("Content Error");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->at("Context"), "AssetBundlesContentLoader");
    EXPECT_EQ(error->at("Name"), "Zintra");
    EXPECT_EQ(error->at("Error"), "UnknownError");
    EXPECT_EQ(error->at("Asset Bundle Name"), "nowhere");
    EXPECT_TRUE(error->count("Adaptor Type") && error->count("Error Message"));
    // The bundle step still reports its end, with a false status, whereas the main scene step was
    // never begun and reports nothing.
    EXPECT_EQ(tracker->Find("Content Load Asset Bundles Exit")->at("Status"), false);
    EXPECT_EQ(tracker->Find("Content Load Main Scene Exit"), nullptr);
}

TEST_F(ContentAnalyticsTest, TheBackgroundSendsThePendingExitsAndKeepsThem) {
    services->InitializeServices();
    Navigator()->NavigateToContent(Game("Pawlo"), false);
    ASSERT_TRUE(WaitFor(State::Content));
    // The entry has already timed "Content Exit" and sent its own events. Clearing both lists
    // leaves just what the pause and the return cause.
    tracker->events.clear();
    tracker->timed.clear();
    Engine::Pause(true);
    ASSERT_NE(tracker->Find("Content Exit"), nullptr);
    EXPECT_EQ(tracker->Find("Content Exit")->at("Name"), "Pawlo");
    Engine::Pause(false);
    // Comparing the whole list proves that the exit, and nothing else, is timed again, and only
    // once.
    EXPECT_EQ(tracker->timed, std::vector<std::string>{"Content Exit"}) << "timed again from the return";
    // Removes the exit sent by the pause, so that the one found below can only come from leaving
    // the game.
    tracker->events.clear();
    ASSERT_TRUE(Click("Button"));
    ASSERT_TRUE(WaitFor(State::Project));
    ASSERT_NE(tracker->Find("Content Exit"), nullptr) << "and a last one when the game is left";
}

} // namespace
