// The one enabled component of a vegetation type, reachable as T::Instance() by a plain pointer:
// a component publishes itself when enabled and withdraws when disabled or destroyed (only if it
// still holds the slot). The engine's reset of live objects disables them all, so no slot outlives
// a visit.
#pragma once

namespace Feldra::Runtime::Nature::internal {

template <class T>
struct InstanceSlot {
    static T*& Get() {
        static T* slot = nullptr;
        return slot;
    }
    static void Publish(T* component) { Get() = component; }
    static void Withdraw(const T* component) {
        if (Get() == component) Get() = nullptr;
    }
};

} // namespace Feldra::Runtime::Nature::internal
