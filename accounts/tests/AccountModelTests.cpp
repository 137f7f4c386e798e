// The account model, web tokens, the shared sign-in token and the remote flow configuration.
#include "accounts/tests/AccountsTestSupport.h"

#include "accounts/model/AccountModel.h"
#include "accounts/model/SharedKeychainUtil.h"
#include "accounts/web/DefineFlowOperation.h"
#include "accounts/web/WebToken.h"

#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "screens/core/CoroutineRunner.h"
#include "screens/core/StoreModel.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"

#include <sys/stat.h>

#include <fstream>

using namespace VumoStore;
using Accounts::Utils::JsonWebTokenUtil;
using Accounts::Utils::WebToken;
using accounts_test::AccountsFixture;

// [SECTION] Web tokens

namespace {
// The tests check how account data is read, kept and refreshed, from the token text up to the
// remote configuration. The token tests are pure string work, with Part encoding the pieces of
// hand-made tokens. The others use AccountsFixture, which supplies simulated frames and a local
// service whose answers Script sets and whose requests can be counted. An operation is started
// first and then given frames until it stops waiting, so a scripted answer has to be in place
// before the start.
std::string Part(const std::string& json) { return JsonWebTokenUtil::Base64UrlEncode(json); }
} // namespace

// The unreadable cases each spoil one thing about a good token. For the 4n+1 case the payload has
// 48 bytes, which encode to 64 characters, and the cut keeps (64 / 4 - 1) * 4 + 1 = 61 of them.
// One character is then left over after the groups of four, and its 6 bits cannot make a byte, so
// no valid encoding has that length.
TEST(WebTokenTests, OnlyThreeReadablePartsGiveAnAccountId) {
    const std::string header = Part(R"({"alg":"HS256","typ":"JWT"})");
    const std::string payload = Part(R"({"id":"acc-7","iat":1700000000,"exp":1700003600})");
    struct Case {
        const char* name;
        std::string token;
        bool readable;
    } cases[] = {
        {"three parts", header + "." + payload + ".sig", true},
        {"empty", "", false},
        {"two parts", header + "." + payload, false},
        {"four parts", header + "." + payload + ".sig.x", false},
        {"payload 4n+1 long", header + "." + payload.substr(0, (payload.size() / 4 - 1) * 4 + 1) + ".sig", false},
        {"payload not Base64url", header + ".*@!." + "sig", false},
        {"payload not JSON", header + "." + Part("not json") + ".sig", false},
        {"payload an array", header + "." + Part("[1]") + ".sig", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JsonWebTokenUtil::GetAccountId(c.token).has_value(), c.readable);
    }
    EXPECT_EQ(JsonWebTokenUtil::GetAccountId(cases[0].token).value(), "acc-7");
}

TEST(WebTokenTests, NumericDatesReadAsUtcAndWriteBackTheSameNumbers) {
    auto token =
        WebToken::Create(Part(R"({"alg":"none"})") + "." + Part(R"({"id":"é-ünïcode","iat":1700000000})") + ".sig");
    ASSERT_TRUE(token);
    const auto& iat = token->Payload.DeviceLogin;
    // The number counts seconds since 1970 in UTC, and 1700000000 is 2023-11-14 22:13:20. A
    // reading in local time would show up in the hour on a machine set to another zone.
    EXPECT_EQ(iat.Year(), 2023);
    EXPECT_EQ(iat.Month(), 11);
    EXPECT_EQ(iat.Day(), 14);
    EXPECT_EQ(iat.Hour(), 22);
    EXPECT_EQ(iat.Minute(), 13);
    EXPECT_EQ(iat.Second(), 20);
    EXPECT_EQ(token->Payload.AccountId, "é-ünïcode");
    auto again = WebToken::Create(token->Encode());
    ASSERT_TRUE(again);
    // The date must go back out as the same whole number, not as a date string or a fraction.
    EXPECT_NE(token->Payload.ToJson(false).find("\"iat\":1700000000"), std::string::npos);
    EXPECT_EQ(again->Signature.Signature, "sig");
    // The lengths 1 to 4 cover every remainder of a division by three. They encode to 2, 3, 4 and
    // 6 characters, and all but the three-byte one would need padding in plain Base64, so the
    // decoder has to manage without it.
    for (std::string bytes : {"a", "ab", "abc", "abcd"}) {
        std::string encoded = JsonWebTokenUtil::Base64UrlEncode(bytes);
        EXPECT_EQ(encoded.find('='), std::string::npos);
        EXPECT_EQ(JsonWebTokenUtil::Base64UrlDecode(encoded).value(), bytes);
    }
}

