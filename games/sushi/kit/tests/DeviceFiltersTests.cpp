// The device filters over the engine's device facts (set as a device profile would): memory, chip
// and screen tests, software renderers in the low group, the quality choices they make, the
// reader's fallbacks, and the resolution and aspect arithmetic.
#include "games/sushi/kit/DeviceFilters.h"

#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

using DeviceFiltersTest = engine::testing::EngineFixture;

void Device(const char* gpu, int memoryMB) {
    engine::SystemInfo::SetGraphicsDeviceName(gpu);
    engine::SystemInfo::SetSystemMemorySize(memoryMB);
}

TEST_F(DeviceFiltersTest, MemoryAndChipFiltersPlaceTheDeviceInItsGroup) {
    struct Case {
        const char* gpu;
        int memoryMB;
        bool chipFilter, softwareRule, passes;
    } cases[] = {
        {"Mali-G72", 1500, false, false, true},                        // 1,500 MB is below 2048
        {"Mali-G72", 2048, false, false, false},                       // exactly 2048 is not
        {"Adreno (TM) 330", 4096, true, false, false},                 // outside 200..299
        {"Adreno (TM) 299", 4096, true, false, true},                  // both ends included
        {"Adreno 200", 4096, true, false, true},                       //
        {"Mali-G72", 4096, true, false, false},                        // not an Adreno
        {"ADRENO (TM) 250", 4096, true, false, true},                  // the name is matched in lower case
        {"Adreno", 4096, true, false, false},                          // no digits reads as model 0
        {"llvmpipe (LLVM 15.0.7, 256 bits)", 16000, true, true, true}, // software GL is low
        {"llvmpipe (LLVM 15.0.7, 256 bits)", 16000, true, false, false},
        {"Mesa Intel(R) UHD Graphics 620", 16000, true, true, false},
    };
    for (const auto& c : cases) {
        Device(c.gpu, c.memoryMB);
        auto f = engine::ScriptableObject::CreateInstance<DeviceLockFilter>();
        f->excludeDevicesOverRAM = 2048;
        f->softwareRenderers = c.softwareRule;
        if (c.chipFilter)
            f->graphicsDeviceFilter = engine::ScriptableObject::CreateInstance<DeviceLockFilterAndroidGraphicsDevice>();
        EXPECT_EQ(f->Passed(), c.passes) << c.gpu << " " << c.memoryMB;
        // The answer is kept: a later change of the device does not change it.
        Device("Adreno 250", 100);
        EXPECT_EQ(f->Passed(), c.passes);
    }
}

TEST_F(DeviceFiltersTest, TheResolutionFilterPassesOnlyScreensLargerThanTheExcludedOne) {
    struct Case {
        int w, h;
        bool passes;
    } cases[] = {{1280, 720, false}, {1920, 1080, true}, {720, 1280, false}, {1281, 720, true}, {1280, 721, true}};
    for (const auto& c : cases) {
        auto f = engine::ScriptableObject::CreateInstance<DeviceLockFilterResolution>();
        f->excludeResolution = {1280, 720};
        EXPECT_EQ(f->PassesFor(c.w, c.h), c.passes) << c.w << "x" << c.h;
    }
    Device("Mali-G72", 4096);
    auto chip = engine::ScriptableObject::CreateInstance<DeviceLockFilterResolution>();
    chip->graphicsDeviceFilter = engine::ScriptableObject::CreateInstance<DeviceLockFilterAndroidGraphicsDevice>();
    EXPECT_FALSE(chip->PassesFor(4000, 3000)); // a chip filter that fails fails the whole filter
}

