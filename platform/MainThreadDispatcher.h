// MainThreadDispatcher: hands work from any thread (a plug-in's answer) to the engine's main
// thread. Posted work runs at the start of a later frame, before the updates, in the order it
// was posted, and never on the stack of the call that posted it.
#pragma once

#include "platform/Export.h"

#include <cstddef>
#include <functional>

namespace platform {

class PLATFORM_API MainThreadDispatcher {
public:
    // Installs the frame hook; call once from the main thread (later calls do nothing).
    static void Install();
    // Thread-safe. Work posted before Install waits for it.
    static void Post(std::function<void()> work);
    // Runs the work queued so far (the frame hook calls this).
    static void Drain();
    // True on the thread that called Install.
    static bool IsMainThread();
    static std::size_t PendingCount();
};

} // namespace platform
