// App starts and exits from the engine's real pause, resume and quit, the launch count across
// restarts; attribution on its stand-in SDK: organic after 1 s, organic after the 60 s time-out,
// and a non-organic answer kept and reported only after anonymizing and without identifiers.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/bindings/AppLifecycle/AppLifecycleAnalytics.h"
#include "app/bindings/AppsFlyer/AppsFlyerAnalyticsBridge.h"
#include "app/bindings/AppsFlyer/AppsFlyerListener.h"
#include "app/bindings/AppsFlyer/AppsFlyerWrapper.h"
#include "app/bindings/Firebase/FirebaseWrapper.h"

#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using namespace pipkin::testing;
using VumoAppLifecycle::AppLifecycleAnalytics;
using namespace VumoAppsFlyerBinding;

using LifecycleTest = BindingsFixture;

// Each turn of the loop plays one run of the app, ended by Restart(). The expected count equals
// the turn's number, so the count must outlive the run, while the guard that makes a second
// TrackAppStart() do nothing must not.
TEST_F(LifecycleTest, AppStartCountsLaunchesAcrossRestarts) {
    for (int launch = 1; launch <= 3; ++launch) {
        AppLifecycleAnalytics::TrackAppStart();
        AppLifecycleAnalytics::TrackAppStart(); // a second call in the same run does nothing
        ASSERT_EQ(tracker->Count("App Start"), 1) << launch;
        EXPECT_EQ(tracker->Last("App Start")->info.at("count"), launch);
        EXPECT_GT(engine::PlayerPrefs::GetInt("appInstallTime"), 0);
        // The recording tracker carries on into the next turn. Without clearing it, the second
        // launch would find two "App Start" events and the check for exactly one would fail.
        tracker->events.clear();
        Restart();
    }
    // Three launches are stored by now, so without clearing the preferences the next start would
    // report 4. A count of 1 shows that the launch count goes with them.
    AppLifecycleAnalytics::ClearPlayerPrefs();
    AppLifecycleAnalytics::TrackAppStart();
    EXPECT_EQ(tracker->Last("App Start")->info.at("count"), 1);
}

// "App Exit" is a timed event: the tracker is told to start timing it at app start, and again for
// each trip to the background.
TEST_F(LifecycleTest, PauseResumeAndQuitSendAppExitOncePerTripToTheBackground) {
    AppLifecycleAnalytics::TrackAppStart();
    EXPECT_EQ(tracker->timed, std::vector<std::string>{"App Exit"});
    for (int i = 0; i < 2; ++i) {
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
    }
    EXPECT_EQ(tracker->Count("App Exit"), 2);
    // One timing from the app start and one from each of the two trips make three, so an exit
    // after a resume has a timing of its own.
    EXPECT_EQ(tracker->timed.size(), 3u);
    // Quit comes without a Pause(true) from the test, yet adds one exit to the two already
    // counted.
    engine::Engine::Quit(); // closing the window is a last trip to the background
    EXPECT_EQ(tracker->Count("App Exit"), 3);
}

// An SDK that never answers, or answers when told.
class ScriptedSdk : public IAppsFlyerPlatform {
public:
    // Only keeps the listener and calls nothing on it, so the request stays open until the test
    // answers through the listener or the time-out runs out.
    void Initialize(const std::string& key, const std::string&, const engine::Ref<AppsFlyerListener>& l) override {
        startedWith = key;
        listener = l;
    }
    // The flag can be read at any moment, which lets a test check not just that anonymizing
    // happened but that it happened before something else.
    void EnableCoppaCompliance() override { anonymized = true; }
    void DisableCoppaCompliance() override { anonymized = false; }
    bool IsAnonymized() const override { return anonymized; }
    std::string startedWith;
    engine::Ref<AppsFlyerListener> listener;
    bool anonymized = false;
};

class AttributionTest : public BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        // Each answer is noted as two flags, whether it is the first one and whether it is
        // organic. The size of the list then shows whether an answer and the time-out were both
        // delivered for one request.
        AppsFlyerWrapper::OnConversionDataReceived().Add([this](bool first, const ConversionData& data) {
            answers.push_back({first, data.IsOrganicInstall()});
        });
    }
    // The third argument is the key that the SDK is started with; the time-out test compares it
    // with what ScriptedSdk was given.
    void Start() { AppsFlyerController::Initialize("ios", "iosapp", "Kd8mTestKeyOnly000000A", "com.pipkin.app"); }
    struct Answer {
        bool first;
        bool organic;
    };
    std::vector<Answer> answers;
};

