/*
 * Forwards notification requests to one replaceable platform object, held in a function-local
 * static that the binding reset clears. The platform is chosen on use, so after a reset or a null
 * SetPlatform the next request creates the mock again.
 */
#include "app/bindings/Notifications/NotificationUtil.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

namespace VumoNotifications {

namespace {
std::shared_ptr<INotificationUtilPlatform>& CurrentNotificationPlatform() {
    static auto* current = new std::shared_ptr<INotificationUtilPlatform>();
    return *current;
}
// Registered during static initialization; the bool exists only so that the registration runs.
const bool g_NotificationPlatformReset =
    PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentNotificationPlatform().reset(); });
} // namespace

// The one mock call that leaves a trace in the log; its schedule and cancel do nothing.
void NotificationUtilMockPlatform::RequestAuthorizationWithOptions() {
    engine::Debug::Log("Request Authorization With Options - Mock Platform");
}

INotificationUtilPlatform& NotificationUtil::Platform() {
    auto& current = CurrentNotificationPlatform();
    if (!current) current = std::make_shared<NotificationUtilMockPlatform>();
    // The reference is good only until SetPlatform or a reset releases the object, so fetch it
    // anew for each request.
    return *current;
}

void NotificationUtil::SetPlatform(std::shared_ptr<INotificationUtilPlatform> platform) {
    CurrentNotificationPlatform() = std::move(platform);
}

void NotificationUtil::RequestAuthorizationWithOptions() { Platform().RequestAuthorizationWithOptions(); }

void NotificationUtil::ScheduleNotification(const VumoNotification* notification) {
    if (!notification) {
        engine::Debug::LogWarning("NotificationUtil.ScheduleNotification: notification = NULL");
        return;
    }
    Platform().ScheduleNotification(*notification);
}

void NotificationUtil::CancelNotification(const VumoNotification* notification) {
    if (!notification) {
        engine::Debug::LogWarning("NotificationUtil.CancelNotification: notification = NULL");
        return;
    }
    Platform().CancelNotification(*notification);
}

} // namespace VumoNotifications
