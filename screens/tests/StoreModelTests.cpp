// The store model's stored flags across launches (malformed values read as absent), the launch
// count behind the first app run, reachability checks, the last update version shown, and the
// data fetch with a completed and a failed flow definition (which falls back to the offline one
// and counts as expired).
#include "screens/core/AccountSettings.h"
#include "screens/core/StoreModel.h"
#include "screens/defaults/AccountModel.h"

#include "ScreensTestSupport.h"

#include "engine/core/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

using namespace VumoStore;

namespace {

// Drives the store model through preferences, frames and requests whose outcome the test sets by
// hand. The scripted operation reports whatever state and flow the test last put into it, so a
// fetch can be held open, completed or failed at a chosen point. The fixture plays a new launch by
// resetting the process state, which loses preferences that were not saved. The later tests build
// offline definitions directly and then feed them to a configuration model as its fallback.
class ScriptedDefineFlow : public IDefineFlowOperation {
public:
    OperationState state = OperationState::Running;
    StoreDefineFlow flow;
    bool cancelled = false;
    OperationState State() const override { return state; }
    VumoUtils::DateTime ExpiresAt() const override { return {}; }
    const StoreDefineFlow& DefineFlow() const override { return flow; }
    void Cancel() override { cancelled = true; }
};

class StoreModelTest : public screens_test::ScreensFixture {
protected:
    // What a new process sees: the preferences as last saved.
    static void Relaunch() { engine::ProcessState::ResetAll(); }
    // The model's own flags are stored under a prefixed name, so a test that plants one directly
    // in the preferences has to build the name here. The engine's session count is used without
    // the prefix.
    static std::string Key(const char* key) { return PlayerPrefsUtil::AppendPlayerPrefsPrefix(key); }
};

TEST_F(StoreModelTest, TheFirstRunIsTheWholeFirstProcessAndMalformedFlagsReadAsAbsent) {
    {
        StoreModel first;
        EXPECT_TRUE(first.IsFirstStoreRun());
        StoreModel laterInTheSameProcess;
        EXPECT_FALSE(laterInTheSameProcess.IsFirstStoreRun()) << "one model per process counts the run";
    }
    // The reset keeps only saved preferences, so this save makes the check below independent of
    // whether the model saves the flag by itself.
    engine::PlayerPrefs::Save();
    Relaunch();
    EXPECT_FALSE(StoreModel().IsFirstStoreRun());

    struct Case {
        std::function<void()> store;
        bool firstRun;
    };
    // Type matters as well as value: a string, the integer 7 and even the float 1.0 read as
    // absent, and an absent flag means a first run. Only the last row, the integer 0, is read as a
    // stored "no".
    for (const auto& c :
         std::vector<Case>{{[] { engine::PlayerPrefs::SetString(Key(StoreModel::IsFirstRunKey), "yes"); }, true},
                           {[] { engine::PlayerPrefs::SetInt(Key(StoreModel::IsFirstRunKey), 7); }, true},
                           {[] { engine::PlayerPrefs::SetFloat(Key(StoreModel::IsFirstRunKey), 1.0f); }, true},
                           {[] { engine::PlayerPrefs::SetInt(Key(StoreModel::IsFirstRunKey), 0); }, false}}) {
        // Each row overwrites the same key, so it does not matter what the model of the previous
        // row left there.
        c.store();
        EXPECT_EQ(StoreModel().IsFirstStoreRun(), c.firstRun);
    }
}

TEST_F(StoreModelTest, TheFirstAppRunLastsUntilTwoLaunchesWereCounted) {
    struct Case {
        const char* stored;
        bool firstAppRun;
    };
    // The count is stored as text. "1" is still the first run and "2" no longer is, while "x2" and
    // the empty string cannot be read as a number and count like a missing key.
    for (const auto& c :
         std::vector<Case>{{nullptr, true}, {"1", true}, {"2", false}, {"9", false}, {"x2", true}, {"", true}}) {
        if (c.stored) engine::PlayerPrefs::SetString(engine::Application::SessionCountKey, c.stored);
        else engine::PlayerPrefs::DeleteKey(engine::Application::SessionCountKey);
        EXPECT_EQ(StoreModel().IsFirstAppRun(), c.firstAppRun) << (c.stored ? c.stored : "absent");
    }
    // The last row left an empty string behind. Deleting it lets the two counted sessions start
    // from nothing and end at exactly 2.
    engine::PlayerPrefs::DeleteKey(engine::Application::SessionCountKey);
    engine::Application::CountSession();
    engine::Application::CountSession();
    EXPECT_EQ(engine::Application::sessionCount(), 2);
}

TEST_F(StoreModelTest, ConsentIsSavedAtOnceAndTheParentsAreaFlagWithTheNextSave) {
    {
        StoreModel model;
        EXPECT_FALSE(model.IsDataCollectionAllowed());
        // Both flags are set on the same model, and no explicit save follows. After the relaunch
        // only the one whose setter saves at once is still there.
        model.SetIsDataCollectionAllowed(true);
        model.SetDidDisplayParentsArea(true);
        EXPECT_TRUE(model.DidDisplayParentsArea());
    }
    Relaunch(); // the process ends before any other save
    StoreModel model;
    EXPECT_TRUE(model.IsDataCollectionAllowed());
    EXPECT_FALSE(model.DidDisplayParentsArea());
    // The text "1" does not stand in for the stored flag. The same model answered true just
    // before, so this also shows that it reads the preference at each call and keeps no copy.
    engine::PlayerPrefs::SetString(Key(StoreModel::IsDataCollectionAllowedKey), "1");
    EXPECT_FALSE(model.IsDataCollectionAllowed()) << "a malformed value reads as absent";
}

TEST_F(StoreModelTest, AReachabilityCheckIsSharedWhileItRuns) {
    StoreModel model;
    auto first = model.CheckInternetReachability();
    // While the check runs, the same operation object is handed out, so several callers wait for
    // one result.
    EXPECT_EQ(model.CheckInternetReachability(), first);
    Frames(1);
    EXPECT_EQ(first->State(), OperationState::Complete);
    EXPECT_TRUE(first->IsReachable());
    // A finished operation is not handed out again. The test still holds the first one, so the new
    // object cannot have the same address and the comparison is reliable.
    EXPECT_NE(model.CheckInternetReachability(), first);
}

TEST_F(StoreModelTest, TheLastUpdateVersionShownIsRemovedByAnEmptyValue) {
    StoreModel model;
    auto config = model.Config();
    EXPECT_FALSE(config->LastUpdateVersionDisplayed());
    config->SetLastUpdateVersionDisplayed("3.4");
    EXPECT_EQ(config->LastUpdateVersionDisplayed(), "3.4");
    config->SetLastUpdateVersionDisplayed("");
    // The empty string clears the value: the answer is "nothing stored", not a stored empty
    // version.
    EXPECT_FALSE(config->LastUpdateVersionDisplayed());
}

TEST_F(StoreModelTest, AFetchWaitsForTheFlowDefinitionThenFetchesTheAccount) {
    StoreModel model;
    model.Init();
    auto config = model.Config().As<ConfigModel>();
    std::vector<std::shared_ptr<ScriptedDefineFlow>> requests;
    // This hook makes the request that the configuration waits for. Keeping each one in the list
    // lets the test count the requests and change their state while the model is using them.
    config->CreateDefineFlowOperation = [&](const std::string&) {
        requests.push_back(std::make_shared<ScriptedDefineFlow>());
        return requests.back();
    };
    std::vector<nlohmann::json> applied;
    // This slot belongs to the class and not to one model, so it is set without an instance. It
    // collects every A/B test configuration that gets applied.
    StoreModel::ApplyABTestListConfigurationFunc() = [&](const nlohmann::json& j) { applied.push_back(j); };
    std::vector<std::string> results;
    model.OnDidFetchDataAction() = [&](bool ok) {
        results.push_back(std::string("did fetch ") + (ok ? "ok" : "failed"));
    };

    model.FetchData([&](bool ok) { results.push_back(ok ? "ok" : "failed"); });
    model.FetchData(); // overlapping: waits for the same request
    ASSERT_EQ(requests.size(), 1u);
    Frames(3);
    EXPECT_TRUE(results.empty()) << "the request still runs";
    // The answer and the state change between two frames, so both waiting fetches find a complete
    // request with its flow already filled in.
    requests[0]->flow.ABTestListConfiguration = {{"tests", nlohmann::json::array({{{"name", "T"}}})}};
    requests[0]->state = OperationState::Complete;
    Frames(4);
    // The single "ok" comes from the callback given to the first fetch; the second fetch passed
    // none. The shared action runs once for each fetch, which gives the two "did fetch ok"
    // entries.
    EXPECT_EQ(results, (std::vector<std::string>{"ok", "did fetch ok", "did fetch ok"}));
    EXPECT_EQ(applied.size(), 2u);
    // The fetches share the request for the flow definition but not the work after it: each one
    // applies the configuration and fetches the account, so both counts are 2.
    EXPECT_EQ(model.Account().As<AccountModel>()->FetchCount(), 2);
    EXPECT_FALSE(model.HasExpiredData());
    ASSERT_TRUE(config->ABTestListConfiguration());
    EXPECT_EQ(config->ABTestListConfiguration()->at("tests").size(), 1u) << "a completed definition answers itself";
    // No warning means that no offline definition was used so far. The warning count after the
    // failure below relies on this.
    EXPECT_EQ(Lines(engine::LogType::Warning).size(), 0u);

    // The completed request is turned into a failed one. The model and its configuration look at
    // the request's present state and not at a remembered result, so the data counts as expired at
    // once and the offline definition takes over.
    requests[0]->state = OperationState::Error;
    EXPECT_TRUE(model.HasExpiredData());
    ASSERT_TRUE(config->UpdateVersionFlow());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[UpdateVersionFlow] Using local UpdateVersionFlow."), 1);
    // The remote answer listed one test and the offline one lists none, so the empty array shows
    // which definition is answering.
    EXPECT_EQ(*config->ABTestListConfiguration(), (nlohmann::json{{"tests", nlohmann::json::array()}}))
        << "the offline definition of the screen configuration";
    // Clearing cancels the failed request. The next fetch then has to create another, and the list
    // grows from 1 to 2.
    model.ClearExpiredData();
    EXPECT_TRUE(requests[0]->cancelled);
    model.FetchData();
    EXPECT_EQ(requests.size(), 2u) << "a fetch after a failed definition asks again";
}

// An offline copy that cannot be read logs its error once and gives no flow settings, so the
// defaults serve; a readable one (as an object or as the answer's text) gives its settings.
TEST_F(StoreModelTest, AnUnreadableOfflineDefinitionLogsItsErrorAndTheDefaultsServe) {
    using VumoPlatform::Platform;
    const char* kError = "[StoreOfflineWebConfigsPrefs] Could not parse offline define flow!";
    // Builds preferences with a single GooglePlay entry. The flow may be any JSON value, so that a
    // row can plant one of the wrong type.
    auto prefsWith = [](const nlohmann::json& flow) {
        StoreOfflineWebConfigsPrefs prefs;
        prefs.Deserialize({{"m_Configs", {{{"m_Platform", "GooglePlay"}, {"m_DefineFlow", flow}}}}});
        return prefs;
    };
    // The first three values are not an object or the text of one. The last three are objects, but
    // each has a member of a type that cannot be used: text for settings, a number for the version
    // update, and an array for the A/B tests.
    const nlohmann::json unreadable[] = {"{not json",
                                         7,
                                         nlohmann::json::array({1}),
                                         {{"settings", "yes"}},
                                         {{"updateVersion", 3}},
                                         {{"abTests", nlohmann::json::array()}}};
    for (const auto& bad : unreadable) {
        SCOPED_TRACE(bad.dump());
        // Cleared for each row, so that the count of one error below belongs to this value alone.
        logs.clear();
        auto prefs = prefsWith(bad);
        const StoreDefineFlow flow = prefs.GetOfflineDefineFlow(Platform::GooglePlay);
        EXPECT_TRUE(flow.SettingsFlow.is_null());
        EXPECT_TRUE(flow.UpdateVersionFlow.is_null());
        EXPECT_TRUE(flow.ABTestListConfiguration.is_null());
        EXPECT_EQ(CountLogs(engine::LogType::Error, kError), 1);

        // The configuration model with a failed remote definition falls back to it: no settings.
        ConfigModel config("");
        // The lambda holds its own copy of the preferences. It reads the offline copy again, after
        // the error count above was taken, so a further error line would not disturb that check.
        config.GetDefaultDefineFlowFunc = [prefs] { return prefs.GetOfflineDefineFlow(Platform::GooglePlay); };
        // Two kinds of "nothing" are told apart here: the model does give an answer, and that
        // answer is a JSON null.
        ASSERT_TRUE(config.SettingsFlow());
        EXPECT_TRUE(config.SettingsFlow()->is_null()) << "not forced, no update, no A/B tests";
    }

    logs.clear();
    // A null version update is accepted, whereas the number 3 in the list above makes the
    // definition unreadable.
    const nlohmann::json readable = {{"settings", {{"forceAccountCreation", true}}}, {"updateVersion", nullptr}};
    // The second value is a JSON string that holds the dumped object as text, so it has to be
    // parsed once more before its settings can be read.
    for (const auto& good : {readable, nlohmann::json(readable.dump())}) {
        const StoreDefineFlow flow = prefsWith(good).GetOfflineDefineFlow(Platform::GooglePlay);
        EXPECT_EQ(flow.SettingsFlow, readable["settings"]) << good.dump();
    }
    EXPECT_TRUE(prefsWith(readable).GetOfflineDefineFlow(Platform::iOS).SettingsFlow.is_null())
        << "a platform without a copy";
    // Also covers the iOS lookup just above: a platform without an entry gives an empty flow and
    // logs no error.
    EXPECT_EQ(CountLogs(engine::LogType::Error, kError), 0);
}

} // namespace
