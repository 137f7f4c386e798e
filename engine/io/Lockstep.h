// Lockstep: a process-wide switch for scripted runs. With it on, the main thread waits for work it
// handed to another thread (a film's decoder, a bundle being opened, a sound being decoded) where
// it would otherwise go on without it this frame, so that a given frame of a scripted run sees the
// same state however loaded the machine is. Off by default: the app keeps its own pace.
#pragma once

#include "engine/io/Export.h"

#include <chrono>
#include <functional>
#include <string_view>

namespace engine {

class ENGINE_IO_API Lockstep {
public:
    static void SetEnabled(bool on);
    static bool IsEnabled();

    // How long one wait may last before the run gives up on lockstep (30 s unless changed).
    static void SetTimeout(std::chrono::milliseconds timeout);

    // Whether `ready` holds. With the switch on, first waits until it does. A wait that runs past
    // the bound is logged once, naming `what`, and turns the switch off for the rest of the run, so
    // that a worker that never finishes costs one bound, not one per frame.
    static bool WaitUntil(std::string_view what, const std::function<bool()>& ready);
};

} // namespace engine
