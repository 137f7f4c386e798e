// Device capability filters over the engine's device facts (SystemInfo and Screen, set as a device
// profile would set them): each test, the chip lists, required and optional tests, androidPass,
// DeviceLock, and the reader of authored filters with its logged fallbacks.
#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace GamesKit::Zuduze {
namespace {

// A device as a profile gives it.
struct Device {
    // The default device's chip is on neither the fast nor the slow list, so both verdicts are
    // false unless a case names another chip.
    const char* gpu = "Mesa Intel(R) UHD Graphics";
    int cores = 8;
    int systemMB = 2048;
    int graphicsMB = 512;
    int maxTexture = 4096;
    int width = 1334, height = 750;
    float dpi = 326;
    const char* model = "Linux PC";

    // Writes every field, those left at their defaults too, so a case inherits none of these facts
    // from the device applied before it.
    void Apply() const {
        engine::SystemInfo::SetGraphicsDeviceName(gpu);
        engine::SystemInfo::SetProcessorCount(cores);
        engine::SystemInfo::SetSystemMemorySize(systemMB);
        engine::SystemInfo::SetGraphicsMemorySize(graphicsMB);
        engine::SystemInfo::SetMaxTextureSize(maxTexture);
        engine::SystemInfo::SetDeviceModel(model);
        engine::Screen::SetSize(width, height);
        engine::Screen::SetDpi(dpi);
        // The chip verdicts are kept once worked out; without this reset a case would be judged by
        // the chip of an earlier one.
        ResetGpuVerdicts();
    }
};

using ZuduzeDeviceFilter = engine::testing::EngineFixture;

// Reads each filter from its authored text after the device is applied, then asks it once. A pass
// needs androidPass on and every required test passing; with no tests androidPass alone decides.
TEST_F(ZuduzeDeviceFilter, FiltersPassOnTheDevicesTheirTestsAsk) {
    Device phone;
    Device slowTablet;
    // Weak in several facts at once, so it fails the tests for 4 cores, 1024 MB, 4096 textures and
    // slow chips, yet still passes the default memory test.
    slowTablet.gpu = "PowerVR SGX 540";
    slowTablet.cores = 2;
    slowTablet.systemMB = 512;
    slowTablet.graphicsMB = 0;
    slowTablet.maxTexture = 2048;
    Device tiny;
    tiny.width = 800;
    tiny.height = 480;
    tiny.dpi = 240;
    tiny.gpu = "Adreno (TM) 330";
    Device tall;
    tall.width = 1080;
    tall.height = 1920;
    tall.dpi = 400;
    tall.gpu = "NVIDIA Tegra 3";
    Device reader;
    reader.model = "Amazon KFOT";
    Device noDpi;
    // Without a density there is no size in inches; the smallScreen case expects such a screen to
    // count as not small.
    noDpi.dpi = 0;

    struct Case {
        const char* name;
        const Device* device;
        const char* filter;
        bool passed;
    };
    // The smallScreen names divide the height by the density: 480 / 240 = 2 inches and 750 / 326 =
    // 2.3 are small, 1920 / 400 = 4.8 is not. Mind the sense of slowGpu: the test passes on a chip
    // that is not slow, so the SGX 540 fails it and a desktop chip passes it, while fastGpu passes
    // on fast chips.
    const Case cases[] = {
        {"no tests: androidPass", &phone, R"({})", true},
        {"no tests, androidPass off", &phone, R"({"androidPass":false})", false},
        {"androidPass off fails even when all pass", &phone,
         R"({"androidPass":false,"lockObjects":[{"test":"always"}]})", false},
        {"4 cores on 8", &phone, R"({"lockObjects":[{"test":"cores","minimumCoresRequired":4}]})", true},
        {"4 cores on 2", &slowTablet, R"({"lockObjects":[{"test":"cores","minimumCoresRequired":4}]})", false},
        {"1024 MB of 2048 + 512", &phone, R"({"lockObjects":[{"test":"memory","minimumRamRequired":1024}]})", true},
        {"1024 MB of 512 + 0", &slowTablet, R"({"lockObjects":[{"test":"memory","minimumRamRequired":1024}]})", false},
        {"the default 128 MB", &slowTablet, R"({"lockObjects":[{"test":"memory"}]})", true},
        {"4096 textures on 2048", &slowTablet,
         R"({"lockObjects":[{"test":"texture","minimumTextureSizeSupport":4096}]})", false},
        {"480 px at 240 dpi is small", &tiny, R"({"lockObjects":[{"test":"smallScreen"}]})", true},
        {"1920 px at 400 dpi is not", &tall, R"({"lockObjects":[{"test":"smallScreen"}]})", false},
        {"750 px at 326 dpi is small (2.3 in)", &phone, R"({"lockObjects":[{"test":"smallScreen"}]})", true},
        {"no dpi is not small", &noDpi, R"({"lockObjects":[{"test":"smallScreen"}]})", false},
        {"Adreno 330 is fast", &tiny, R"({"lockObjects":[{"test":"fastGpu"}]})", true},
        {"Tegra 3 is fast", &tall, R"({"lockObjects":[{"test":"fastGpu"}]})", true},
        {"SGX 540 is slow", &slowTablet, R"({"lockObjects":[{"test":"slowGpu"}]})", false},
        {"a desktop chip is not slow", &phone, R"({"lockObjects":[{"test":"slowGpu"}]})", true},
        {"a desktop chip is not fast", &phone, R"({"lockObjects":[{"test":"fastGpu"}]})", false},
        {"the reader model", &reader, R"({"lockObjects":[{"test":"kindleHack"}]})", true},
        {"not the reader model", &phone, R"({"lockObjects":[{"test":"kindleHack"}]})", false},
        {"never on this platform", &phone, R"({"lockObjects":[{"test":"notchIos"}]})", false},
        {"all of several", &tiny,
         R"({"lockObjects":[{"test":"cores","minimumCoresRequired":2},{"test":"fastGpu"},{"test":"smallScreen"}]})",
         true},
        {"the first failing stops", &slowTablet,
         R"({"lockObjects":[{"test":"always"},{"test":"slowGpu"},{"test":"cores"}]})", false},
        {"optional tests never change the result", &phone,
         R"({"lockObjects":[{"test":"always"}],"lockObjectsOptional":[{"test":"metal"}]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.device->Apply();
        const auto filter = ReadDeviceLockFilterText(c.filter, c.name);
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->Passed(), c.passed);
    }
}

// Runs without the engine fixture: both functions judge the name they are given, not the current
// device.
TEST(ZuduzeGpuLists, ChipNamesByFamily) {
    struct Case {
        const char* name;
        bool fast;
        bool slow;
    };
    // The two lists are matched independently, so a name can be on both (the Rogue G6100), on one,
    // or on neither (the Mali-400 MP). The spelling counts: "adreno 330" is not fast though
    // "Adreno (TM) 330" is.
    const Case cases[] = {
        {"Adreno (TM) 330", true, false}, {"Adreno (TM) 305", false, false},
        {"PowerVR SGX 540", false, true}, {"NVIDIA Tegra 3", true, false},
        {"Mali-400 MP", false, false},    {"Mali-T550", false, true},
        {"NVIDIA Tegra 2", false, true},  {"PowerVR Rogue G6100", true, true},
        {"adreno 330", false, false},     {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsFastGpuName(c.name), c.fast);
        EXPECT_EQ(IsSlowGpuName(c.name), c.slow);
    }
}

TEST_F(ZuduzeDeviceFilter, OptionalTestsRunOnlyWhenTheFilterFailsUpToTheirFirstFailure) {
    Device().Apply();
    struct Case {
        const char* filter;
        // The count includes the test that fails: in the last case notchIos fails first, giving 1,
        // and the "always" after it is not run. With both passing it is 2, and it is 0 when the
        // filter itself passes.
        int optionalRun;
    };
    const Case cases[] = {
        {R"({"lockObjectsOptional":[{"test":"always"},{"test":"always"}]})", 0},
        {R"({"androidPass":false,"lockObjectsOptional":[{"test":"always"},{"test":"always"}]})", 2},
        {R"({"lockObjects":[{"test":"metal"}],"lockObjectsOptional":[{"test":"notchIos"},{"test":"always"}]})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ReadDeviceLockFilterText(c.filter, "t")->OptionalTestsRun(), c.optionalRun);
    }
}

TEST_F(ZuduzeDeviceFilter, TheChipVerdictIsWorkedOutOnceAndShared) {
    Device fast;
    fast.gpu = "Adreno (TM) 420";
    fast.Apply();
    EXPECT_TRUE(ReadDeviceLockFilterText(R"({"lockObjects":[{"test":"fastGpu"}]})", "a")->Passed());
    // The chip name changes (a renderer reporting late): the verdict of this run stands.
    engine::SystemInfo::SetGraphicsDeviceName("Mali-400 MP");
    // A second filter still passes although the Mali-400 MP is not on the fast list, so the
    // verdict is shared between filters. After the reset below the new name is looked at and the
    // same question fails.
    EXPECT_TRUE(ReadDeviceLockFilterText(R"({"lockObjects":[{"test":"fastGpu"}]})", "b")->Passed());
    ResetGpuVerdicts();
    EXPECT_FALSE(ReadDeviceLockFilterText(R"({"lockObjects":[{"test":"fastGpu"}]})", "c")->Passed());
}

TEST_F(ZuduzeDeviceFilter, BadFiltersAreLoggedAndFailWhereTheyCannotBeRead) {
    Device().Apply();
    struct Case {
        const char* filter;
        bool passed;
        int warnings;
    };
    // Two outcomes follow a warning. An unknown or unnamed test, a list of the wrong type, a bad
    // androidPass or unreadable text makes the filter fail; a bad core count or an unknown key
    // leaves it passing on this 8-core device.
    const Case cases[] = {
        {R"({"lockObjects":[{"test":"always"}]})", true, 0},
        {R"({"lockObjects":[{"test":"teleport"}]})", false, 1},
        {R"({"lockObjects":[{"kind":"cores"}]})", false, 1},
        {R"({"lockObjects":{"test":"always"}})", false, 1},
        {R"({"lockObjects":[{"test":"cores","minimumCoresRequired":"many"}]})", true, 1},
        {R"({"lockObjects":[{"test":"cores","minimumCoresRequired":-3}]})", true, 1},
        {R"({"androidPass":"yes"})", false, 1},
        {R"({"colour":"red"})", true, 1},
        {R"([true])", false, 1},
        {R"({"lockObjects":[)", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Emptied for each case, so the warnings counted below belong to this filter alone.
        logs.clear();
        const auto filter = ReadDeviceLockFilterText(c.filter, "test");
        // Even unreadable text yields a filter object; the failure shows in Passed, not as null.
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->Passed(), c.passed);
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "Device filter test"), c.warnings);
    }
}

TEST_F(ZuduzeDeviceFilter, ADeviceLockSwitchesItsObjectOffWhenItsFilterFails) {
    Device().Apply();
    struct Case {
        const char* filter; // null: no filter
        bool active;
    };
    // A lock with no filter leaves its object on, as the null case shows.
    const Case cases[] = {{R"({})", true}, {R"({"androidPass":false})", false}, {nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter ? c.filter : "no filter");
        auto go = engine::GameObject::Create("Locked");
        // Inactive while it is built, so that LockFilter is set before the lock wakes; the switch
        // to active below is what starts it.
        go->SetActive(false);
        auto lock = go->AddComponent<DeviceLock>();
        if (c.filter) lock->LockFilter = ReadDeviceLockFilterText(c.filter, "t");
        // The lock acts within this call: no frame is run before the result is read.
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), c.active);
    }
}

} // namespace
} // namespace GamesKit::Zuduze
