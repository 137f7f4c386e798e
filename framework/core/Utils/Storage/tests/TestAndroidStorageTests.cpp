// TestAndroidStorage: a first run finds none of its values and writes them; the next run of the
// app reads every one back from the saved store.
#include "framework/core/Utils/Storage/TestAndroidStorage.h"

#include "framework/core/Utils/Storage/AndroidStorage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace VumoUtils;

namespace {

class TestAndroidStorageTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::BundleWriter writer;
        writer.SetHasResourceIndex(true);
        const std::string path = "Assets/Framework/VumoUtils/Resources/VumoUtils/AndroidStorageSettings.asset";
        ASSERT_TRUE(writer.Add(path, "object",
                               R"({"$type": "VumoUtils.AndroidStorageSettings", "m_PassPhrase": "p", "m_Salt": "s"})",
                               engine::BundleEntry::kMainAsset));
        ASSERT_TRUE(writer.AddResource("VumoUtils/AndroidStorageSettings", path, "object"));
        const auto file = home() / "Resources.bundle";
        ASSERT_TRUE(writer.WriteTo(file));
        engine::Resources::SetBuiltinFile(file);
    }
    // One start of the component, its writes saved as the app saves them.
    void Run() {
        logs.clear();
        engine::GameObject::Create("Check")->AddComponent<TestAndroidStorage>();
        Frames(1);
        ASSERT_TRUE(AndroidStorage::StorageHandler().SaveIfRequested());
    }
};

TEST_F(TestAndroidStorageTest, TheNextRunReadsBackWhatThisRunWrote) {
    ASSERT_TRUE(AndroidStorage::IsSupported());
    Run();
    EXPECT_EQ(CountLogs(engine::LogType::Log,
                        "[TestAndroidStorage] Asked for storage permissions? read [False] write [False]"),
              1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, " did not read back."), 5) << "only the deleted key is absent";
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[TestAndroidStorage] deletedKey (absent) read back."), 1);

    // A new run of the app: nothing kept in memory.
    engine::PlayerPrefs::ResetForTesting();
    AndroidStorage::ResetForTesting();
    Run();
    EXPECT_EQ(CountLogs(engine::LogType::Log, " read back."), 6);
    EXPECT_EQ(CountLogs(engine::LogType::Log, " did not read back."), 0);
}

} // namespace
