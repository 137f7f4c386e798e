// Secure storage on the desktop: the user-only file that stands in where no keyring answers, and
// the keyring itself where a Secret Service daemon can be started on a private session bus.
#include "platform/SecureStorage.h"

#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

using engine::testing::EngineFixture;

class SecureStorageTest : public EngineFixture {};

TEST_F(SecureStorageTest, TheFileStoreIsUserOnlyAndSurvivesACorruptFile) {
    const auto path = home() / "secrets" / "secure-storage.json";
    auto store = platform::MakeFileSecureStorage(path.string());
    EXPECT_FALSE(store->Read("token"));
    ASSERT_TRUE(store->Write("token", "secret-value"));
    EXPECT_EQ(store->Read("token").value(), "secret-value");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(path.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A second store on the same file reads the same value (a restart).
    EXPECT_EQ(platform::MakeFileSecureStorage(path.string())->Read("token").value(), "secret-value");

    std::ofstream(path) << "{ torn";
    EXPECT_FALSE(store->Read("token")) << "a corrupt file reads as empty";
    ASSERT_TRUE(store->Write("other", "x"));
    EXPECT_EQ(store->Read("other").value(), "x");
    store->Delete("other");
    EXPECT_FALSE(store->Read("other"));
}

TEST_F(SecureStorageTest, WithoutASessionBusTheFileIsUsed) {
    engine::testing::ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "");
    platform::SecureStorage::SetImplementation(platform::MakePlatformSecureStorage());
    EXPECT_EQ(platform::SecureStorage::Kind(), "file");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "No keyring answered"), 1);
    ASSERT_TRUE(platform::SecureStorage::Write("name", "value"));
    EXPECT_EQ(platform::SecureStorage::Read("name").value(), "value");
    platform::SecureStorage::SetImplementation(nullptr);
}
