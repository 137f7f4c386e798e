// The byte formatter, the frame-rate window's sampling, the memory window's figures and test
// blocks, and the disk window's free space.
#include "DevToolsFixture.h"

#include "devtools/DebugUtils.h"
#include "devtools/FrameRateStatsWindow.h"
#include "devtools/LowDiskSpaceWindow.h"
#include "devtools/MemoryStatsWindow.h"

#include "engine/core/Application.h"
#include "engine/io/Paths.h"
#include "engine/testing/Sanitizers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/statvfs.h>

using namespace VumoDebug;

namespace {

// Feeds the statistics windows known inputs and checks the figures and texts they make of them.
// Most tests own a window and step it by hand, so the frame times are exact; one goes through the
// overlay, where the engine's frames do the stepping. The target frame rate belongs to the whole
// application, so the test that changes it sets it back to -1 at its end.
class StatsWindowsTest : public devtools_testing::DevToolsFixture {};

TEST(ByteFormat, CountsForPeople) {
    // The unit is 1024, so 1000 and 1023 are still bytes. The two cases just above 1 KB pin the
    // rounding to one decimal: 1075 / 1024 is 1.0498 and shows as 1, 1076 / 1024 is 1.0508 and
    // shows as 1.1.
    struct Case {
        long long bytes;
        const char* text;
    } cases[] = {{0, "0 B"},        {1000, "1000 B"},  {1023, "1023 B"},    {1536, "1.5 KB"},      {-1536, "-1.5 KB"},
                 {1048576, "1 MB"}, {3145728, "3 MB"}, {1024 + 51, "1 KB"}, {1024 + 52, "1.1 KB"}, {5ll << 30, "5 GB"}};
    for (const Case& c : cases) EXPECT_EQ(DebugUtils::ByteFormat(c.bytes), c.text) << c.bytes;
}

TEST_F(StatsWindowsTest, FrameRateWarmsUpOver101FramesThenSamples) {
    FrameRateStatsWindow w;
    engine::Application::SetTargetFrameRate(-1);
    EXPECT_EQ(w.StatsText(), "Target:60.0");
    w.StartSampling(1.0f / 60.0f);
    w.UpdateFPS(1.0f / 30.0f, true); // the first step only waits
    EXPECT_FLOAT_EQ(w.avgFPS(), 60.0f);
    // With the waiting step before, these make 102 calls that leave the window warming up; the
    // 103rd, below, is the first to be sampled.
    for (int i = 0; i < 101; ++i) w.UpdateFPS(1.0f / 60.0f, true);
    EXPECT_EQ(w.samplingState(), FrameRateStatsWindow::SamplingState::WarmingUp);
    EXPECT_EQ(w.StatsText(), "Target:60.0");
    w.UpdateFPS(1.0f / 30.0f, true);
    EXPECT_EQ(w.samplingState(), FrameRateStatsWindow::SamplingState::Sampling);
    // One slow frame moves the smoothed figure by 2 % of the difference: 60 - 0.6.
    EXPECT_NEAR(w.avgFPS(), 59.4f, 1e-3);
    EXPECT_NEAR(w.minFPS(), 59.4f, 1e-3);
    for (int i = 0; i < 50; ++i) w.UpdateFPS(1.0f / 60.0f, true);
    // 60 - 0.6 x 0.98^50: the curve's middle, not only its ends.
    EXPECT_NEAR(w.avgFPS(), 60.0f - 0.6f * std::pow(0.98f, 50.0f), 1e-3);
    EXPECT_NEAR(w.minFPS(), 59.4f, 1e-3) << "the minimum tracks the smoothed value";
    // 0.98^50 is about 0.364, so the average stands at 60 - 0.218 = 59.78, shown with one decimal
    // as 59.8.
    EXPECT_EQ(w.StatsText(), "Target:60.0 Avg:59.8 Min:59.4");
    w.UpdateFPS(1.0f / 60.0f, false);
    EXPECT_EQ(w.samplingState(), FrameRateStatsWindow::SamplingState::Done) << "client switched off";
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(w.TargetFrameRate(), 30);
    engine::Application::SetTargetFrameRate(-1);
}

TEST_F(StatsWindowsTest, StopDuringWarmUpShowsTheAverageAsMinimum) {
    FrameRateStatsWindow w;
    w.StartSampling(1.0f / 50.0f);
    // Ten steps are far short of the 102 that warming up lasts, so no minimum has been sampled
    // when StopSampling comes; the average has to stand in for it.
    for (int i = 0; i < 10; ++i) w.UpdateFPS(1.0f / 50.0f, true);
    w.StopSampling();
    EXPECT_EQ(w.samplingState(), FrameRateStatsWindow::SamplingState::Done);
    EXPECT_TRUE(w.HasSampled());
    EXPECT_FLOAT_EQ(w.minFPS(), w.avgFPS());
    EXPECT_EQ(w.StatsText(), "Target:60.0 Avg:50.0 Min:50.0");
}

TEST_F(StatsWindowsTest, TheOverlayFeedsTheWindowTheEnginesFrameTimes) {
    DevUI& ui = Overlay();
    ui.SetClientEnabled("Frame Rate Stats", true);
    ui.frameRateWindow().StartSampling(1.0f / 60.0f);
    // One waiting frame, 101 of warm-up and one sample. A single 25 ms frame moves 60 by 2 % of
    // -20, to 59.6 only, so an average under 50 also needs the warm-up frames to count.
    Frames(103, 1.0 / 40.0);
    EXPECT_EQ(ui.frameRateWindow().samplingState(), FrameRateStatsWindow::SamplingState::Sampling);
    EXPECT_LT(ui.frameRateWindow().avgFPS(), 50.0f) << "frames of 25 ms pull the average towards 40";
}

TEST_F(StatsWindowsTest, MemoryFiguresAreTheProcesssAndAllocateAddsMegabytes) {
    MemoryStatsWindow w;
    // Read before the blocks are made, so that the growth of the heap can be told from what the
    // process already held.
    MemoryStatsWindow::Figures before = MemoryStatsWindow::ReadFigures();
    EXPECT_GT(before.residentSize, 1 << 20);
    EXPECT_GE(before.processSize, before.residentSize);
    EXPECT_GE(before.totalReserved, before.usedHeapSize);
    auto rows = MemoryStatsWindow::Rows(before);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].first, "Total Allocated");
    EXPECT_EQ(rows[3].first, "Used Heap Size");

    // Three blocks of 1 MB make 3 x 1048576 = 3145728 bytes, which the formatter shows as 3 MB.
    for (int i = 0; i < 3; ++i) w.Allocate();
    EXPECT_EQ(w.TestMemoryText(), "3 MB");
    MemoryStatsWindow::Figures after = MemoryStatsWindow::ReadFigures();
    // The heap's figure grows by the blocks exactly; the resident figure need not (the blocks may
    // reuse pages an earlier test freed), only stay at least as large as the heap in use.
