// Lockstep: the wait against a slow fake worker, the switch off, and a worker that never finishes.
#include "engine/io/Lockstep.h"

#include "engine/io/IoLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using engine::Lockstep;

namespace {

// A worker that finishes its job some time after it is started, like a decoder on a loaded
// machine; one that is not waited for is let go at the end.
class SlowWorker {
public:
    explicit SlowWorker(std::chrono::milliseconds delay)
        : m_Thread([this, delay] {
              std::unique_lock lock(m_Mutex);
              m_Wake.wait_for(lock, delay, [this] { return m_LetGo; });
              m_Done.store(true);
          }) {}
    ~SlowWorker() {
        {
            std::lock_guard lock(m_Mutex);
            m_LetGo = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }
    bool done() const { return m_Done.load(); }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    bool m_LetGo = false;
    std::atomic<bool> m_Done{false};
    std::thread m_Thread;
};

class LockstepTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetIoLogSink([this](engine::IoLogLevel, const std::string& line) { m_Log.push_back(line); });
    }
    void TearDown() override {
        Lockstep::SetEnabled(false);
        Lockstep::SetTimeout(std::chrono::seconds(30));
        engine::SetIoLogSink({});
    }
    std::vector<std::string> m_Log;
};

} // namespace

// A frame loop polls the worker once per frame: in lockstep the first poll sees the work done,
// however long it takes; without it the loop goes on without the work.
TEST_F(LockstepTest, TheFirstPollSeesTheWorkDoneOnlyInLockstep) {
    struct Case {
        bool lockstep;
        bool doneAtFirstPoll;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.lockstep ? "lockstep" : "free");
        Lockstep::SetEnabled(c.lockstep);
        SlowWorker worker(std::chrono::milliseconds(c.lockstep ? 200 : 60000));
        EXPECT_EQ(Lockstep::WaitUntil("the fake worker", [&] { return worker.done(); }), c.doneAtFirstPoll);
        if (c.lockstep) {
            EXPECT_TRUE(worker.done());
        }
    }
    EXPECT_TRUE(m_Log.empty());
}

// A worker that never finishes costs one bound: the wait gives up, says so once, and the run goes on
// at the machine's pace from then on.
TEST_F(LockstepTest, AWorkerThatNeverFinishesCostsOneBoundAndOneLine) {
    Lockstep::SetEnabled(true);
    Lockstep::SetTimeout(std::chrono::milliseconds(20));
    std::atomic<bool> never{false};
    EXPECT_FALSE(Lockstep::WaitUntil("the stuck worker", [&] { return never.load(); }));
    EXPECT_FALSE(Lockstep::IsEnabled());
    EXPECT_FALSE(Lockstep::WaitUntil("the stuck worker", [&] { return never.load(); }));
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_NE(m_Log[0].find("the stuck worker"), std::string::npos);
}
