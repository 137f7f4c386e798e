// AndroidStorageHandler: the mirrored table across a restart, adoption of keys from the
// preferences, typed reads, and the ways the backup is kept safe: a file that is not ours is
// kept aside, a failed save is retried, pending changes are written on pause, numbers are
// invariant and the time stamp is universal.
#include "framework/core/Utils/Storage/AndroidStorageHandler.h"

#include "framework/core/Utils/Dates/DateTimeUtil.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"

#include "platform/PermissionStatus.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>

using namespace VumoUtils;
namespace fs = std::filesystem;

namespace {

// Stands in for the platform's permission service. Only the read permission can be refused,
// through readGranted; a check of another permission is granted. The names checked are kept in
// order, so a test can prove which checks were made and which were not.
class ScriptedStoragePermissions : public platform::vumoutils::IPermissionStatus {
public:
    bool readGranted = true;
    std::vector<std::string> asked;
    bool _IsPermissionGranted(platform::Activity*, const std::string& permission) override {
        asked.push_back(permission);
        return permission == AndroidStorageHandler::ReadExternalStoragePermission ? readGranted : true;
    }
    bool _HasAskedForPermission(platform::Activity*, const std::string&) override { return false; }
    // Does nothing and never calls the listener, so code under test that waited for an answer here
    // would wait forever.
    void _AskForPermission(platform::Activity*, const std::string&,
                           std::shared_ptr<platform::vumoutils::IPermissionListener>) override {}
};

// Gives each test one key and one file path. Two stores built one after the other on them stand
// for two runs of the app, since the second can learn the first one's values only from the file or
// the preferences.
class StorageTest : public engine::testing::EngineFixture {
protected:
    static constexpr const char* kFile = "Mopsle/test/data/backup.dat";
    void SetUp() override {
        EngineFixture::SetUp();
        permissions = std::make_shared<ScriptedStoragePermissions>();
        // Has to be in place before a store is built, because the store checks the permissions
        // early. The fixture keeps its own pointer, so a test can still change readGranted or look
        // at the list of checks.
        platform::vumoutils::PermissionStatus::SetImplementation(permissions);
        key = AESHasher::GetHashKey("qN8SDTkv!VbUm~7^Tjl[;22?GU~m5wFb*jl~bc{d",
                                    ">27uUBWhUHg^}Q1RN1jpI;GAb6}%eUz<fP6[rk~G");
    }
    std::unique_ptr<AndroidStorageHandler> NewStore() { return std::make_unique<AndroidStorageHandler>(key, kFile); }
    fs::path FilePath() const { return engine::Paths::externalStoragePath() / kFile; }
    // The decrypted envelope of the backup file.
    nlohmann::json ReadEnvelope() const {
        // The file is a three-byte UTF-8 byte order mark followed by the encrypted text, hence the
        // substr(3) before decrypting. Zero bytes at the end of the plain text are dropped before
        // parsing; JSON text never ends in one, so no content is lost.
        std::string text = engine::testing::ReadFile(FilePath());
        EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF"));
        auto plain = AESHasher::Decrypt(key, text.substr(3));
        EXPECT_TRUE(plain);
        // EXPECT_TRUE records the failure but does not leave the function, so this return keeps
        // the empty optional from being dereferenced below.
        if (!plain) return {};
        while (!plain->empty() && plain->back() == '\0') plain->pop_back();
        return nlohmann::json::parse(*plain);
    }
    // A new installation of the app: the preferences are gone, the external file stays.
    void NewInstallation() {
        // Deleting alone is not enough for the scenario: the Save makes the emptied preferences
        // the stored state too, so a value found afterwards must have come from the external file.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
    }
    std::shared_ptr<ScriptedStoragePermissions> permissions;
    AESHasher::Key key{};
};

// Writes one value of each kind, lets the timed save happen, then reads them through a second
// store with the preferences wiped. The defaults passed to the reads differ from the written
// values, so a read that merely fell back would fail the test.
TEST_F(StorageTest, ValuesComeBackFromTheBackupAfterANewInstallation) {
    auto store = NewStore();
    ASSERT_TRUE(store->IsSupported());
    store->SetStringInStore("stringKey", "foo");
    store->WriteDoubleToStore("doubleKey", 48957.587);
    store->WriteIntToStore("intKey", 54893);
    store->WriteBoolToStore("boolKey", true);
    store->WriteDateTimeToStore("dateTimeKey", DateTime(2020, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(fs::exists(FilePath())) << "the backup waits for the save interval";
    Frames(200);
    ASSERT_TRUE(fs::exists(FilePath()));
    // The first store goes before the second is built, so the two never work on the file at the
    // same time.
    store.reset();

    NewInstallation();
    auto fresh = NewStore();
    EXPECT_EQ(fresh->ReadStringFromStore("stringKey").value_or(""), "foo");
    EXPECT_DOUBLE_EQ(fresh->ReadDoubleFromStore("doubleKey", 0), 48957.587);
    EXPECT_EQ(fresh->ReadIntFromStore("intKey", 0), 54893);
    EXPECT_TRUE(fresh->ReadBoolFromStore("boolKey", false));
    // The date was written with a seventh argument of 1 and is expected back without it: the
    // stored form keeps whole seconds only.
    EXPECT_EQ(fresh->ReadDateTimeFromStore("dateTimeKey", DateTime()), DateTime(2020, 1, 1, 1, 1, 1));
    EXPECT_FALSE(fresh->ReadStringFromStore("deletedKey"));
}

TEST_F(StorageTest, TheFileHoldsTheEnvelopeWithAUniversalTimeStampAndInvariantNumbers) {
    // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC. With the clock at
    // 23:30 on 5 March, a stamp made from local time would show another day as well as another
    // hour.
    engine::testing::ScopedEnv tz("TZ", "JST-9");
    tzset();
    engine::Clock::SetUtcNow(std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(23) +
                             std::chrono::minutes(30));
    auto store = NewStore();
    store->WriteDoubleToStore("d", 0.1 + 0.2);
    store->WriteDoubleToStore("big", 48957.587);
    store->WriteBoolToStore("b", false);
    ASSERT_TRUE(store->SaveIfRequested());
    const nlohmann::json envelope = ReadEnvelope();
    EXPECT_EQ(envelope["createdAt"], "2024-03-05 23:30:00Z") << "universal time, not the local 08:30 of the next day";
    // Comparing the dumped text and not the number tells 1.0 from 1: an integer would be equal in
    // value but would dump as "1".
    EXPECT_EQ(envelope["version"].dump(), "1.0");
    // The data member is a string that itself holds JSON, so readers parse twice. The exact
    // comparison also fixes the order of the keys, which is the order of writing, the "False"
    // spelling, and the rounding: 0.1 + 0.2 is 0.30000000000000004 as a double and is stored as
    // 0.3.
    EXPECT_EQ(envelope["data"], R"({"d":"0.3","big":"48957.587","b":"False"})");
    tzset();
}

TEST_F(StorageTest, KeysOnlyInThePreferencesAreAdoptedAndTheBackupWinsOverThem) {
    engine::PlayerPrefs::SetString("old", "from prefs");
    auto store = NewStore();
    EXPECT_EQ(store->ReadStringFromStore("old").value_or(""), "from prefs");
    // Nothing was set through the store, only read, yet the key must reach the file: taking a key
    // over from the preferences counts as a change to be saved.
    Frames(190);
    EXPECT_EQ(nlohmann::json::parse(ReadEnvelope()["data"].get<std::string>())["old"], "from prefs");
    store.reset();

    // Now both places hold the key with different values, which shows the precedence: the
    // preferences are consulted for keys that the backup lacks.
    engine::PlayerPrefs::SetString("old", "changed behind the store's back");
    auto fresh = NewStore();
    EXPECT_EQ(fresh->ReadStringFromStore("old").value_or(""), "from prefs");
}

TEST_F(StorageTest, TypedReadsFallBackAsTheirKindDoes) {
    auto store = NewStore();
    store->SetStringInStore("text", "no number, no date");
    struct Case {
        const char* key;
        int intValue;
        double doubleValue;
        bool boolValue;
        DateTime date;
    };
    const Case cases[] = {
        {"text", 7, 2.5, true, DateTime()},              // present but unreadable: defaults, zero date
        {"missing", 7, 2.5, true, DateTime(2001, 2, 3)}, // absent: the defaults
    };
    // The integer, double and bool reads give the caller's default in both cases. The date read
    // alone tells them apart: unreadable text gives DateTime(), a missing key gives the default.
    for (const Case& c : cases) {
        EXPECT_EQ(store->ReadIntFromStore(c.key, 7), c.intValue) << c.key;
        EXPECT_EQ(store->ReadDoubleFromStore(c.key, 2.5), c.doubleValue) << c.key;
        EXPECT_EQ(store->ReadBoolFromStore(c.key, true), c.boolValue) << c.key;
        EXPECT_EQ(store->ReadDateTimeFromStore(c.key, DateTime(2001, 2, 3)), c.date) << c.key;
    }
    // Blanks around the value, the letter case of a bool and a leading plus sign are accepted. The
    // defaults here are false and 0, so the expected results can only come from parsing.
    store->SetStringInStore("flag", " tRuE ");
    EXPECT_TRUE(store->ReadBoolFromStore("flag", false));
    store->SetStringInStore("n", " +42 ");
    EXPECT_EQ(store->ReadIntFromStore("n", 0), 42);
}

TEST_F(StorageTest, DeleteAnswersWhetherTheKeyWasAnywhere) {
    engine::PlayerPrefs::SetString("prefsOnly", "x");
    auto store = NewStore();
    // The key was never set or read through this store, so the answer must take the preferences
    // into account, and the deletion must reach them as well.
    EXPECT_TRUE(store->DeleteStringFromStore("prefsOnly"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("prefsOnly"));
    EXPECT_FALSE(store->DeleteStringFromStore("nowhere"));
    store->WriteIntToStore("deletedKey", 150);
    EXPECT_TRUE(store->DeleteStringFromStore("deletedKey"));
    EXPECT_FALSE(store->StoreContainsKey("deletedKey"));
}

TEST_F(StorageTest, WithoutTheReadPermissionNoFileIsUsedAndWriteIsNotAsked) {
    permissions->readGranted = false;
    auto store = NewStore();
    EXPECT_FALSE(store->IsSupported());
    // The whole list is compared, not just its first entry: once reading is refused, the write
    // permission must not even be checked.
    EXPECT_EQ(permissions->asked, (std::vector<std::string>{AndroidStorageHandler::ReadExternalStoragePermission}));
    store->SetStringInStore("k", "v");
    Frames(200);
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_EQ(engine::PlayerPrefs::GetString("k"), "v");
}

// Three kinds of foreign content take the same path: no byte order mark at all, a right envelope
// under a wrong key, and the right key around JSON that breaks off. In each the bytes must survive
// under another name while a new backup starts empty.
TEST_F(StorageTest, AFileThatIsNotOursIsKeptAsideAndNeverOverwritten) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const AESHasher::Key otherKey = AESHasher::GetHashKey("another app", "another salt");
    const Case cases[] = {
        {"plain text", "hello, this is somebody's notes"},
        {"another key", "\xEF\xBB\xBF" + AESHasher::Encrypt(otherKey, R"({"createdAt":"","version":1.0,"data":"{}"})")},
        {"truncated", "\xEF\xBB\xBF" + AESHasher::Encrypt(key, R"({"createdAt":"","version":1.0,"data":"{\"a\":)")},
    };
    for (const Case& c : cases) {
        // Clears the files set aside by the previous case, which would spoil the count of one
        // below. NewInstallation is needed likewise, or the "new" that the previous case left in
        // the preferences would be found under "a".
        fs::remove_all(FilePath().parent_path());
        // Must come before NewStore, since the point is what a store does with a file it finds.
        engine::testing::WriteFile(FilePath(), c.bytes);
        NewInstallation();
        logs.clear();
        auto store = NewStore();
        EXPECT_FALSE(store->ReadStringFromStore("a")) << c.name;
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "Kept it as"), 1) << c.name;
        store->SetStringInStore("a", "new");
        ASSERT_TRUE(store->SaveIfRequested()) << c.name;
        int aside = 0;
        for (auto& e : fs::directory_iterator(FilePath().parent_path())) {
            if (e.path().filename().string().starts_with("backup.dat.unreadable-")) {
                ++aside;
                EXPECT_EQ(engine::testing::ReadFile(e.path()), c.bytes) << c.name;
            }
        }
        EXPECT_EQ(aside, 1) << c.name;
        EXPECT_EQ(nlohmann::json::parse(ReadEnvelope()["data"].get<std::string>())["a"], "new") << c.name;
    }
}

TEST_F(StorageTest, AFailedSaveIsLoggedOnceAndRetriedUntilItSucceeds) {
    // A plain file where the backup's folder must go makes every write fail.
    fs::create_directories(engine::Paths::externalStoragePath());
    const fs::path blocker = engine::Paths::externalStoragePath() / "Mopsle";
    engine::testing::WriteFile(blocker, "in the way");
    auto store = NewStore();
    store->SetStringInStore("k", "v");
    // Other tests get their save within 200 frames, so 400 leave room for repeated attempts; the
    // error must still be logged once and not at every attempt.
    Frames(400);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Could not save the backup file"), 1);
    fs::remove(blocker);
    // No value is set after the blocker is gone, so a file can appear only if the failed change
    // was still pending.
    Frames(200);
    ASSERT_TRUE(fs::exists(FilePath()));
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Saved the backup file again"), 1);
}

TEST_F(StorageTest, PendingChangesAreWrittenWhenTheAppPausesOrQuits) {
    auto store = NewStore();
    store->SetStringInStore("k", "v");
    // One frame is far too short for the timed save, so the file checked below can only come from
    // the pause.
    Frames(1);
    engine::Engine::Pause(true);
    EXPECT_TRUE(fs::exists(FilePath())) << "written at the pause, before the interval";
    engine::Engine::Pause(false);
    // The file already exists from the pause, so this time the content is checked: "w" shows that
    // quitting wrote the later change.
    store->SetStringInStore("k", "w");
    engine::Engine::Quit();
    EXPECT_EQ(nlohmann::json::parse(ReadEnvelope()["data"].get<std::string>())["k"], "w");
}

TEST_F(StorageTest, DeletingTheFileWhileRunningWritesItAgain) {
    auto store = NewStore();
    store->SetStringInStore("k", "v");
    ASSERT_TRUE(store->SaveIfRequested());
    // Removes the folder along with the file, so the next save has to create the whole path again
    // and not just reopen a file.
    fs::remove_all(engine::Paths::externalStoragePath() / "Mopsle");
    store->SetStringInStore("k2", "v2");
    Frames(200);
    EXPECT_TRUE(fs::exists(FilePath()));
}

} // namespace