// [SECTION] Shared sign-in token

class SharedTokenTests : public AccountsFixture {};

TEST_F(SharedTokenTests, SignOutRemovesLatestOnlyWhenItIsTheAppsOwnToken) {
    struct Case {
        const char* name;
        const char* deleted;
        bool aLeft, bLeft, latestLeft;
    } cases[] = {
        {"A signs out after B signed in", "A", false, true, true},
        {"B signs out, latest is its own", "B", true, false, false},
        {"no product line changes nothing", "", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order of the writes matters: each one also replaces the latest entry, so B's T2 is
        // the latest when the delete comes. Deleting A leaves latest alone because it holds T2,
        // while deleting B takes latest along.
        SharedKeychainUtil::WriteAccountToken("T1", "A");
        SharedKeychainUtil::WriteAccountToken("T2", "B");
        EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("A").value(), "T1");
        // An empty product line reads the latest entry.
        EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("").value(), "T2");
        SharedKeychainUtil::DeleteAccountToken(c.deleted);
        EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("A").has_value(), c.aLeft);
        EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("B").has_value(), c.bLeft);
        EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("").has_value(), c.latestLeft);
        // Clears the three entries so that nothing from this case is left for the next one or for
        // the writes after the loop.
        for (const char* entry : {"A", "B", "latest"})
            SharedKeychainUtil::DeleteFromSharedKeychain("Store", "AccountToken", entry);
    }
    SharedKeychainUtil::WriteAccountToken("T3", "");
    EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("").value(), "T3");
    SharedKeychainUtil::WriteToSharedKeychain("Store", "AccountToken", "C", "");
    EXPECT_FALSE(SharedKeychainUtil::ReadAccountToken("C")) << "an empty record reads as no token";
}

TEST_F(SharedTokenTests, TheSharedFileIsOffByDefault) {
    SharedKeychainUtil::WriteAccountToken("T1", "A");
    // 240 frames of 1/60 second are 4 seconds, longer than the 3 second save delay, so a file
    // would exist by now if saving were on.
    Frames(240, 1.0 / 60.0);
    EXPECT_FALSE(SharedKeychainUtil::IsSharedFileEnabled());
    EXPECT_FALSE(std::filesystem::exists(home() / "external" / SharedKeychainUtil::StorageFileName));
}

TEST_F(SharedTokenTests, TheSharedFileRoundTripsIsUserOnlyAndKeepsASiblingsNewerRecords) {
    const std::string folder = (home() / "external").string();
    const std::string phrase(40, 'p'), salt(40, 's');
    SharedKeychainUtil::ConfigureSharedFile(folder, phrase, salt);
    SharedKeychainUtil::WriteAccountToken("T1", "A");
    // The write is held in memory until the delayed save, so the file must not be expected yet.
    EXPECT_TRUE(SharedKeychainUtil::HasPendingChanges());
    Frames(200, 1.0 / 60.0); // the save waits 3 seconds
    const auto path = std::filesystem::path(folder) / SharedKeychainUtil::StorageFileName;
    ASSERT_TRUE(std::filesystem::exists(path));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask keeps the permission bits alone; 0600 lets the owner read and write and gives group
    // and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A sibling app adds its record to the file meanwhile.
    const std::string key = SharedKeychainUtil::DeriveKey(phrase, salt);
    std::string text;
    ASSERT_TRUE(engine::AtomicFile::Read(path, text).ok());
    auto data = SharedKeychainUtil::DecryptStore(text, key);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->count("com.vumovumo.Store.AccountToken.A"), 1u);
    (*data)["com.vumovumo.Store.AccountToken.Sibling"] = R"({"token":"S","productLine":"Sibling"})";
    ASSERT_TRUE(engine::AtomicFile::Write(path, SharedKeychainUtil::EncryptStore(*data, key)).ok());

    // Memory and file now disagree in two ways: memory has T2 for A, and the file has T1 for A
    // plus a sibling record. The save has to take A from memory and the sibling from the file.
    SharedKeychainUtil::WriteAccountToken("T2", "A");
    // Saves at once instead of running frames through the delay.
    SharedKeychainUtil::SaveSharedFile();
    ASSERT_TRUE(engine::AtomicFile::Read(path, text).ok());
    data = SharedKeychainUtil::DecryptStore(text, key);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->count("com.vumovumo.Store.AccountToken.Sibling"), 1u) << "merged before the save";
    EXPECT_NE((*data)["com.vumovumo.Store.AccountToken.A"].find("T2"), std::string::npos);
    // The merge also brings the sibling's record into what the running app reads, not just into
    // the file.
    EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("Sibling").value(), "S");
    EXPECT_FALSE(SharedKeychainUtil::DecryptStore(text, SharedKeychainUtil::DeriveKey("other", salt)))
        << "a wrong key gives no store";
    EXPECT_FALSE(SharedKeychainUtil::DecryptStore("not base64!", key));
}

