// AndroidStorage: the shared store's file name and its key from the built-in settings; without
// the settings it runs on the preferences alone and says why.
#include "framework/core/Utils/Storage/AndroidStorage.h"

#include "framework/core/Utils/Crypto/MD5Hash.h"
#include "framework/core/Utils/Storage/AndroidStorageSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace VumoUtils;

namespace {

class AndroidStorageTest : public engine::testing::EngineFixture {
protected:
    // Packs the given JSON as the settings asset into a resource bundle and makes that the
    // built-in one. Both tests call it before touching AndroidStorage, so the settings are there
    // when first looked up. A failed ASSERT in here leaves only this helper; the calling test
    // carries on.
    void BuiltInSettings(const std::string& json) {
        engine::BundleWriter writer;
        writer.SetHasResourceIndex(true);
        const std::string path = "Assets/Framework/VumoUtils/Resources/VumoUtils/AndroidStorageSettings.asset";
        ASSERT_TRUE(writer.Add(path, "object", json, engine::BundleEntry::kMainAsset));
        // The resource name is the asset's path below the inner Resources folder, without the
        // extension; this is the name under which the settings are looked up.
        ASSERT_TRUE(writer.AddResource("VumoUtils/AndroidStorageSettings", path, "object"));
        const auto file = home() / "Resources.bundle";
        ASSERT_TRUE(writer.WriteTo(file));
        engine::Resources::SetBuiltinFile(file);
    }
};

TEST_F(AndroidStorageTest, TheSharedStoreLivesUnderTheHashOfTheAppIdentifier) {
    BuiltInSettings(R"({"$type": "VumoUtils.AndroidStorageSettings", "m_PassPhrase": "p", "m_Salt": "s"})");
    EXPECT_EQ(AndroidStorage::StorageFileName(),
              "Mopsle/" + MD5Hash::Hash(engine::Application::identifier()) + "/data/backup.dat");
    // ASSERT and not EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(AndroidStorage::EncryptionKey());
    EXPECT_EQ(*AndroidStorage::EncryptionKey(), AESHasher::GetHashKey("p", "s"));
    EXPECT_TRUE(AndroidStorage::IsSupported());
    AndroidStorage::SetStringInStore("k", "v");
    // Saves at once instead of running frames until the timed save, so the file can be checked
    // straight away.
    EXPECT_TRUE(AndroidStorage::StorageHandler().SaveIfRequested());
    EXPECT_TRUE(std::filesystem::exists(engine::Paths::externalStoragePath() / AndroidStorage::StorageFileName()));
}

TEST_F(AndroidStorageTest, WithoutSettingsTheStoreRunsOnThePreferencesAlone) {
    // The asset exists, but its pass phrase is empty and the salt is left out. That counts as
    // having no settings: the error is logged once, the backup is off, and values still read back
    // through the same calls.
    BuiltInSettings(R"({"$type": "VumoUtils.AndroidStorageSettings", "m_PassPhrase": ""})");
    EXPECT_FALSE(AndroidStorage::IsSupported());
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Could not load the storage settings"), 1);
    AndroidStorage::SetStringInStore("k", "v");
    EXPECT_EQ(AndroidStorage::ReadStringFromStore("k").value_or(""), "v");
}

} // namespace
