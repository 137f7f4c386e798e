// The lab's device filters: the filter passes on every device, and the device tests answer by the
// device's facts: the graphics chip lists (one cached answer per class for the run), the small
// screen, the tablet models, and the lab's own memory and placeholder tests.
#include "games/elements_lab/kit/DeviceLockFilter.h"

#include "engine/core/ScriptableObject.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using DeviceFilters = engine::testing::EngineFixture;

TEST_F(DeviceFilters, TheGraphicsChipListsAnswerByName) {
    const struct {
        const char* gpu;
        bool fast, notSlow;
    } cases[] = {
        {"Adreno (TM) 330", true, true},     {"Adreno (TM) 220", false, false}, {"PowerVR SGX 540", false, false},
        {"PowerVR SGX 544MP", true, true},   {"Mali-T628", false, true},        {"Mali-400 MP", false, true},
        {"Mali-300", false, false},          {"NVIDIA Tegra 3", true, true},    {"NVIDIA Tegra 2", false, false},
        {"PowerVR Rogue G6430", true, true}, {"adreno 330", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gpu);
        GamesKit::Zuduze::ResetGpuVerdicts();
        DeviceLockAndroidFastGPU fast;
        fast.graphicsDeviceName = c.gpu;
        EXPECT_EQ(fast.Evaluate(), c.fast);
        DeviceLockAndroidSlowGPU slow;
        slow.graphicsDeviceName = c.gpu;
        EXPECT_EQ(slow.Evaluate(), c.notSlow);
    }
}

TEST_F(DeviceFilters, ASecondTestOfAClassKeepsTheFirstAnswer) {
    GamesKit::Zuduze::ResetGpuVerdicts();
    engine::SystemInfo::SetGraphicsDeviceName("Adreno (TM) 330");
    DeviceLockAndroidFastGPU first;
    EXPECT_TRUE(first.Evaluate());
    EXPECT_EQ(first.graphicsDeviceName, "Adreno (TM) 330") << "the device's name, kept";
    engine::SystemInfo::SetGraphicsDeviceName("PowerVR SGX 540");
    DeviceLockAndroidFastGPU second;
    EXPECT_TRUE(second.Evaluate()) << "one answer for the run";
}

TEST_F(DeviceFilters, TheFilterPassesEverywhereAndTheDeviceTestsAnswerByTheDevice) {
    // A slow old phone with a tiny screen, on which every required test would fail.
    engine::SystemInfo::SetProcessorCount(1);
    engine::SystemInfo::SetMaxTextureSize(512);
    engine::SystemInfo::SetGraphicsDeviceName("PowerVR SGX 540");
    GamesKit::Zuduze::ResetGpuVerdicts();
    auto filter = engine::ScriptableObject::CreateInstance<DeviceLockFilter>();
    auto cores = std::make_shared<DeviceLockAndroidCores>();
    cores->minimumCoresRequired = 2;
    filter->LockObjects = {cores, std::make_shared<DeviceLockAndroidTexture>(),
                           std::make_shared<DeviceLockAndroidFastGPU>(),
                           std::make_shared<DeviceLockAndroidZaruredir>()};
    EXPECT_TRUE(filter->Passed());
    EXPECT_TRUE(filter->Evaluate());
    EXPECT_TRUE(filter->passed);
    for (const auto& test : filter->LockObjects) EXPECT_FALSE(test->Evaluate());

    DeviceLockAndroidMemory memory;
    memory.minimumRamRequired = 1 << 20;
    EXPECT_TRUE(memory.Evaluate()) << "the lab's memory test does not read its field";

    // (height in pixels, dots per inch, small): under 2.55 inches tall is small.
    const struct {
        int height;
        float dpi;
        bool small;
    } screens[] = {{1280, 160.0f, false}, {600, 320.0f, true}, {816, 320.0f, false}, {815, 320.0f, true}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.height);
        engine::Screen::SetSize(s.height * 2, s.height);
        engine::Screen::SetDpi(s.dpi);
        EXPECT_EQ(DeviceLockAndroidSmallScreen().Evaluate(), s.small);
    }
    for (const auto& [model, kindle] :
         {std::pair{"Amazon KFTT", true}, {"Amazon KFOT", true}, {"Amazon KFTHWI", false}}) {
        engine::SystemInfo::SetDeviceModel(model);
        EXPECT_EQ(DeviceLockKindleHack().Evaluate(), kindle) << model;
    }
}

} // namespace
} // namespace Zintra
