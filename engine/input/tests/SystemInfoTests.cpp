// SystemInfo: the stand-in device identifier kept in the user's data folder, and the facts read
// from the machine.
#include "engine/input/SystemInfo.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <regex>

using namespace engine;
using engine::testing::ReadFile;
using engine::testing::WriteFile;

namespace {

class SystemInfoTest : public engine::testing::EngineFixture {
protected:
    std::filesystem::path idFile() const { return Paths::persistentDataPath() / "device_id"; }
};

TEST_F(SystemInfoTest, DeviceIdentifierIsMadeOnceAndKeptAcrossRuns) {
    std::string first = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(ReadFile(idFile()), first + "\n");
    SystemInfo::ResetForTesting(); // a new run of the app
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), first);
}

TEST_F(SystemInfoTest, DamagedIdentifierFileIsReplaced) {
    std::filesystem::create_directories(idFile().parent_path());
    WriteFile(idFile(), "not an id\n");
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(ReadFile(idFile()), id + "\n");
    EXPECT_EQ(CountLogs(LogType::Warning, "[SystemInfo] The saved device identifier is damaged"), 1);
}

TEST_F(SystemInfoTest, MachineFactsArePlausibleAndCanBeOverridden) {
    EXPECT_GE(SystemInfo::processorCount(), 1);
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux", 0), 0u) << SystemInfo::operatingSystem();
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "");

    SystemInfo::SetDeviceModel("Amazon KFTT");
    SystemInfo::SetGraphicsDeviceName("Adreno (TM) 330");
    SystemInfo::SetProcessorCount(0);
    SystemInfo::SetSystemMemorySize(2048);
    SystemInfo::SetMaxTextureSize(4096);
    EXPECT_EQ(SystemInfo::deviceModel(), "Amazon KFTT");
    EXPECT_EQ(SystemInfo::graphicsDeviceName(), "Adreno (TM) 330");
    EXPECT_EQ(SystemInfo::processorCount(), 1);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 2048);
    EXPECT_EQ(SystemInfo::maxTextureSize(), 4096);
}

} // namespace
