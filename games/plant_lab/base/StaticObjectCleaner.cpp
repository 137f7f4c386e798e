// The exit clean-up: the statics scope, then the game manager.
#include "games/plant_lab/base/StaticObjectCleaner.h"

#include "games/plant_lab/base/Statics.h"

#include <utility>

namespace Gruvio {

namespace {
// Allocated on first use and not deleted, so the hook can be set during start-up, whatever the
// order of static initialisation.
std::function<void()>& ClearGameManagerHook() {
    static auto* hook = new std::function<void()>();
    return *hook;
}
int g_TimesCleaned = 0;
} // namespace

void StaticObjectCleaner::Clean() {
    ++g_TimesCleaned;
    ResetStatics();
    // Runs after the statics are back. With no hook installed, the clean-up ends here.
    if (const auto& hook = ClearGameManagerHook()) hook();
}

std::function<void()> StaticObjectCleaner::SetClearGameManagerHook(std::function<void()> hook) {
    // An empty function uninstalls the hook.
    return std::exchange(ClearGameManagerHook(), std::move(hook));
}

int StaticObjectCleaner::TimesCleaned() { return g_TimesCleaned; }

} // namespace Gruvio
