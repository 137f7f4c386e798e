// BundleOpenJob: a bundle opened on a worker thread and polled like a frame loop would.
#include "engine/io/BundleOpenJob.h"

#include "engine/io/BundleWriter.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using engine::BundleFile;
using engine::BundleOpenJob;

namespace {

// Progress may stand still but must not fall, and has to be exactly 1 once the job is done, also
// when the open failed. There is no time limit, so a job that does not finish hangs the test.
void WaitUntilDone(BundleOpenJob& job) {
    float last = 0.0f;
    while (!job.isDone()) {
        float now = job.progress();
        EXPECT_GE(now, last);
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(job.progress(), 1.0f);
}

} // namespace

TEST(BundleOpenJob, OpensOnAWorkerAndHandsTheFileOver) {
    engine::testing::TempDir dir;
    engine::BundleWriter writer;
    // 6 MiB, so that the worker has a real amount to read while the loop polls.
    std::string big(6 << 20, 'q');
    ASSERT_TRUE(writer.Add("Assets/big.bytes", "text", big, engine::BundleEntry::kMainAsset).ok());
    ASSERT_TRUE(writer.WriteTo(dir / "b").ok());

    auto job = BundleFile::OpenAsync(dir / "b");
    WaitUntilDone(*job);
    EXPECT_EQ(job->error(), "");
    std::unique_ptr<BundleFile> file = job->TakeFile();
    ASSERT_NE(file, nullptr);
    // The first call handed over ownership, so a second one finds nothing.
    EXPECT_EQ(job->TakeFile(), nullptr);
    std::string bytes;
    ASSERT_TRUE(file->ReadEntry(*file->Find("Assets/big.bytes"), bytes).ok());
    EXPECT_EQ(bytes, big);
}

TEST(BundleOpenJob, ReportsABrokenFileAsAnError) {
    engine::testing::TempDir dir;
    // 54 bytes, too few to reach the header checksum at offset 60.
    engine::testing::WriteFile(dir / "broken", "PIPKBNDL but not really a bundle at all, far too short");
    auto job = BundleFile::OpenAsync(dir / "broken");
    WaitUntilDone(*job);
    // The error must contain the file's name.
    EXPECT_NE(job->error().find("broken"), std::string::npos) << job->error();
    EXPECT_EQ(job->TakeFile(), nullptr);
}

TEST(BundleOpenJob, CanBeDroppedWhileRunning) {
    engine::testing::TempDir dir;
    engine::BundleWriter writer;
    // 32 MiB make it likely that the worker is still busy when the job is dropped.
    ASSERT_TRUE(writer.Add("Assets/big.bytes", "text", std::string(32 << 20, 'z')).ok());
    ASSERT_TRUE(writer.WriteTo(dir / "b").ok());
    for (int i = 0; i < 5; ++i) {
        // Five rounds vary how far the worker gets before the reset.
        auto job = BundleFile::OpenAsync(dir / "b");
        job.reset(); // must cancel and join, not crash or hang
    }
}
