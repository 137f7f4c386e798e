/*
 * Plays the SDK's part by scheduling a single successful answer on the AppsFlyerCoroutineRunner;
 * the keys and the listener passed in are not used.
 */
#include "app/bindings/AppsFlyer/AppsFlyerMockPlatform.h"

#include "app/bindings/AppsFlyer/AppsFlyerCoroutineRunner.h"
#include "app/bindings/AppsFlyer/AppsFlyerListener.h"

#include "engine/core/Object.h"

namespace VumoAppsFlyerBinding {

void AppsFlyerMockPlatform::Initialize(const std::string&, const std::string&, const engine::Ref<AppsFlyerListener>&) {
    // The listener is looked up when the delay ends, so one destroyed in the meantime is simply
    // not called.
    AppsFlyerCoroutineRunner::Instance()->DelayForSeconds(1.0f, [] {
        if (auto listener = engine::Object::FindObjectOfType<AppsFlyerListener>())
            listener->onConversionDataSuccess("{}");
    });
}

std::shared_ptr<IAppsFlyerPlatform> MakeAppsFlyerPlatform() { return std::make_shared<AppsFlyerMockPlatform>(); }

} // namespace VumoAppsFlyerBinding
