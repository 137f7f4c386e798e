// The worker pool: queued actions all run off the main thread, one that throws is caught and the
// rest go on, Dispose finishes what was queued, and the next action makes a new pool.
#include "games/sushi/kit/CustomThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace Maroki {
namespace {

TEST(CustomThreadPoolTest, ActionsRunOnWorkersAndAThrowingOneStopsNothing) {
    // The pool is static and may be left over from another test, so the test begins by putting it
    // away.
    CustomThreadPool::Dispose();
    std::atomic<int> ran{0};
    std::mutex m;
    std::set<std::thread::id> threads;
    // The failure count is not reset here, so the check further down compares against this
    // starting value.
    const int failedBefore = CustomThreadPool::FailedActions();
    for (int i = 0; i < 50; ++i) {
        // Queued between the tenth and the eleventh counting action, so there is work on both
        // sides of the failure: 51 actions in all, 50 of which count.
        if (i == 10) CustomThreadPool::RunAsync([] { throw std::runtime_error("broken"); });
        CustomThreadPool::RunAsync([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            // The set is not thread-safe, so inserts need the lock. It is read without one only
            // after Dispose, when the workers are done.
            std::lock_guard<std::mutex> lock(m);
            threads.insert(std::this_thread::get_id());
            ++ran;
        });
    }
    EXPECT_GE(CustomThreadPool::ThreadPoolCount(), 2) << "at least two workers";
    EXPECT_EQ(CustomThreadPool::maxPooledThreads(), CustomThreadPool::ThreadPoolCount());
    // The actions hold references to `ran`, `m` and `threads`, so they must have finished before
    // these are read or go out of scope.
    CustomThreadPool::Dispose();
    EXPECT_EQ(ran.load(), 50) << "Dispose lets the queued actions finish";
    EXPECT_EQ(CustomThreadPool::FailedActions(), failedBefore + 1);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "never on the caller's thread";
    EXPECT_EQ(CustomThreadPool::ThreadPoolCount(), 0);

    CustomThreadPool::RunAsync([&] { ++ran; });
    EXPECT_GE(CustomThreadPool::ThreadPoolCount(), 2) << "a new pool after Dispose";
    // The requested 1 is reported back as the maximum, while the number of workers stays at two or
    // more.
    CustomThreadPool::SetMaxPooledThreads(1);
    EXPECT_EQ(CustomThreadPool::maxPooledThreads(), 1);
    EXPECT_GE(CustomThreadPool::ThreadPoolCount(), 2) << "resized to the processors, at least two";
    CustomThreadPool::Dispose();
    EXPECT_EQ(ran.load(), 51);
}

TEST(CustomThreadPoolTest, WorkersCanGrowAndReportTheirQueue) {
    std::atomic<int> sum{0};
    // `sum` is atomic because up to three workers may add to it at once.
    CustomThreadPoolWorkers<int> workers(1, [&](int& v) { sum += v; });
    EXPECT_TRUE(workers.HasPool());
    workers.SetThreadPool(3);
    EXPECT_EQ(workers.ThreadPoolCount(), 3);
    for (int i = 1; i <= 10; ++i) workers.EnqueueTask(i);
    // Reading the sum before this would race with the workers; afterwards all ten tasks are in it,
    // 1 + 2 + ... + 10 = 55.
    workers.Dispose();
    EXPECT_EQ(sum.load(), 55);
    EXPECT_FALSE(workers.HasPool());
    EXPECT_FALSE(workers.HasTasks());
}

} // namespace
} // namespace Maroki
