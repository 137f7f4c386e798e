// BadgeNotification and AppIconBadgeUtility: the number on the app's icon. Only the mock platform
// exists in this build: nothing is registered with the system and nothing is shown.
// BadgeNotification also checks, as an analytics decorator, that the app has named its exit event.
#pragma once

#include "app/Export.h"

#include "framework/core/Analytics/IAnalyticsEventInfoDecorator.h"
#include "framework/core/Utils/Dates/DateTime.h"

#include <functional>
#include <memory>
#include <string>

namespace VumoNotifications {

class IBadgeNotificationPlatform {
public:
    virtual ~IBadgeNotificationPlatform() = default;
    virtual void RegisterForBadgeNotifications() = 0;
    virtual void ScheduleBadgeNotification(int number, const VumoUtils::DateTime& date) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual void TearDown() = 0;
    virtual std::int32_t DecorateEventInfoPriority() const { return 0; }
    virtual VumoCore::Analytics::EventInfo DecorateEventInfo(VumoCore::Analytics::EventInfo eventInfo) {
        return eventInfo;
    }
};

class BadgeNotificationMockPlatform : public IBadgeNotificationPlatform {
public:
    BadgeNotificationMockPlatform();
    void RegisterForBadgeNotifications() override {}
    void ScheduleBadgeNotification(int, const VumoUtils::DateTime&) override {}
    void OnApplicationPause(bool) override {}
    void TearDown() override {}
};

class APP_API BadgeNotification {
public:
    static void RegisterForBadgeNotifications();
    static void ScheduleBadgeNotification(int number, const VumoUtils::DateTime& date);
    static void OnApplicationPause(bool isPaused);
    static void TearDown();
    static std::int32_t DecorateEventInfoPriority();
    static VumoCore::Analytics::EventInfo DecorateEventInfo(const std::string& eventName,
                                                            VumoCore::Analytics::EventInfo eventInfo);
    // The app's exit event, set by the app.
    static std::string& EventAppExit();
    static IBadgeNotificationPlatform& Platform();
};

class AppIconBadgeUtility {
public:
    static int ElapsedDaysSinceBadgeShown;
    static bool WasBadgeShown;
    static int NumberOfTimesBadgeShown;
    static std::function<void()> RegisterBadgeNotificationAction;
    static std::function<void()> DidRegisterForBadgeNotificationAction;

    static void ScheduleBadgeNotification(int, const VumoUtils::DateTime&) {}
    static void CacheEventInfoIfBadgeWasShown() {}
    static void ResetBadgeCounters() {}
    static void CancelAllScheduledBadgeNotifications() {}
    static void OnApplicationPause(bool) {}
};

} // namespace VumoNotifications