TEST_F(AttributionTest, TheStandInAnswersOrganicAfterOneSecond) {
    AppsFlyerWrapper::LoadConversionData(); // before the keys: ignored
    EXPECT_FALSE(AppsFlyerWrapper::RequestInProgress());
    Start();
    AppsFlyerWrapper::LoadConversionData();
    // At 60 frames a second, 50 frames are 0.83 s and the 15 after them bring the total to 1.08 s,
    // so the answer has to fall between the two checks.
    Frames(50); // 0.83 s
    EXPECT_TRUE(answers.empty());
    Frames(15);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_TRUE(answers[0].organic);
    EXPECT_TRUE(AppsFlyerWrapper::Platform()->IsAnonymized());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(AppsFlyerWrapper::HasReceivedConversionDataKey));
    // An organic install sends no attribution event, although the answer itself is marked in the
    // preferences as received.
    EXPECT_EQ(tracker->Count("AppsFlyer Attribution"), 0);
    // This is 61 s more, past the 60 s limit. A time-out still running after the answer would add
    // a second entry to the list.
    Frames(60 * 61); // the stopped time-out adds nothing
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AttributionTest, WithoutAnAnswerTheTimeOutGivesOrganicAfterSixtySeconds) {
    auto sdk = std::make_shared<ScriptedSdk>();
    // The factory has to be set before Start(), which starts the SDK. It hands out the same object
    // that the test holds, so the test can look into the SDK the wrapper uses.
    AppsFlyerWrapper::SetPlatformFactory([sdk] { return sdk; });
    Start();
    AppsFlyerWrapper::LoadConversionData();
    EXPECT_EQ(sdk->startedWith, "Kd8mTestKeyOnly000000A");
    // 59 s go by with no answer and no anonymizing; 62 more frames make 3602 in all, or 60.03 s,
    // just past the limit.
    Frames(59 * 60);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(sdk->anonymized);
    Frames(62);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].first && answers[0].organic);
    EXPECT_TRUE(sdk->anonymized);
    // The time-out has no JSON to keep, so nothing is stored that a later run could take for a
    // real answer.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AppsFlyerWrapper::ConversionJsonPrefKey));
    EXPECT_FALSE(AppsFlyerWrapper::RequestInProgress());
}

TEST_F(AttributionTest, AnAnswerIsKeptAndReportedOnlyAnonymizedAndWithoutIdentifiers) {
    auto sdk = std::make_shared<ScriptedSdk>();
    AppsFlyerWrapper::SetPlatformFactory([sdk] { return sdk; });
    bool anonymizedWhenReported = false;
    // Reads the SDK's flag at the very moment the raw data is reported. A check after the call
    // could not tell whether anonymizing came before or after the report.
    struct Watch : RecordingTracker {
        std::shared_ptr<ScriptedSdk> sdk;
        bool* seen;
        void TrackEvent(const std::string& n, const VumoCore::Analytics::EventInfo& i) override {
            if (n == "AppsFlyer Raw Data") *seen = sdk->anonymized;
        }
    };
    auto watch = std::make_shared<Watch>();
    watch->sdk = sdk;
    watch->seen = &anonymizedWhenReported;
    // This tracker joins the fixture's own rather than replacing it: Watch only looks at the
    // order, and the checks on the event's contents below still use the fixture's tracker.
    VumoCore::Analytics::AnalyticsService::RegisterTracker(watch);
    Start();
    AppsFlyerWrapper::LoadConversionData();
    // 5 s is well inside the 60 s limit, so the request is still open when the answer comes.
    Frames(5 * 60);
    sdk->listener->onConversionDataSuccess(
        R"({"af_status":"Non-organic","campaign":"spring","media_source":"ads","idfa":"AAAA-1111","advertising_id":"gaid-2222"})");
    EXPECT_TRUE(anonymizedWhenReported);
    const std::string stored = engine::PlayerPrefs::GetString(AppsFlyerWrapper::ConversionJsonPrefKey);
    EXPECT_NE(stored.find("spring"), std::string::npos);
    // Two of these are values and "idfa" is a member's name, so the whole member must be gone, not
    // just its value. Both the stored text and the reported text are searched.
    for (const char* id : {"AAAA-1111", "gaid-2222", "idfa"}) {
        EXPECT_EQ(stored.find(id), std::string::npos) << id;
        EXPECT_EQ(tracker->Last("AppsFlyer Raw Data")->info.at("AppsFlyer-Json").get<std::string>().find(id),
                  std::string::npos)
            << id;
    }
    ASSERT_EQ(tracker->Count("AppsFlyer Attribution"), 1);
    EXPECT_EQ(tracker->Last("AppsFlyer Attribution")->info.at("AppsFlyer-Campaign"), "spring");
    EXPECT_EQ(tracker->properties.size(), 3u); // status, campaign, media source
    // Together with the 5 s before the answer this is 65 s since the request, so the time-out
    // would have fired by now.
    Frames(60 * 60);
    EXPECT_EQ(answers.size(), 1u); // the time-out was stopped

    // The next run registers the super properties from the kept answer, before any request.
    Restart();
    // Start() is the only call after this line, with no LoadConversionData(), so the three
    // properties can come only from the kept answer.
    tracker->properties.clear();
    Start();
    EXPECT_EQ(tracker->properties.size(), 3u);
}

