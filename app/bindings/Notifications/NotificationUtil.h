// NotificationUtil: hands the app's local notifications to the system's scheduler. This build has
// only the mock scheduler: nothing reaches the operating system.
#pragma once

#include "app/Export.h"

#include <memory>

namespace VumoNotifications {

class VumoNotification;

class APP_API INotificationUtilPlatform {
public:
    virtual ~INotificationUtilPlatform() = default;
    virtual void RequestAuthorizationWithOptions() = 0;
    virtual void ScheduleNotification(const VumoNotification& notification) = 0;
    virtual void CancelNotification(const VumoNotification& notification) = 0;
};

class NotificationUtilMockPlatform : public INotificationUtilPlatform {
public:
    void RequestAuthorizationWithOptions() override;
    void ScheduleNotification(const VumoNotification&) override {}
    void CancelNotification(const VumoNotification&) override {}
};

class APP_API NotificationUtil {
public:
    static void RequestAuthorizationWithOptions();
    // A missing notification is refused with a warning.
    static void ScheduleNotification(const VumoNotification* notification);
    static void CancelNotification(const VumoNotification* notification);

    static INotificationUtilPlatform& Platform();
    // Tests put a recording scheduler in its place; null brings the mock back.
    static void SetPlatform(std::shared_ptr<INotificationUtilPlatform> platform);
};

} // namespace VumoNotifications
