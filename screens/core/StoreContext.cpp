/*
 * Creates the two log context objects on first use, keeps them in file-level slots and attaches
 * the Store one to each line logged through this class. Init merely asks for both early; logging
 * before it works too, since Log fetches its context through the same lazy path.
 */
#include "screens/core/StoreContext.h"

#include "screens/core/ConsoleGroupSlot.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
engine::Ref<engine::GameObject> s_Store;
engine::Ref<engine::GameObject> s_Analytics;
// The registered callback empties both slots. After it has run, the next request adds the group
// again instead of returning the old object.
const bool kLogContextsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: log contexts", [] {
        s_Store = nullptr;
        s_Analytics = nullptr;
    });

// The slot is taken by reference so that the object made here is remembered. If the group call
// gives null, the next request tries again.
engine::Ref<engine::GameObject> Group(engine::Ref<engine::GameObject>& slot, const char* name) {
    if (!slot) slot = VumoDebug::ConsoleGroupSlot::Instance()->AddConsoleMessageGroup(name, 0);
    return slot;
}
} // namespace

engine::Ref<engine::GameObject> StoreContext::Store() { return Group(s_Store, "VumoStore"); }

engine::Ref<engine::GameObject> StoreContext::Analytics() { return Group(s_Analytics, "VumoStoreAnalytics"); }

void StoreContext::Init() {
    // The overlay's object is kept across loads, and the contexts are its children.
    Analytics();
    Store();
}

void StoreContext::Log(std::string_view message) { engine::Debug::Log(message, Store().get()); }
void StoreContext::LogWarning(std::string_view message) { engine::Debug::LogWarning(message, Store().get()); }
void StoreContext::LogError(std::string_view message) { engine::Debug::LogError(message, Store().get()); }

} // namespace VumoStore
