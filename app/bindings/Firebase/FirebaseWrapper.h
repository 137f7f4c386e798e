// FirebaseWrapper: custom events for the event SDK. Events given before the SDK is ready wait in
// memory (never on disk; at most MaxQueuedEvents, the oldest dropped first) and are logged in
// order once it is ready. Collection is on only while the binding logs events.
#pragma once

#include "app/Export.h"

#include "app/bindings/Firebase/FirebaseEvent.h"
#include "app/bindings/Firebase/IFirebaseSdk.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace VumoFirebaseBinding {

class APP_API FirebaseWrapper {
public:
    static constexpr std::size_t MaxQueuedEvents = 256;

    static void Initialize();
    static void SendEvent(const std::string& eventName, const FirebaseEvent& firebaseEvent);
    static bool IsFirebaseReady();
    static std::size_t QueuedCount();
    static const FirebaseAppOptions* App();

    // Tests choose the SDK stand-in; null restores the build's own.
    static void SetSdkFactory(std::function<std::shared_ptr<IFirebaseSdk>()> factory);
};

} // namespace VumoFirebaseBinding
