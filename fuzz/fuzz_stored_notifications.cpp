// Fuzz target: the kept list of scheduled notifications as read back from the preferences
// (VumoNotificationData::FromJsonText) and the dates inside it (VumoNotification::TryParseInvariant).
// Properties checked: a list that reads writes back to a text that reads as the same list, and a
// date that reads writes back to a text that reads as the same date.
#include "FuzzSupport.h"

#include "app/bindings/Notifications/VumoNotification.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VumoNotifications;
    const std::string input(pipkin::fuzz::Bytes(data, size));
    if (const auto list = VumoNotificationData::FromJsonText(input)) {
        const std::string text = list->ToJsonText();
        const auto again = VumoNotificationData::FromJsonText(text);
        if (!again || again->ToJsonText() != text) pipkin::fuzz::Fail("a kept list does not read back as written");
    }
    VumoUtils::DateTime date;
    if (VumoNotification::TryParseInvariant(input, date)) {
        const std::string text = VumoNotification::ToRoundTripString(date);
        VumoUtils::DateTime again;
        if (!VumoNotification::TryParseInvariant(text, again) || VumoNotification::ToRoundTripString(again) != text)
            pipkin::fuzz::Fail("a notification date does not read back as written");
    }
    return 0;
}
