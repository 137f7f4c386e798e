// CustomThreadPool: background workers for work that must not hold up a frame. Actions queued
// with RunAsync run on one of the workers (made on first use: as many as the device has
// processors, at least two); an action that throws is caught and the worker goes on with the
// next (the failures are counted: FailedActions). Dispose lets every worker finish the actions queued before it and
// then stops them; the next RunAsync makes a new pool. The workers never touch the engine: an action hands its result
// back for the main thread to pick up.
#pragma once

#include "games/sushi/Export.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Maroki {

// A fixed set of worker threads taking items from one queue; an empty item ends a worker.
template <class T>
class CustomThreadPoolWorkers {
public:
    CustomThreadPoolWorkers(int workerCount, std::function<void(T&)> dequeueAction)
        : _dequeueAction(std::move(dequeueAction)) {
        SetThreadPool(workerCount);
    }
    virtual ~CustomThreadPoolWorkers() { Dispose(); }
    CustomThreadPoolWorkers(const CustomThreadPoolWorkers&) = delete;
    CustomThreadPoolWorkers& operator=(const CustomThreadPoolWorkers&) = delete;

    void EnqueueTask(T item) {
        {
            std::lock_guard<std::mutex> lock(_locker);
            _taskQueue.emplace_back(std::move(item), false);
        }
        _wake.notify_one();
    }
    // Ends every worker once the items queued before are done.
    virtual void Dispose() {
        {
            std::lock_guard<std::mutex> lock(_locker);
            for (size_t i = 0; i < _workers.size(); ++i) _taskQueue.emplace_back(T{}, true);
        }
        _wake.notify_all();
        for (auto& w : _workers)
            if (w.joinable()) w.join();
        _workers.clear();
    }
    // Grows the pool to `amount` workers, or stops them all and starts `amount` anew.
    void SetThreadPool(int amount) {
        amount = std::max(amount, 0);
        if (static_cast<int>(_workers.size()) > amount) Dispose();
        while (static_cast<int>(_workers.size()) < amount) _workers.emplace_back([this] { Consume(); });
    }
    bool HasPool() const { return !_workers.empty(); }
    bool HasTasks() const {
        std::lock_guard<std::mutex> lock(_locker);
        return !_taskQueue.empty();
    }
    int ThreadPoolCount() const { return static_cast<int>(_workers.size()); }
    int TaskCount() const {
        std::lock_guard<std::mutex> lock(_locker);
        return static_cast<int>(_taskQueue.size());
    }

private:
    void Consume() {
        for (;;) {
            std::pair<T, bool> item;
            {
                std::unique_lock<std::mutex> lock(_locker);
                _wake.wait(lock, [this] { return !_taskQueue.empty(); });
                item = std::move(_taskQueue.front());
                _taskQueue.pop_front();
            }
            if (item.second) return;
            _dequeueAction(item.first);
        }
    }

    mutable std::mutex _locker;
    std::condition_variable _wake;
    std::vector<std::thread> _workers;
    std::deque<std::pair<T, bool>> _taskQueue; // (item, ends the worker)
    std::function<void(T&)> _dequeueAction;
};

struct GAMES_SUSHI_API CustomThreadPool {
    using Action = std::function<void()>;
    static void RunAsync(Action action);
    static void Dispose();
    static int maxPooledThreads();
    // Brings a running pool to the processor count (at least two) when its size differs.
    static void SetMaxPooledThreads(int value);
    static int ThreadPoolCount();
    static int FailedActions();
};

} // namespace Maroki
