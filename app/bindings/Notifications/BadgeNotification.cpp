/*
 * Forwards the badge calls to a platform object created on first use, and lets that object
 * decorate the app's exit event. The platform and the exit event's name share one state object,
 * and the binding reset returns it and the public statics of AppIconBadgeUtility to their starting
 * values.
 */
#include "app/bindings/Notifications/BadgeNotification.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

namespace VumoNotifications {

namespace {
struct BadgeState {
    std::shared_ptr<IBadgeNotificationPlatform> platform;
    std::string eventAppExit;
};
BadgeState& Badge() {
    static auto* state = new BadgeState();
    return *state;
}
// The counters and actions live outside BadgeState, so they are cleared one by one; a new static
// needs a line here or its value outlasts a reset.
const bool g_BadgeReset = PipkinApp::Bindings::BindingState::RegisterReset([] {
    Badge() = BadgeState();
    AppIconBadgeUtility::ElapsedDaysSinceBadgeShown = 0;
    AppIconBadgeUtility::WasBadgeShown = false;
    AppIconBadgeUtility::NumberOfTimesBadgeShown = 0;
    AppIconBadgeUtility::RegisterBadgeNotificationAction = nullptr;
    AppIconBadgeUtility::DidRegisterForBadgeNotificationAction = nullptr;
});
} // namespace

int AppIconBadgeUtility::ElapsedDaysSinceBadgeShown = 0;
bool AppIconBadgeUtility::WasBadgeShown = false;
int AppIconBadgeUtility::NumberOfTimesBadgeShown = 0;
std::function<void()> AppIconBadgeUtility::RegisterBadgeNotificationAction;
std::function<void()> AppIconBadgeUtility::DidRegisterForBadgeNotificationAction;

BadgeNotificationMockPlatform::BadgeNotificationMockPlatform() {
    engine::Debug::Log("Badge Notification - Mock Platform");
}

// The reference is valid until a reset releases the platform; the next call then creates a new
// one.
IBadgeNotificationPlatform& BadgeNotification::Platform() {
    if (!Badge().platform) Badge().platform = std::make_shared<BadgeNotificationMockPlatform>();
    return *Badge().platform;
}

// Returned by reference so the app can assign the name; empty means not set.
std::string& BadgeNotification::EventAppExit() { return Badge().eventAppExit; }

void BadgeNotification::RegisterForBadgeNotifications() { Platform().RegisterForBadgeNotifications(); }
void BadgeNotification::ScheduleBadgeNotification(int number, const VumoUtils::DateTime& date) {
    Platform().ScheduleBadgeNotification(number, date);
}
void BadgeNotification::OnApplicationPause(bool isPaused) { Platform().OnApplicationPause(isPaused); }
void BadgeNotification::TearDown() { Platform().TearDown(); }
std::int32_t BadgeNotification::DecorateEventInfoPriority() { return Platform().DecorateEventInfoPriority(); }

// With the exit event set to "Quit", "Quit" goes through the platform and "Level Up" comes back
// unchanged without a log line. With no name set, whatever event arrives comes back unchanged and
// logs the warning.
VumoCore::Analytics::EventInfo BadgeNotification::DecorateEventInfo(const std::string& eventName,
                                                                    VumoCore::Analytics::EventInfo eventInfo) {
    const std::string& exit = EventAppExit();
    if (!exit.empty() && eventName == exit) return Platform().DecorateEventInfo(std::move(eventInfo));
    if (exit.empty())
        engine::Debug::LogWarning("[Badge Notification] Unable to track Analytic event AppExit because "
                                  "BadgeNotification.EventAppExit was never set.");
    return eventInfo;
}

} // namespace VumoNotifications
