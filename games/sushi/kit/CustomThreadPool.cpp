// The worker pool (see the header).
#include "games/sushi/kit/CustomThreadPool.h"

#include <algorithm>
#include <atomic>

namespace Maroki {

namespace {

// Null until the first RunAsync and again after Dispose, so asking for the counts never starts
// threads.
std::unique_ptr<CustomThreadPoolWorkers<CustomThreadPool::Action>> g_threadPool;
int g_maxPooledThreads = 2;
int g_processorCount = 0;
std::atomic<int> g_failedActions{0};

// hardware_concurrency may return 0 when the count is unknown; the floor of two covers that as
// well: 0 or 1 gives 2, 8 gives 8.
int PoolWorkerCount() {
    g_processorCount = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(g_processorCount, 2);
}

// Runs on a worker thread, where an escaping exception would end the process through
// std::terminate. An empty action is skipped first, since calling it would throw and be counted as
// a failure.
void RunPooledAction(CustomThreadPool::Action& action) {
    if (!action) return;
    try {
        action();
    } catch (...) {
        // The worker goes on; the log is the main thread's, so the failure is only counted here.
        g_failedActions.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

void CustomThreadPool::RunAsync(Action action) {
    if (!g_threadPool) {
        g_maxPooledThreads = PoolWorkerCount();
        g_threadPool = std::make_unique<CustomThreadPoolWorkers<Action>>(g_maxPooledThreads, &RunPooledAction);
    }
    g_threadPool->EnqueueTask(std::move(action));
}

// Joins the workers before the pool is released, so the caller waits here until the actions
// already queued have run.
void CustomThreadPool::Dispose() {
    if (g_threadPool) g_threadPool->Dispose();
    g_threadPool.reset();
}

int CustomThreadPool::maxPooledThreads() { return g_maxPooledThreads; }

void CustomThreadPool::SetMaxPooledThreads(int value) {
    g_maxPooledThreads = value;
    if (g_threadPool && g_threadPool->ThreadPoolCount() != value) {
        const int count = PoolWorkerCount();
        if (g_threadPool->ThreadPoolCount() > count) g_threadPool->Dispose();
        g_threadPool->SetThreadPool(count);
    }
}

int CustomThreadPool::FailedActions() { return g_failedActions.load(std::memory_order_relaxed); }

int CustomThreadPool::ThreadPoolCount() { return g_threadPool ? g_threadPool->ThreadPoolCount() : 0; }

} // namespace Maroki
