#include "app/bindings/Firebase/FirebaseWrapper.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

#include <deque>
#include <optional>

namespace VumoFirebaseBinding {

namespace {

struct State {
    std::deque<std::pair<std::string, FirebaseEvent>> queue;
    bool ready = false;
    std::optional<FirebaseAppOptions> app;
    std::shared_ptr<IFirebaseSdk> sdk;
    std::function<std::shared_ptr<IFirebaseSdk>()> factory;
    bool warnedFull = false;
};

State& S() {
    static auto* state = new State();
    return *state;
}

const bool g_Reset = PipkinApp::Bindings::BindingState::RegisterReset([] { S() = State(); });

IFirebaseSdk& Sdk() {
    if (!S().sdk) S().sdk = S().factory ? S().factory() : MakeFirebaseSdk();
    return *S().sdk;
}

void Log(const std::string& name, const FirebaseEvent& event) {
    Sdk().LogEvent(name, event.Parameters());
    engine::Debug::Log("[Firebase] Sending Custom Event " + name + " Complete");
}

void SendAllQueuedEvents() {
    Sdk().SetAnalyticsCollectionEnabled(true);
    while (!S().queue.empty()) {
        auto [name, event] = std::move(S().queue.front());
        S().queue.pop_front();
        Log(name, event);
    }
    Sdk().SetAnalyticsCollectionEnabled(false);
}

} // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void FirebaseWrapper::Initialize() {
    engine::Debug::Log("[Firebase] Initializing Firebase SDK");
    Sdk().CheckAndFixDependenciesAsync([](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            engine::Debug::Log(std::string("[Firebase] Dependencies are not ready: ") + ToString(status));
            return;
        }
        try {
            engine::Debug::Log("[Firebase] Dependencies are ready");
            S().app = Sdk().CreateApp();
            // The ids are the build's configuration: the log says they are set, not what they are.
            engine::Debug::Log("[Firebase] App.Options: AppId and ProjectId set");
            S().ready = true;
            SendAllQueuedEvents();
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("[Firebase] Could not initialize Firebase, exception: ") + e.what());
        }
    });
}

void FirebaseWrapper::SendEvent(const std::string& eventName, const FirebaseEvent& firebaseEvent) {
    if (S().ready) {
        Sdk().SetAnalyticsCollectionEnabled(true);
        Log(eventName, firebaseEvent);
        Sdk().SetAnalyticsCollectionEnabled(false);
        return;
    }
    engine::Debug::Log("[Firebase] Queuing Custom Event " + eventName);
    if (S().queue.size() >= MaxQueuedEvents) {
        if (!S().warnedFull)
            engine::Debug::LogWarning("[Firebase] The event queue is full; the oldest events are dropped.");
        S().warnedFull = true;
        S().queue.pop_front();
    }
    S().queue.emplace_back(eventName, firebaseEvent);
}

bool FirebaseWrapper::IsFirebaseReady() { return S().ready; }
std::size_t FirebaseWrapper::QueuedCount() { return S().queue.size(); }
const FirebaseAppOptions* FirebaseWrapper::App() { return S().app ? &*S().app : nullptr; }
void FirebaseWrapper::SetSdkFactory(std::function<std::shared_ptr<IFirebaseSdk>()> factory) {
    S().factory = std::move(factory);
    S().sdk.reset();
}

} // namespace VumoFirebaseBinding