TEST_F(SharedTokenTests, LegacyRecordsInThePreferencesAreCopiedAndDeleted) {
    // The key has to name the latest entry, since the read below passes an empty product line.
    const std::string key = SharedKeychainUtil::GetFormattedKeyName("Store", "AccountToken", "latest");
    engine::PlayerPrefs::SetString(key, R"({"token":"OLD","productLine":""})");
    // The read itself does the move: afterwards the preferences key is gone and secure storage
    // holds the record under the same key.
    EXPECT_EQ(SharedKeychainUtil::ReadAccountToken("").value(), "OLD");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key));
    EXPECT_TRUE(platform::SecureStorage::Read(key));
}

// [SECTION] Account model

class AccountModelTests : public AccountsFixture {
protected:
    void SetUp() override {
        AccountsFixture::SetUp();
        // The stored keys checked below all begin with this prefix.
        PlayerPrefsUtil::SetPlayerPrefsPrefix("PipkinBundle");
        model = std::make_unique<Accounts::AccountModel>(config);
    }
    // Held by pointer because the model needs the fixture's config, so it is built in SetUp and
    // not with the test object.
    std::unique_ptr<Accounts::AccountModel> model;
};

TEST_F(AccountModelTests, AProfileReadIsReusedForTenMinutes) {
    int updates = 0, completes = 0;
    model->OnAccountDataUpdated.Add([&] { ++updates; });
    auto done = [&] { ++completes; };
    // Without a token the coroutine finishes inside StartCoroutine. The counts are therefore
    // checked without running a frame, and both the update event and the callback still fire.
    CoroutineRunner::Instance()->StartCoroutine(model->FetchDataAsync(done));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Requests().size(), 0u) << "no token, no request";

    CreateAccount();
    // Forgets the requests made while creating the account, so that the counts below cover the
    // fetches alone.
    ClearRequests();
    for (int i = 0; i < 2; ++i) {
        bool finished = false;
        // The callback has to come for both fetches, including the one answered from the earlier
        // read without a request.
        model->FetchData([&] { finished = true; });
        ASSERT_TRUE(FramesUntil([&] { return finished; }));
    }
    EXPECT_EQ(CountRequests("GET /account"), 1);
    EXPECT_EQ(model->UserEmailAddress().value(), "grown.up@example.org");
    EXPECT_EQ(engine::PlayerPrefs::GetString("PipkinBundle.Store.IAccountModel.EmailAddress"), "grown.up@example.org");
    EXPECT_EQ(model->AccountId(), JsonWebTokenUtil::GetAccountId(*config->AccessToken()));

    // A single frame of 601 seconds steps just past the ten minutes, which are 600 seconds.
    Frames(1, 601.0);
    bool finished = false;
    model->FetchData([&] { finished = true; });
    ASSERT_TRUE(FramesUntil([&] { return finished; }));
    EXPECT_EQ(CountRequests("GET /account"), 2) << "stale after ten minutes";
}

