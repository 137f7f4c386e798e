/*
 * Delivers custom events through an exchangeable SDK object and holds them in memory until that
 * SDK is ready. SendEvent logs at once or queues, depending on the ready flag; the continuation
 * given by Initialize sets the flag and then empties the queue. Everything shares one
 * FirebaseState, which a BindingState reset replaces whole, so waiting events and readiness are
 * lost together.
 */
#include "app/bindings/Firebase/FirebaseWrapper.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

#include <deque>
#include <optional>

namespace VumoFirebaseBinding {

namespace {

struct FirebaseState {
    std::deque<std::pair<std::string, FirebaseEvent>> queue;
    bool ready = false;
    std::optional<FirebaseAppOptions> app;
    std::shared_ptr<IFirebaseSdk> sdk;
    std::function<std::shared_ptr<IFirebaseSdk>()> factory;
    // Set at the first overflow so the warning is logged once, not for each dropped event; only a
    // reset clears it.
    bool warnedFull = false;
};

FirebaseState& Firebase() {
    static auto* state = new FirebaseState();
    return *state;
}

const bool g_FirebaseReset = PipkinApp::Bindings::BindingState::RegisterReset([] { Firebase() = FirebaseState(); });

// Creates the SDK on first use, from the factory if one is set and from MakeFirebaseSdk otherwise.
IFirebaseSdk& Sdk() {
    if (!Firebase().sdk) Firebase().sdk = Firebase().factory ? Firebase().factory() : MakeFirebaseSdk();
    return *Firebase().sdk;
}

void Log(const std::string& name, const FirebaseEvent& event) {
    Sdk().LogEvent(name, event.Parameters());
    engine::Debug::Log("[Firebase] Sending Custom Event " + name + " Complete");
}

void SendAllQueuedEvents() {
    Sdk().SetAnalyticsCollectionEnabled(true);
    while (!Firebase().queue.empty()) {
        // The event is moved out and popped before it is logged, so each turn shortens the queue
        // and no event is sent twice.
        auto [name, event] = std::move(Firebase().queue.front());
        Firebase().queue.pop_front();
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
    // The continuation can run inside this call, as the desktop SDK does, or later. It captures
    // nothing and reads the shared state when it runs, so it does not depend on this stack frame.
    Sdk().CheckAndFixDependenciesAsync([](DependencyStatus status) {
        if (status != DependencyStatus::Available) {
            engine::Debug::Log(std::string("[Firebase] Dependencies are not ready: ") + ToString(status));
            return;
        }
        try {
            engine::Debug::Log("[Firebase] Dependencies are ready");
            // CreateApp may throw; the catch then logs the reason, ready stays false and events go
            // on being queued.
            Firebase().app = Sdk().CreateApp();
            // The ids are the build's configuration: the log says they are set, not what they are.
            engine::Debug::Log("[Firebase] App.Options: AppId and ProjectId set");
            Firebase().ready = true;
            SendAllQueuedEvents();
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("[Firebase] Could not initialize Firebase, exception: ") + e.what());
        }
    });
}

void FirebaseWrapper::SendEvent(const std::string& eventName, const FirebaseEvent& firebaseEvent) {
    if (Firebase().ready) {
        Sdk().SetAnalyticsCollectionEnabled(true);
        Log(eventName, firebaseEvent);
        Sdk().SetAnalyticsCollectionEnabled(false);
        return;
    }
    engine::Debug::Log("[Firebase] Queuing Custom Event " + eventName);
    // With 256 events waiting, the 257th pushes out the first and is appended below, so the size
    // stays at 256.
    if (Firebase().queue.size() >= MaxQueuedEvents) {
        if (!Firebase().warnedFull)
            engine::Debug::LogWarning("[Firebase] The event queue is full; the oldest events are dropped.");
        Firebase().warnedFull = true;
        Firebase().queue.pop_front();
    }
    Firebase().queue.emplace_back(eventName, firebaseEvent);
}

bool FirebaseWrapper::IsFirebaseReady() { return Firebase().ready; }
std::size_t FirebaseWrapper::QueuedCount() { return Firebase().queue.size(); }
// Null until CreateApp has succeeded. The pointer leads into the shared state, so do not keep it
// across a reset.
const FirebaseAppOptions* FirebaseWrapper::App() { return Firebase().app ? &*Firebase().app : nullptr; }
void FirebaseWrapper::SetSdkFactory(std::function<std::shared_ptr<IFirebaseSdk>()> factory) {
    Firebase().factory = std::move(factory);
    // Dropping the current SDK makes the next Sdk() call use the new factory; the queue and the
    // ready flag stay as they are.
    Firebase().sdk.reset();
}

} // namespace VumoFirebaseBinding
