/*
 * Keeps the reset functions in one process-wide list that Add extends and ResetAll runs without
 * emptying, so it can be called again.
 */
#include "screens/core/internal/ResettableState.h"

#include <vector>

namespace VumoStore::internal {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Created on first use, so files may register during static initialization in whatever order
    // they load, and never destroyed.
    static auto* resets = new std::vector<std::function<void()>>();
    return *resets;
}
} // namespace

bool ResettableState::Add(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

void ResettableState::ResetAll() {
    // A reset must not call Add, since growing the vector would invalidate this loop.
    for (auto& reset : Resets()) reset();
}

} // namespace VumoStore::internal
