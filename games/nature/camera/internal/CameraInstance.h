// CameraInstance<T>: the one enabled component of a camera type, reachable as T::Instance() by the
// floors above (which hold it as a plain pointer). A component publishes itself when enabled and
// clears the slot when disabled, unless another took it in between; the slot is put back with the
// game's statics.
#pragma once

#include "games/nature/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Feldra::Runtime::Camera {

template <class T>
class CameraInstance {
public:
    static T* Get() { return Slot(); }
    static void Enabled(T* self) { Slot() = self; }
    static void Disabled(T* self) {
        if (Slot() == self) Slot() = nullptr;
    }

private:
    static T*& Slot() {
        static T* instance = nullptr;
        static const bool reset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                                 T::kInstanceName, [] { instance = nullptr; });
        (void)reset;
        return instance;
    }
};

} // namespace Feldra::Runtime::Camera
