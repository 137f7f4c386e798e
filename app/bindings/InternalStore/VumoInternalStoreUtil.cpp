#include "app/bindings/InternalStore/VumoInternalStoreUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

namespace VumoInternalStore {

namespace {
struct State {
    std::shared_ptr<IVumoInternalStorePlatform> platform;
    std::function<void()> closed;
};
State& S() {
    static auto* state = new State();
    return *state;
}
const bool g_Reset = PipkinApp::Bindings::BindingState::RegisterReset([] { S() = State(); });
} // namespace

void VumoInternalStoreMockPlatform::OpenAppInStore(const std::string& appUrl) {
    engine::Debug::Log("[VumoInternalStore] Store Mock Platform: store page " + appUrl + " (not opened here)");
}

IVumoInternalStorePlatform& VumoInternalStoreUtil::VumoInternalStorePlatform() {
    if (!S().platform) S().platform = std::make_shared<VumoInternalStoreMockPlatform>();
    return *S().platform;
}

void VumoInternalStoreUtil::SetPlatform(std::shared_ptr<IVumoInternalStorePlatform> platform) {
    S().platform = std::move(platform);
}

void VumoInternalStoreUtil::OpenAppInStore(std::int32_t, const std::string& appUrl) {
    VumoInternalStorePlatform().OpenAppInStore(appUrl);
}

std::function<void()>& VumoInternalStoreUtil::VumoInternalStoreClosed() { return S().closed; }

} // namespace VumoInternalStore