TEST(ConversionDataTest, DeepLinksComeFromTheReferrerWhenTheAnswerHasNone) {
    ConversionData data(
        R"({"http_referrer":"https://x.test/?action=https%3A%2F%2Fone.test%2F%3Faf_dp%3Dpipkin%253A%252F%252Fopen%253Fa%253D1"})");
    EXPECT_EQ(data.DeepLinkRaw(), "pipkin://open?a=1");
    EXPECT_EQ(data.DeepLinkParameters().at("a"), "1");
    // Text that is not JSON counts as an organic install instead of failing, and the status is
    // compared without regard to case.
    EXPECT_TRUE(ConversionData("not json").IsOrganicInstall());
    EXPECT_TRUE(ConversionData(R"({"af_status":"oRgAnIc"})").IsOrganicInstall());
    // "a" and "B" are taken, the latter as "b"; then "b" repeats and reading ends, so "c" is never
    // reached and two names remain.
    auto repeated = ConversionData::ParseUrlParameters("https://x.test/?a=1&B=2&b=3&c=4");
    EXPECT_EQ(repeated.size(), 2u); // reading stops at the name that repeats once lower-cased
}

// Firebase's queue: events wait in memory, then go out in order once the SDK is ready.
class ScriptedFirebase : public VumoFirebaseBinding::IFirebaseSdk {
public:
    VumoFirebaseBinding::DependencyStatus status = VumoFirebaseBinding::DependencyStatus::Available;
    std::vector<std::string> log;
    // Answers within the call, so all that follows from the check has happened by the time
    // Initialize() returns and no frames need to run. The status is read at each call, so a test
    // can change it between two attempts.
    void CheckAndFixDependenciesAsync(std::function<void(VumoFirebaseBinding::DependencyStatus)> c) override {
        c(status);
    }
    VumoFirebaseBinding::FirebaseAppOptions CreateApp() override { return {"app", "project"}; }
    // Shares one list with the event names, so the list also shows whether collection was on while
    // events were logged.
    void SetAnalyticsCollectionEnabled(bool on) override { log.push_back(on ? "on" : "off"); }
    void LogEvent(const std::string& name, const std::vector<VumoFirebaseBinding::FirebaseParameter>&) override {
        log.push_back(name);
    }
};

using FirebaseTest = BindingsFixture;

TEST_F(FirebaseTest, QueuedEventsAreLoggedInOrderInOneCollectionPeriod) {
    using VumoFirebaseBinding::FirebaseWrapper;
    auto sdk = std::make_shared<ScriptedFirebase>();
    FirebaseWrapper::SetSdkFactory([sdk] { return sdk; });
    for (const char* name : {"one", "two", "three"}) FirebaseWrapper::SendEvent(name, {});
    EXPECT_TRUE(sdk->log.empty());
    // A failed dependency check must neither lose the queue nor stop a later attempt: "four" joins
    // the three that wait, and the second Initialize() sends them all.
    sdk->status = VumoFirebaseBinding::DependencyStatus::UnavailableMissing;
    FirebaseWrapper::Initialize();
    FirebaseWrapper::SendEvent("four", {});
    EXPECT_EQ(FirebaseWrapper::QueuedCount(), 4u);
    sdk->status = VumoFirebaseBinding::DependencyStatus::Available;
    FirebaseWrapper::Initialize();
    EXPECT_EQ(sdk->log, (std::vector<std::string>{"on", "one", "two", "three", "four", "off"}));
    EXPECT_EQ(FirebaseWrapper::QueuedCount(), 0u);
}

// Initialize() is called here without a scripted SDK and leaves the wrapper not ready, so the
// event stays in the queue instead of being dropped.
TEST_F(FirebaseTest, WithoutItsIdsTheDesktopSdkKeepsEventsQueued) {
    using VumoFirebaseBinding::FirebaseWrapper;
    FirebaseWrapper::Initialize();
    FirebaseWrapper::SendEvent("kept", {});
    EXPECT_FALSE(FirebaseWrapper::IsFirebaseReady());
    EXPECT_EQ(FirebaseWrapper::QueuedCount(), 1u);
}

} // namespace
