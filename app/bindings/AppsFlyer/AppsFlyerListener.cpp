/*
 * Passes the SDK's string callbacks on to whichever handlers the binding has set, and does nothing
 * further where none is set. Conversion answers and failures are logged by length and forwarded,
 * the app-open callbacks are just logged, and both invite-link callbacks end in one handler with a
 * success flag.
 */
#include "app/bindings/AppsFlyer/AppsFlyerListener.h"

#include "engine/core/Debug.h"

namespace VumoAppsFlyerBinding {

namespace {
// The SDK's debug line: which callback ran, never what it carried.
void AFLog(const char* method, const std::string& text) {
    engine::Debug::Log(std::string("[AppsFlyer] ") + method + " (" + std::to_string(text.size()) + " characters)");
}
} // namespace

void AppsFlyerListener::onConversionDataSuccess(const std::string& conversionData) {
    AFLog("onConversionDataSuccess", conversionData);
    if (OnConversionDataReceivedSuccess) {
        // Calls a copy because the handler may clear this member while it runs, as the wrapper's
        // RemoveHandlers does; a std::function must not be destroyed during its own call.
        auto handler = OnConversionDataReceivedSuccess;
        handler(conversionData);
    }
}

void AppsFlyerListener::onConversionDataFail(const std::string& error) {
    AFLog("onConversionDataFail", error);
    if (OnConversionDataReceivedFailed) {
        auto handler = OnConversionDataReceivedFailed;
        handler(error);
    }
}

void AppsFlyerListener::onAppOpenAttribution(const std::string& attributionData) {
    AFLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerListener::onAppOpenAttributionFailure(const std::string& error) {
    AFLog("onAppOpenAttributionFailure", error);
}

void AppsFlyerListener::onInviteLinkGenerated(const std::string& link) {
    if (OnInviteLinkGenerated) {
        auto handler = OnInviteLinkGenerated;
        handler(true, link);
    }
}

void AppsFlyerListener::onInviteLinkGeneratedFailure(const std::string&) {
    if (OnInviteLinkGenerated) {
        auto handler = OnInviteLinkGenerated;
        // Failure arrives as false with an empty link; the error text is not passed on.
        handler(false, std::string());
    }
}

void AppsFlyerListener::OnDestroy() {
    OnConversionDataReceivedSuccess = nullptr;
    OnConversionDataReceivedFailed = nullptr;
}

} // namespace VumoAppsFlyerBinding
