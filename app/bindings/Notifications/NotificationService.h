// NotificationService: the app's list of scheduled local notifications, kept in the preferences
// under "{prefix}.Notifications.NotificationService". A notification is scheduled once per ID and
// only for a time still to come; notifications whose time has passed are dropped (at start and
// whenever the app comes back from the background). As an analytics decorator it adds the
// campaign of the last fired notification to the one event named at start. A component of the
// persistent object "[ Notification Service - Singleton ]"; nothing in the app starts it yet.
#pragma once

#include "app/Export.h"

#include "app/bindings/Notifications/VumoNotification.h"

#include "framework/core/Analytics/IAnalyticsEventInfoDecorator.h"

#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VumoNotifications {

class APP_API NotificationService : public engine::Component, public VumoCore::Analytics::IAnalyticsEventInfoDecorator {
public:
    static constexpr const char* ObjectName = "[ Notification Service - Singleton ]";
    static constexpr const char* PlayerPrefsKeyFormat = "{0}.Notifications.NotificationService";

    static engine::Ref<NotificationService> Instance();

    void InitializeService(const std::string& playerPrefsPrefix, const std::string& analyticsEvent);

    // False when the time has passed or a notification of the same ID is already kept.
    bool ScheduleNotification(const VumoNotification& notification);
    // Removes the kept notification of the same ID (not saved until the next check or schedule)
    // and cancels it with the scheduler in any case; true when one was kept.
    bool RemoveAndCancelNotification(const VumoNotification& notification);
    std::vector<VumoNotification> GetCurrentListOfVumoNotifications();
    VumoNotificationData& CurrentScheduledNotifications();
    void HandleDeliveredNotifications() {}
    void CompareLocalNotificationsToPhoneNotifications() {}
    // Drops every kept notification whose time has passed, then saves the list.
    void PerformNotificationsCheck();

    const std::string& PlayerPrefsKey() const { return m_PlayerPrefsKey; }
    std::optional<VumoNotification> LastFiredNotification;
    std::function<void(const std::string&)> HandleDeepLinkAction;

    std::int32_t DecorateEventInfoPriority() const override { return 0; }
    VumoCore::Analytics::EventInfo DecorateEventInfo(const std::string& eventName,
                                                     VumoCore::Analytics::EventInfo eventInfo) override;

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void Save();

    std::optional<VumoNotificationData> m_CurrentScheduledNotifications;
    std::string m_AnalyticsEventName;
    std::string m_PlayerPrefsKey;
};

} // namespace VumoNotifications
