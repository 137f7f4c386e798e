// ResettableState: how the screen layer's process-wide state (the locator's table, the
// singletons, the log contexts, the first-caller-wins settings) is put back to its start. Each
// file that keeps such state registers its own reset next to it, so tests start every case
// afresh with one call and no list of resets is kept by hand.
#pragma once

#include "screens/Export.h"

#include <functional>

namespace VumoStore::internal {

class SCREENS_API ResettableState {
public:
    // Adds a reset; returns true so a file can seed a static with it.
    static bool Add(std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

} // namespace VumoStore::internal
