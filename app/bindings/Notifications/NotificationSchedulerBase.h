// NotificationSchedulerBase<T>: the base of a component that owns a group of notifications. At
// start it finds which of its notifications the notification service still keeps; it can remove
// and cancel them all. INotification<T>: one notification of such a group, which decides from an
// argument of type T whether it is due.
#pragma once

#include "app/bindings/Notifications/NotificationService.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace VumoNotifications {

template <class T>
class INotification {
public:
    virtual ~INotification() = default;
    virtual void OnFireNotificationCheck(T arg) = 0;
    virtual VumoNotification GetNotification() = 0;
    virtual std::string GetUniqueID() = 0;
};

template <class T>
class NotificationSchedulerBase : public engine::Component {
public:
    std::vector<std::shared_ptr<INotification<T>>>& Notifications() { return m_Notifications; }
    std::vector<VumoNotification>& ScheduledNotifications() { return m_ScheduledNotifications; }

    void Start() override { OnInitialize(); }

    virtual void OnInitialize() {
        for (const auto& stored : NotificationService::Instance()->GetCurrentListOfVumoNotifications()) {
            const bool ours = std::any_of(m_Notifications.begin(), m_Notifications.end(),
                                          [&](const auto& n) { return n && n->GetUniqueID() == stored.ID; });
            if (ours) m_ScheduledNotifications.push_back(stored);
        }
    }

    void RemovePreviouslyScheduledNotifications() {
        auto service = NotificationService::Instance();
        for (auto it = m_ScheduledNotifications.rbegin(); it != m_ScheduledNotifications.rend(); ++it)
            service->RemoveAndCancelNotification(*it);
        m_ScheduledNotifications.clear();
    }

protected:
    std::vector<std::shared_ptr<INotification<T>>> m_Notifications;
    std::vector<VumoNotification> m_ScheduledNotifications;
};

} // namespace VumoNotifications
