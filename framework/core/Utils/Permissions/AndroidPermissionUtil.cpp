// AndroidPermissionUtil: plug-in queries, and the one live permission request with its listener.
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"

#include "framework/core/Utils/Permissions/PermissionListenerProxy.h"

#include "platform/Activity.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/PermissionStatus.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace VumoUtils {

namespace {
// Answers permission queries through the platform plug-in and runs one permission request at a
// time. The live request's listener sits in a single process-wide slot; AskForPermission fills it
// before calling the plug-in, and the answer comes back through the listener's Invoke and Deliver
// to a closure that runs the caller's callback and empties the slot. Exceptions derived from
// std::exception become a logged error and a false answer.
std::shared_ptr<PermissionListenerProxy>& Current() {
    // Allocated once and never deleted, so the slot stays usable during static destruction.
    static auto* current = new std::shared_ptr<PermissionListenerProxy>();
    return *current;
}
const char* BoolText(bool value) { return value ? "True" : "False"; }
} // namespace

bool AndroidPermissionUtil::IsPermissionGranted(const std::string& permission) {
    bool granted = false;
    try {
        auto activity = platform::Activity::currentActivity();
        granted = platform::vumoutils::PermissionStatus::_IsPermissionGranted(activity.get(), permission);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Failed to check if " + permission + " permission is granted. Reason: " + e.what());
        granted = false;
    }
    engine::Debug::Log("Is [" + permission + "] granted? [" + BoolText(granted) + "]");
    return granted;
}

bool AndroidPermissionUtil::HasAskedForPermission(const std::string& permission) {
    bool asked = false;
    try {
        auto activity = platform::Activity::currentActivity();
        asked = platform::vumoutils::PermissionStatus::_HasAskedForPermission(activity.get(), permission);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Failed to check if " + permission + " permission was asked. Reason: " + e.what());
        asked = false;
    }
    engine::Debug::Log("Has [" + permission + "] asked? [" + BoolText(asked) + "]");
    return asked;
}

void AndroidPermissionUtil::AskForPermission(const std::string& permission,
                                             std::function<void(bool isGranted)> callback) {
    // Must come before the request: answers from other threads and the failure path below are both
    // posted to this dispatcher.
    platform::MainThreadDispatcher::Install();
    auto& current = Current();
    // The plug-in may still answer the earlier request; Deliver then finds no action and returns.
    if (current) current->CompleteAction = nullptr;
    auto listener = std::make_shared<PermissionListenerProxy>();
    // Stored before the plug-in is called, so an answer given during that call already finds its
    // own listener in the slot and can clear it.
    current = listener;
    // The listener owns the closure; a shared pointer captured in it would form a cycle and keep
    // the listener alive.
    std::weak_ptr<PermissionListenerProxy> weak = listener;
    listener->CompleteAction = [callback, weak](bool isGranted) {
        if (callback) callback(isGranted);
        auto& live = Current();
        // The callback may itself ask for another permission, which puts a new listener in the
        // slot. The comparison then fails and the new request stays live.
        if (live && live == weak.lock()) {
            // Deliver runs a copy of the action, so clearing the member does not destroy the
            // closure being executed.
            live->CompleteAction = nullptr;
            live.reset();
        }
    };
    try {
        auto activity = platform::Activity::currentActivity();
        platform::vumoutils::PermissionStatus::_AskForPermission(activity.get(), permission, listener);
    } catch (const std::exception& e) {
        engine::Debug::LogError("Failed to check ask for " + permission + " permission. Reason: " + e.what());
        // A request that could not be made is refused, so the caller hears back instead of waiting for ever.
        platform::MainThreadDispatcher::Post([listener] { listener->Deliver(false); });
    }
}

std::shared_ptr<PermissionListenerProxy> AndroidPermissionUtil::CurrentListener() { return Current(); }

void AndroidPermissionUtil::ResetForTesting() { Current().reset(); }

} // namespace VumoUtils

namespace {
const bool kAndroidPermissionUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: permission listener",
                                   [] { VumoUtils::AndroidPermissionUtil::ResetForTesting(); });
} // namespace