#if PIPKIN_TEST_UNDER_ASAN
    // AddressSanitizer's allocator keeps its own books: the C library's heap figures stand still.
#else
    EXPECT_GE(after.totalAllocated - before.totalAllocated, 3 * 1048576);
#endif
    EXPECT_GE(after.residentSize, 3 * 1048576);
    w.Release();
    EXPECT_EQ(w.TestMemoryText(), "0 B");
}

TEST_F(StatsWindowsTest, UnloadLogsAndKeepsTheButtonOffWhileItRuns) {
    MemoryStatsWindow w;
    w.UnloadUnusedAssets();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "UnloadUnusedAssets: start: "), 1);
    // This window belongs to no overlay, so the condition itself calls OnFrame to move the
    // unloading on. It holds once the window is idle again and the closing line stands in the log
    // exactly once.
    EXPECT_TRUE(FramesUntil([&] {
        w.OnFrame();
        return !w.IsUnloading() && CountLogs(engine::LogType::Log, "UnloadUnusedAssets: complete: ") == 1;
    }));
}

TEST_F(StatsWindowsTest, DiskWindowReadsTheDataFoldersFreeSpace) {
    std::filesystem::path folder = engine::Paths::persistentDataPath();
    LowDiskSpaceWindow::Space space = LowDiskSpaceWindow::Read(folder);
    ASSERT_TRUE(space.known);
    struct statvfs vfs {};
    ASSERT_EQ(statvfs(folder.c_str(), &vfs), 0);
    // f_bavail counts the blocks an ordinary user may still fill, in units of f_frsize bytes; the
    // cast comes first so that the product is made in 64 bits.
    long long expected = static_cast<long long>(vfs.f_bavail) * vfs.f_frsize;
    // The two readings are taken at different moments and other programs may write in between,
    // hence the 64 MB of leeway.
    EXPECT_NEAR(static_cast<double>(space.available), static_cast<double>(expected), 64.0 * 1024 * 1024);
    EXPECT_LE(space.available, space.capacity);
    // A folder that does not exist has to be reported as unknown, not as a disk with no space
    // left.
    EXPECT_FALSE(LowDiskSpaceWindow::Read(folder / "no" / "such" / "folder").known);
}

} // namespace
