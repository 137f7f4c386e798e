// The desktop's event SDK stand-in. The desktop has no event service: with the build's app and
// project ids configured the SDK is "available" and logs each event's name to the engine log (it
// never leaves the device); without them its dependencies are unavailable and events stay queued
// in memory until the app ends.
#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/Firebase/IFirebaseSdk.h"

#include "engine/core/Debug.h"

#include <stdexcept>

namespace VumoFirebaseBinding {

namespace {
class FirebaseDesktopSdk final : public IFirebaseSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override {
        const auto& config = PipkinApp::Bindings::ServicesConfig::Current().firebase;
        continuation(config.appId.empty() || config.projectId.empty() ? DependencyStatus::UnavailableDisabled
                                                                      : DependencyStatus::Available);
    }
    FirebaseAppOptions CreateApp() override {
        const auto& config = PipkinApp::Bindings::ServicesConfig::Current().firebase;
        if (config.appId.empty()) throw std::runtime_error("no app id configured");
        return {config.appId, config.projectId};
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {}
    void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) override {
        engine::Debug::Log("[Firebase] (kept on this device) " + name + " with " + std::to_string(parameters.size()) +
                           " parameters");
    }
};
} // namespace

std::shared_ptr<IFirebaseSdk> MakeFirebaseSdk() { return std::make_shared<FirebaseDesktopSdk>(); }

} // namespace VumoFirebaseBinding
