/*
 * Passes store-page requests to a replaceable platform object and keeps one callback for the
 * closing of a store page. Both live in a shared state that a BindingState reset empties.
 */
#include "app/bindings/InternalStore/VumoInternalStoreUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

namespace VumoInternalStore {

namespace {
struct InternalStoreState {
    std::shared_ptr<IVumoInternalStorePlatform> platform;
    std::function<void()> closed;
};
InternalStoreState& InternalStore() {
    static auto* state = new InternalStoreState();
    return *state;
}
const bool g_InternalStoreReset =
    PipkinApp::Bindings::BindingState::RegisterReset([] { InternalStore() = InternalStoreState(); });
} // namespace

void VumoInternalStoreMockPlatform::OpenAppInStore(const std::string& appUrl) {
    engine::Debug::Log("[VumoInternalStore] Store Mock Platform: store page " + appUrl + " (not opened here)");
}

IVumoInternalStorePlatform& VumoInternalStoreUtil::VumoInternalStorePlatform() {
    if (!InternalStore().platform) InternalStore().platform = std::make_shared<VumoInternalStoreMockPlatform>();
    return *InternalStore().platform;
}

// Null is accepted: the next access finds no platform and creates the mock again.
void VumoInternalStoreUtil::SetPlatform(std::shared_ptr<IVumoInternalStorePlatform> platform) {
    InternalStore().platform = std::move(platform);
}

void VumoInternalStoreUtil::OpenAppInStore(std::int32_t, const std::string& appUrl) {
    VumoInternalStorePlatform().OpenAppInStore(appUrl);
}

// Returned by reference so callers can assign it. There is a single slot, so a new callback
// replaces the previous one; it may be empty, and calling an empty std::function throws.
std::function<void()>& VumoInternalStoreUtil::VumoInternalStoreClosed() { return InternalStore().closed; }

} // namespace VumoInternalStore