TEST_F(DeviceFiltersTest, TheBuiltInSetPutsWeakAndSoftwareDevicesInTheLowGroup) {
    struct Case {
        const char* gpu;
        int memoryMB, w, h;
        QualityChoices expected;
    };
    QualityChoices high;
    QualityChoices low = QualityChoices::From(true, true, true, false);
    QualityChoices lowHalf = QualityChoices::From(true, true, true, true);
    const Case cases[] = {
        {"Mesa Intel(R) UHD Graphics 620", 16000, 1920, 1080, high},
        {"llvmpipe (LLVM 15.0.7, 256 bits)", 16000, 1280, 720, lowHalf}, // fewer pixels pay at any size
        {"Adreno (TM) 306", 1000, 1280, 720, low},
        {"Adreno (TM) 225", 4096, 2560, 1440, lowHalf},
    };
    for (const auto& c : cases) {
        Device(c.gpu, c.memoryMB);
        engine::Screen::SetSize(c.w, c.h);
        auto set = DeviceFilterSet::BuiltIn();
        EXPECT_EQ(QualityChoices::From(set), c.expected) << c.gpu;
    }
    EXPECT_EQ(low.antiAliasing, 0);
    EXPECT_EQ(low.targetFrameRate, 30);
    EXPECT_EQ(low.vSyncCount, 0);
    EXPECT_FLOAT_EQ(low.fixedDeltaTime, 1.0f / 30.0f);
    EXPECT_EQ(high.antiAliasing, 4);
    EXPECT_EQ(high.vSyncCount, 1);

    // Applying puts the numbers into the engine; the desktop keeps its window size.
    engine::Screen::SetSize(1280, 720);
    ApplyQualityChoices(lowHalf, false);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 30.0f);
    const auto s = engine::Physics2D::settings();
    EXPECT_EQ(s.positionIterations, 1);
    EXPECT_EQ(s.velocityIterations, 4);
    EXPECT_FLOAT_EQ(s.timeToSleep, 0.2f);
    EXPECT_EQ(engine::Screen::width(), 1280);
}

TEST_F(DeviceFiltersTest, TheReaderKeepsTheBuiltInFilterForWhatIsMissingOrDamaged) {
    Device("Mali-G72", 1500);
    const char* text = R"({ "antialiasingFilter": { "excludeDevicesOverRAM": 1000 },
                            "lockFramerate": { "excludeDevicesOverRAM": "many" },
                            "lowQualityPhysicsFilter": 7,
                            "screenResolutionCheck": null,
                            "lowQualityParticleFilter": { "graphicsDeviceFilter": { "graphicsDeviceNameToMatch": "mali",
                                "deviceVersionRangeMin": 70, "deviceVersionRangeMax": 79 } } })";
    auto set = ReadDeviceFilterSetText(text, "test");
    ASSERT_TRUE(set.antialiasingFilter);
    EXPECT_FALSE(set.antialiasingFilter->Passed());         // 1500 is not below 1000
    EXPECT_EQ(set.lockFramerate->excludeDevicesOverRAM, 0); // the wrong kind keeps the default
    EXPECT_TRUE(set.lowQualityPhysicsFilter->Passed());     // not an object: the built-in one
    EXPECT_FALSE(set.screenResolutionCheck);                // none: the resolution stays
    EXPECT_TRUE(set.lowQualityParticleFilter->Passed());    // Mali-G72 is model 72
    EXPECT_GE(CountLogs(engine::LogType::Warning, "lockFramerate") +
                  CountLogs(engine::LogType::Warning, "excludeDevicesOverRAM"),
              1);
    for (const char* bad : {"", "[1,2]", "{", "null"}) {
        auto fallback = ReadDeviceFilterSetText(bad, "bad");
        EXPECT_TRUE(fallback.antialiasingFilter && fallback.lockFramerate && fallback.screenResolutionCheck) << bad;
    }
}

TEST_F(DeviceFiltersTest, ResolutionAndAspectArithmetic) {
    EXPECT_EQ(ScreenResolutionManager::ResolutionFor({2560, 1440}, 0.5f), engine::Vector2Int(1280, 720));
    EXPECT_EQ(ScreenResolutionManager::ResolutionForHeight({2560, 1440}, 720), engine::Vector2Int(1280, 720));
    engine::Screen::SetSize(2560, 1440);
    EXPECT_EQ(ScreenResolutionManager::NativeResolution(), engine::Vector2Int(2560, 1440));
    engine::Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(ScreenResolutionManager::GetCurrentResolutionPart(), 2.0f); // the native size is kept

    struct Case {
        float aspect, range;
        AspectType type;
    } cases[] = {{1.3333f, 0.0f, AspectType::iPad},   {1.0f, 0.0f, AspectType::iPad},
                 {2.0f, 0.8696f, AspectType::iPhone}, {2.4f, 1.0f, AspectType::iPhone},
                 {1.5f, 0.2174f, AspectType::iPhone}, {1.4f, 0.087f, AspectType::iPad}};
    for (const auto& c : cases) {
        EXPECT_NEAR(AspectRangeValue(c.aspect), c.range, 1e-3f) << c.aspect;
        EXPECT_EQ(ScreenAspectType(c.aspect), c.type) << c.aspect;
    }
}

} // namespace
} // namespace Maroki