TEST_F(AccountModelTests, FlagsPersistUnderThePrefixAndAnEmptyAddressDeletesItsKey) {
    model->SetShouldDisplayGetStarted(true);
    model->SetIsAccountCreationInProgress(true);
    model->SetAccountCreationSkippedCount(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PipkinBundle.Store.IAccountModel.ShouldDisplayGetStarted"), 1);
    // Written past the model, straight into the preferences, because the model's own setter takes
    // a flag and could not store a 7.
    engine::PlayerPrefs::SetInt("PipkinBundle.Store.IAccountModel.IsAccountCreationForced", 7);
    EXPECT_TRUE(model->IsAccountCreationForced()) << "any non-zero value reads as true";
    EXPECT_EQ(model->AccountCreationSkippedCount(), 2);
    // Stores an address first, so that the empty one has a key to delete.
    model->SetUserEmailAddress("a@b.co");
    model->SetUserEmailAddress("");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("PipkinBundle.Store.IAccountModel.EmailAddress"));
    EXPECT_FALSE(model->UserEmailAddress());
    // The error is there as soon as the call returns: no frame runs between the call and the
    // check.
    auto op = model->AccountCreation("", "x");
    EXPECT_EQ(op->State(), AccountOperationState::Error);
}

// [SECTION] Remote flow configuration

class DefineFlowTests : public AccountsFixture {};

TEST_F(DefineFlowTests, TheUrlCarriesTheProductLineOnlyWhenThereIsOne) {
    std::string url = Accounts::DefineFlowOperation::GetUrl("http://h", "GooglePlay");
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the address begins with the given text.
    EXPECT_EQ(url.rfind("http://h/config/flow?appVersion=", 0), 0u);
    EXPECT_NE(url.find("&platform=GooglePlay"), std::string::npos);
    // Without a base address the result is empty, not a relative path with a query.
    EXPECT_TRUE(Accounts::DefineFlowOperation::GetUrl("", "GooglePlay").empty());
}

TEST_F(DefineFlowTests, ParsedAnswerOrErrorWhoseSettingsComeFromTheOfflineCopy) {
    Script("GET /config/flow", 200, R"({"settings":{"forceAccountCreation":true},"updateVersion":{"major":3}})");
    auto op = Accounts::DefineFlowOperation::Start(base + "/config/flow?platform=GooglePlay");
    ASSERT_TRUE(FramesUntil([&] { return !op->keepWaiting(); }));
    EXPECT_EQ(op->State(), OperationState::Complete);
    EXPECT_TRUE(op->ForceAccountCreation());
    // The answer names just the major version; the missing minor and build read as 0.
    EXPECT_EQ(op->UpdateVersionFlow().ToString(), "3.0.0");

    struct Case {
        int status;
        std::string body;
        Accounts::DefineFlowOperationError error;
    } cases[] = {{404, "{}", Accounts::DefineFlowOperationError::RequestError},
                 {500, "{}", Accounts::DefineFlowOperationError::RequestError},
                 {200, "{not json", Accounts::DefineFlowOperationError::JsonError}};
    // The two bad statuses carry a body that would parse, so the status alone makes them request
    // errors. The broken body comes with a 200 and is reported as a JSON error instead.
    for (const auto& c : cases) {
        Script("GET /config/flow", c.status, c.body);
        auto failed = Accounts::DefineFlowOperation::Start(base + "/config/flow");
        ASSERT_TRUE(FramesUntil([&] { return !failed->keepWaiting(); }));
        EXPECT_EQ(failed->State(), OperationState::Error);
        EXPECT_EQ(failed->Error(), c.error);
    }

    // The configuration model answers the offline copy for a failed operation.
    ConfigModel model(base);
    model.CreateDefineFlowOperation = [&](const std::string&) {
        // The failing answer is scripted inside the factory, so it is in place whenever the model
        // starts the operation.
        Script("GET /config/flow", 503, "{}");
        return std::static_pointer_cast<IDefineFlowOperation>(
            Accounts::DefineFlowOperation::Start(base + "/config/flow"));
    };
    model.GetDefaultDefineFlowFunc = [] {
        return StoreDefineFlow::FromJson(nlohmann::json::parse(R"({"settings":{"forceAccountCreation":false}})"));
    };
    auto flow = model.DefineFlow();
    ASSERT_TRUE(FramesUntil([&] { return !flow->keepWaiting(); }));
    ASSERT_TRUE(model.SettingsFlow());
    // The fallback passed here is true, so false can come only from the offline copy and not from
    // a missing setting.
    EXPECT_EQ(model.SettingsFlow()->value("forceAccountCreation", true), false);
}

