/*
 * Decides the preference and date rules from the current store and clock. IsEligible answers a
 * presence check directly and otherwise reads the value, with the rule's default as fallback, and
 * hands it to Compare. IsInDateWindow parses its bounds on each call and keeps nothing between
 * calls.
 */
#include "menu/modules/PlayerPrefChecks.h"

#include "menu/modules/DateTimeProvider.h"

#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/io/PlayerPrefs.h"

namespace PipkinBundle::Menu::EligibilityRules {

namespace {
// The stored value stands on the left: stored 7 against value 5 passes GreaterThan. HasKey lands
// in the default branch, so callers must handle it before.
template <class T>
bool CompareOrdered(T stored, IntCheck check, T value) {
    switch (check) {
    case IntCheck::GreaterThan: return stored > value;
    case IntCheck::GreaterThanOrEqualTo: return stored >= value;
    case IntCheck::EqualTo: return stored == value;
    case IntCheck::LessThanOrEqualTo: return stored <= value;
    case IntCheck::LessThan: return stored < value;
    default: return false;
    }
}

// A parsed side of the window as a universal clock value; false when the text is empty or does
// not parse. The sortable "u" form is universal as written; the general parser gives local time.
bool ParseUtc(const std::string& text, VumoUtils::DateTime& out) {
    if (text.empty()) return false;
    // A parser that throws counts as unreadable text, the same as one that returns false.
    try {
        VumoUtils::DateTime parsed;
        if (!VumoUtils::DateTimeUtil::TryParse(text, parsed)) return false;
        // Only local times are shifted; other kinds are taken as they stand.
        out = parsed.Kind() == VumoUtils::DateTimeKind::Local ? parsed.ToUniversalTime() : parsed;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

bool PlayerPrefChecks::Compare(int prefValue, IntCheck check, int value) {
    return CompareOrdered(prefValue, check, value);
}
bool PlayerPrefChecks::Compare(float prefValue, FloatCheck check, float value) {
    return CompareOrdered(prefValue, check, value);
}
bool PlayerPrefChecks::Compare(const std::string& prefValue, StringCheck check, const std::string& value) {
    return check == StringCheck::EqualToValue && prefValue == value;
}

bool PlayerPrefChecks::IsEligible(const std::string& key, IntCheck check, int value, int defaultValue) {
    // Tested before the read, since the default would hide whether the key exists. In the other
    // checks the default is compared like a stored value: a missing key with default 0 passes
    // LessThan 5.
    if (check == IntCheck::HasKey) return engine::PlayerPrefs::HasKey(key);
    return Compare(engine::PlayerPrefs::GetInt(key, defaultValue), check, value);
}
bool PlayerPrefChecks::IsEligible(const std::string& key, FloatCheck check, float value, float defaultValue) {
    if (check == IntCheck::HasKey) return engine::PlayerPrefs::HasKey(key);
    return Compare(engine::PlayerPrefs::GetFloat(key, defaultValue), check, value);
}
bool PlayerPrefChecks::IsEligible(const std::string& key, StringCheck check, const std::string& value,
                                  const std::string& defaultValue) {
    if (check == StringCheck::HasKey) return engine::PlayerPrefs::HasKey(key);
    return Compare(engine::PlayerPrefs::GetString(key, defaultValue), check, value);
}

bool IsInDateWindow(const std::string& after, const std::string& before) {
    // Read once so both sides judge the same moment. For a window from 10:00 to 12:00, exactly
    // 10:00 passes and exactly 12:00 does not.
    const VumoUtils::DateTime now = DateTime::DateTimeProvider::UtcNow();
    VumoUtils::DateTime bound;
    if (ParseUtc(after, bound) && now < bound) return false;
    if (ParseUtc(before, bound) && !(now < bound)) return false;
    return true;
}

} // namespace PipkinBundle::Menu::EligibilityRules
