// MainThreadDispatcher: a locked queue drained by a frame hook; a failing item is logged and the
// rest still run.
#include "platform/MainThreadDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/ProcessState.h"
#include "engine/render/FramePacer.h"

#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {
struct DispatcherState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::thread::id mainThread;
    bool installed = false;
};
DispatcherState& DispatcherGlobals() {
    static auto* s = new DispatcherState();
    return *s;
}
} // namespace

void MainThreadDispatcher::Install() {
    DispatcherState& s = DispatcherGlobals();
    {
        // The flag and the thread id change under one lock, so IsMainThread cannot see installed
        // set without its thread. The lock is released before the engine is called.
        std::lock_guard lock(s.mutex);
        if (s.installed) return;
        s.installed = true;
        s.mainThread = std::this_thread::get_id();
    }
    engine::Engine::AddPhaseHook(
        engine::FramePhase::BeforeUpdate, [] { Drain(); }, -50);
    // Answers 0.0 while work is queued and infinity when there is none, so pending work keeps the
    // loop from waiting.
    engine::Engine::AddWakeCheck([] {
        DispatcherState& st = DispatcherGlobals();
        std::lock_guard lock(st.mutex);
        return st.queue.empty() ? std::numeric_limits<double>::infinity() : 0.0;
    });
}

void MainThreadDispatcher::Post(std::function<void()> work) {
    // An empty function is dropped here; calling it in Drain would throw std::bad_function_call.
    if (!work) return;
    DispatcherState& s = DispatcherGlobals();
    {
        std::lock_guard lock(s.mutex);
        s.queue.push_back(std::move(work));
    }
    // A loop waiting for input comes round at once to run it.
    engine::FramePacer::Wake();
}

void MainThreadDispatcher::Drain() {
    DispatcherState& s = DispatcherGlobals();
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(s.mutex);
        // Takes the whole queue under the lock and runs it without, so an item may itself call
        // Post. If A posts B while running, B lands in the emptied queue and waits for the next
        // Drain.
        work.swap(s.queue);
    }
    for (auto& item : work) {
        // The try sits inside the loop so that one item's exception does not skip those after it.
        try {
            item();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("[MainThreadDispatcher] Posted work failed: ") + e.what());
        }
    }
}

bool MainThreadDispatcher::IsMainThread() {
    DispatcherState& s = DispatcherGlobals();
    std::lock_guard lock(s.mutex);
    // Before Install this is false on every thread, the main one included.
    return s.installed && s.mainThread == std::this_thread::get_id();
}

std::size_t MainThreadDispatcher::PendingCount() {
    DispatcherState& s = DispatcherGlobals();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

} // namespace platform

namespace {
const bool kMainThreadDispatcherReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "platform: main-thread queue", [] {
        // Only the queue is emptied; installed and mainThread stay, so a later Install still
        // returns early and adds no second hook.
        std::lock_guard lock(platform::DispatcherGlobals().mutex);
        platform::DispatcherGlobals().queue.clear();
    });
} // namespace