// The presets of the developer tools' stand-ins: the two settings, and the versions around the
// app's own (an update is one major version up), read back from an answer of the local service
// that carries their JSON records, and as a ready-made definition.
TEST_F(DefineFlowTests, ThePresetsReadBackFromAnAnswerCarryingTheirRecords) {
    using Accounts::SettingsFlow;
    using Accounts::UpdateVersionFlow;
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    ASSERT_TRUE(info);
    // The presets are worked out from these values: 2.5 with build 120 reads as 2.5.120, and the
    // update preset raises the major version by one to 3.5.120.
    info->SetVersion("2.5");
    info->SetBuild(120);
    EXPECT_EQ(UpdateVersionFlow::Presets::NoUpdate().Version().ToString(), "2.5.120");
    EXPECT_EQ(UpdateVersionFlow::Presets::UpdateAvailable().Version().ToString(), "3.5.120");
    EXPECT_FALSE(SettingsFlow::Presets::Default().ForceAccountCreation());
    EXPECT_TRUE(SettingsFlow::Presets::ForceAccountCreation().ForceAccountCreation());

    const struct {
        nlohmann::json settings, updateVersion;
        bool forced;
        const char* version;
    } cases[] = {
        {SettingsFlow::Json::Default(), UpdateVersionFlow::Json::NoUpdate(), false, "2.5.120"},
        {SettingsFlow::Json::ForceAccountCreation(), UpdateVersionFlow::Json::UpdateAvailable(), true, "3.5.120"},
    };
    // Each round sends the preset records through the local service, so they have to survive being
    // written as text and parsed again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Script("GET /config/flow", 200,
               nlohmann::json{{"settings", c.settings}, {"updateVersion", c.updateVersion}}.dump());
        auto op = Accounts::DefineFlowOperation::Start(base + "/config/flow");
        ASSERT_TRUE(FramesUntil([&] { return !op->keepWaiting(); }));
        ASSERT_EQ(op->State(), OperationState::Complete);
        EXPECT_EQ(op->ForceAccountCreation(), c.forced);
        EXPECT_EQ(op->UpdateVersionFlow().ToString(), c.version);
    }

    const auto ready = Accounts::MakeStoreDefineFlow(std::nullopt, UpdateVersionFlow::Presets::UpdateAvailable());
    EXPECT_EQ(ready.SettingsFlow, SettingsFlow::Json::Default()) << "the default settings without any given";
    EXPECT_EQ(UpdateVersionFlow(ready.UpdateVersionFlow).Version().ToString(), "3.5.120");
    // No test list was given, and the definition still carries a record with an empty array.
    EXPECT_EQ(ready.ABTestListConfiguration, (nlohmann::json{{"tests", nlohmann::json::array()}}));
}

TEST_F(DefineFlowTests, ALateAnswerIsIgnored) {
    // The last argument delays the answer by 1500 milliseconds of real time.
    Script("GET /config/flow", 200, R"({"settings":{"forceAccountCreation":true}})", 1500);
    auto op = Accounts::DefineFlowOperation::Start(base + "/config/flow");
    // These 31 seconds are simulated and pass far faster than the real delay, so the operation
    // gives up before the answer arrives.
    Frames(31, 1.0);
    EXPECT_EQ(op->Error(), Accounts::DefineFlowOperationError::Cancelled);
    // Waiting 2000 real milliseconds outlasts the 1500 of the delay. Frames keep running
    // meanwhile, so the late answer gets its chance to change the operation.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
    while (std::chrono::steady_clock::now() < until) Frames(1);
    EXPECT_EQ(op->State(), OperationState::Error);
    // The late answer said true, so false here shows that its settings were not taken over.
    EXPECT_FALSE(op->ForceAccountCreation());
}
