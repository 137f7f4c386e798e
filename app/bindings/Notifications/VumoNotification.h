// VumoNotification: one local notification the app keeps in its own list (identity, text, optional
// image and sound, fire time, extra data as two parallel lists), and VumoNotificationData, the list
// as it is stored in the preferences. The fire time is kept as text in the round-trip form
// ("2026-12-29T08:30:00.0000000+01:00"); a text that cannot be read gives the zero date, which
// lies before every real time.
#pragma once

#include "app/Export.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VumoNotifications {

class APP_API VumoNotification {
public:
    using ExtraData = std::vector<std::pair<std::string, std::string>>;

    VumoNotification() = default;
    VumoNotification(std::string id, const VumoUtils::DateTime& date, std::string bodyText,
                     const ExtraData* extraData = nullptr);

    std::string ID;
    std::int32_t IDNumber = 0;
    std::string BodyText;
    std::string ImageFile;
    std::string SoundFile;

    VumoUtils::DateTime ScheduledTime() const;
    // Written in the general invariant form ("12/29/2026 08:30:00"), without its zone.
    void SetScheduledTime(const VumoUtils::DateTime& date);
    // "dd-MM-yyyy HH:mm:ss".
    std::string ScheduledTimeString() const;
    const std::string& ScheduledTimeText() const { return m_ScheduledTimeInvariantString; }

    // None (and an error in the log) when the two lists differ in length.
    std::optional<std::map<std::string, std::string>> GetExtraData() const;

    // A hash of the UTF-16 units of the text that is the same in every run and on every device.
    static std::int32_t GetDeterministicHashCode(const std::string& value);

    // The round-trip form of a date: UTC dates end in "Z", local ones in their offset, dates of
    // unspecified kind in nothing.
    static std::string ToRoundTripString(const VumoUtils::DateTime& date);
    // Reads the round-trip form (keeping the kind it carries) or the general invariant form.
    static bool TryParseInvariant(const std::string& text, VumoUtils::DateTime& date);

    nlohmann::ordered_json ToJson() const;
    // Members that are missing or of the wrong kind keep their defaults.
    static VumoNotification FromJson(const nlohmann::json& json);

private:
    std::string m_ScheduledTimeInvariantString;
    std::vector<std::string> m_Keys;
    std::vector<std::string> m_Values;
};

struct APP_API VumoNotificationData {
    std::vector<VumoNotification> notifications;

    std::string ToJsonText() const;
    // None for text that holds no JSON object.
    static std::optional<VumoNotificationData> FromJsonText(const std::string& text);
};

} // namespace VumoNotifications
