/*
 * Mirrors an in-memory list of notifications to the preferences as JSON text and passes schedule
 * and cancel requests on to NotificationUtil. InitializeService has to run before anything is
 * stored: until then the key is empty and Save does nothing. The list is read on first use and
 * then changed in place, so the preferences can lag behind it until the next Save. Expired entries
 * leave through PerformNotificationsCheck.
 */
#include "app/bindings/Notifications/NotificationService.h"

#include "app/bindings/Notifications/NotificationUtil.h"
#include "app/bindings/internal/BindingState.h"

#include "framework/core/Analytics/AnalyticsService.h"

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>

namespace VumoNotifications {

using VumoUtils::DateTime;

namespace {

// Allocated once and not freed, so no static destructor drops the reference at exit.
engine::Ref<NotificationService>& CurrentService() {
    static auto* current = new engine::Ref<NotificationService>();
    return *current;
}
const bool g_NotificationServiceReset =
    PipkinApp::Bindings::BindingState::RegisterReset([] { CurrentService() = nullptr; });

// Times compare as instants, whatever zone each was written in.
bool HasPassed(const VumoNotification& notification) {
    // The comparison is strict, so a time equal to now still counts as to come. A time text that
    // cannot be read yields the zero date and so counts as passed.
    return notification.ScheduledTime().ToUniversalTime() < DateTime::UtcNow();
}

} // namespace

engine::Ref<NotificationService> NotificationService::Instance() {
    auto& current = CurrentService();
    if (!current) {
        auto host = engine::GameObject::Create(ObjectName);
        engine::Object::DontDestroyOnLoad(host);
        current = host->AddComponent<NotificationService>();
    }
    return current;
}

void NotificationService::InitializeService(const std::string& playerPrefsPrefix, const std::string& analyticsEvent) {
    m_PlayerPrefsKey = std::string(PlayerPrefsKeyFormat);
    // With the prefix "demo" the key becomes "demo.Notifications.NotificationService".
    m_PlayerPrefsKey.replace(m_PlayerPrefsKey.find("{0}"), 3, playerPrefsPrefix);
    m_AnalyticsEventName = analyticsEvent;
    // The cached list may have been loaded while the key was empty or different; dropping it makes
    // the next access read under the new key.
    m_CurrentScheduledNotifications.reset();
    VumoCore::Analytics::AnalyticsService::RegisterEventInfoDecorator(
        std::static_pointer_cast<VumoCore::Analytics::IAnalyticsEventInfoDecorator>(
            SelfRef<NotificationService>().shared()));
    (void)CurrentScheduledNotifications();
    NotificationUtil::RequestAuthorizationWithOptions();
    PerformNotificationsCheck();
}

VumoNotificationData& NotificationService::CurrentScheduledNotifications() {
    if (!m_CurrentScheduledNotifications) {
        const std::string text =
            m_PlayerPrefsKey.empty() ? std::string() : engine::PlayerPrefs::GetString(m_PlayerPrefsKey);
        auto stored = text.empty() ? std::nullopt : VumoNotificationData::FromJsonText(text);
        m_CurrentScheduledNotifications = stored ? std::move(*stored) : VumoNotificationData();
    }
    return *m_CurrentScheduledNotifications;
}

// Returns a copy, so a caller can remove notifications from the service while it walks the result.
std::vector<VumoNotification> NotificationService::GetCurrentListOfVumoNotifications() {
    return CurrentScheduledNotifications().notifications;
}

void NotificationService::Save() {
    if (m_PlayerPrefsKey.empty()) return;
    engine::PlayerPrefs::SetString(m_PlayerPrefsKey, CurrentScheduledNotifications().ToJsonText());
    engine::PlayerPrefs::Save();
}

bool NotificationService::ScheduleNotification(const VumoNotification& notification) {
    if (HasPassed(notification)) return false;
    auto& list = CurrentScheduledNotifications().notifications;
    // A known ID is refused even with a new time or text; to reschedule, the kept entry has to be
    // removed first.
    if (std::any_of(list.begin(), list.end(), [&](const VumoNotification& n) { return n.ID == notification.ID; }))
        return false;
    list.push_back(notification);
    Save();
    NotificationUtil::ScheduleNotification(&notification);
    return true;
}

bool NotificationService::RemoveAndCancelNotification(const VumoNotification& notification) {
    auto& list = CurrentScheduledNotifications().notifications;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const VumoNotification& n) { return n.ID == notification.ID; });
    // Noted before the erase, which invalidates the iterator.
    const bool removed = it != list.end();
    if (removed) list.erase(it);
    NotificationUtil::CancelNotification(&notification);
    return removed;
}

void NotificationService::PerformNotificationsCheck() {
    auto& list = CurrentScheduledNotifications().notifications;
    // Runs from the back, since an erase shifts only entries already visited: with A past, B to
    // come and C past, C goes first, then A, and B stays.
    for (size_t i = list.size(); i-- > 0;) {
        if (!HasPassed(list[i])) continue;
        // The cancel call still needs the notification after its entry is erased, hence the copy.
        const VumoNotification past = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        NotificationUtil::CancelNotification(&past);
    }
    // Also writes out earlier removals that RemoveAndCancelNotification left unsaved.
    Save();
}

VumoCore::Analytics::EventInfo NotificationService::DecorateEventInfo(const std::string& eventName,
                                                                      VumoCore::Analytics::EventInfo eventInfo) {
    if (eventName != m_AnalyticsEventName || m_AnalyticsEventName.empty() || !LastFiredNotification) return eventInfo;
    eventInfo["Notification Campaign"] = LastFiredNotification->ID;
    if (auto extra = LastFiredNotification->GetExtraData()) {
        if (auto it = extra->find("Action"); it != extra->end()) eventInfo["Notification Action"] = it->second;
    }
    // Used up here, so one fired notification marks a single event; events with other names leave
    // it waiting.
    LastFiredNotification.reset();
    return eventInfo;
}

void NotificationService::OnApplicationPause(bool paused) {
    if (!paused) PerformNotificationsCheck();
}

void NotificationService::OnDestroy() {
    VumoCore::Analytics::AnalyticsService::UnregisterEventInfoDecorator(
        std::static_pointer_cast<VumoCore::Analytics::IAnalyticsEventInfoDecorator>(
            SelfRef<NotificationService>().shared()));
    if (CurrentService().get() == this) CurrentService() = nullptr;
}

} // namespace VumoNotifications
