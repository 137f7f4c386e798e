/*
 * Decides whether configuration nodes are built, by asking the flags on a node about a stored
 * preference, the account's sign-in state, a date range or the current platform. Template fields
 * fill each flag first through ApplyTemplateFields; AreFlagsEnabled then joins the answers. The
 * flags share no state with one another, and each has its own answer for missing or unreadable
 * input. The last function registers the flag types, together with the event senders and
 * receivers, as template components.
 */
#include "parents_area/core/FeatureFlags.h"

#include "screens/core/IAccountModel.h"
#include "screens/core/IStoreModel.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <sstream>

namespace VumoParentsArea {

bool AreFlagsEnabled(const engine::GameObject& node) {
    // Flags combine by AND alone, so an either-or rule has to live inside a single flag. Flags
    // after the first no are not evaluated, so nothing may depend on their IsEnabled having run.
    for (auto& flag : node.GetComponents<IConfigFeatureFlag>())
        if (!flag->IsEnabled()) return false;
    return true;
}

namespace {
// A missing key or a non-integer value gives the fallback. The integer is cast without a range
// check, so code that reads these enums has to cope with numbers that have no named value.
template <class E>
E EnumField(const nlohmann::json& fields, const char* key, E fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_number_integer() ? static_cast<E>(it->get<int>()) : fallback;
}
} // namespace

bool BooleanPlayerPrefsFeatureFlag::Evaluation() {
    // The error answer is returned as it is and never goes through m_EvaluationPassResult. With
    // FeatureDisabled as the pass result, a saved "false" turns the feature on, while an
    // unreadable value still gives m_ErrorResult.
    const bool errorAnswer = PreliminaryErrorEvaluation();
    if (m_PlayerPrefsKey.empty()) {
        engine::Debug::LogWarning("[BooleanPlayerPrefsFeatureFlag] Player Prefs Key SerializeField is empty.");
        return errorAnswer;
    }
    bool condition = false;
    switch (m_EvaluationCondition) {
    case EvaluationCondition::KeyDoesNotExist: condition = !engine::PlayerPrefs::HasKey(m_PlayerPrefsKey); break;
    case EvaluationCondition::SavedValue:
        if (!TryGetKeyValueAsBoolean(m_PlayerPrefsKey, condition)) return errorAnswer;
        break;
    // Covers KeyExists and also any number from the template that matches no named condition.
    default: condition = engine::PlayerPrefs::HasKey(m_PlayerPrefsKey); break;
    }
    return PreliminaryResultEvaluation(condition);
}

// The text form is tried first, and the integer form only when the text comes back empty. On
// failure result stays false, so callers must check the return value to tell a stored false from
// an unreadable one.
bool BooleanPlayerPrefsFeatureFlag::TryGetKeyValueAsBoolean(const std::string& key, bool& result) {
    result = false;
    if (key.empty()) return false;
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::Debug::LogWarning("[BooleanPlayerPrefsFeatureFlag] No PlayerPrefs Key matching \"" + key + "\" found.");
        return false;
    }
    std::string text = engine::PlayerPrefs::GetString(key, "");
    if (!text.empty()) {
        // The cast to unsigned char matters: std::tolower is undefined for negative char values,
        // which bytes outside ASCII can be.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const auto first = text.find_first_not_of(" \t\r\n");
        const auto last = text.find_last_not_of(" \t\r\n");
        // For " TRUE " first is 1 and last is 4, so substr(1, 4) leaves "true". Text of whitespace
        // alone has no first character, and substr would throw on npos; it becomes empty here and
        // fails below without trying the integer.
        text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
        if (text == "true" || text == "false") {
            result = text == "true";
            return true;
        }
        engine::Debug::LogWarning("[BooleanPlayerPrefsFeatureFlag] Key Value \"" + text +
                                  "\" cannot be interpreted as a boolean.");
        return false;
    }
    const int value = engine::PlayerPrefs::GetInt(key, 0);
    if (value == 0 || value == 1) {
        result = value == 1;
        return true;
    }
    engine::Debug::LogWarning("[BooleanPlayerPrefsFeatureFlag] Stored value (" + std::to_string(value) +
                              ") is of type integer but cannot be interpreted as a boolean.");
    return false;
}

void AbstractPlayerPrefsFeatureFlag::ApplyTemplateFields(const nlohmann::json& fields,
                                                         const VumoStore::TemplateReferences&) {
    m_PlayerPrefsKey = fields.value("m_PlayerPrefsKey", std::string());
    // The fallbacks repeat the member defaults in the header; change both together.
    m_EvaluationCondition = EnumField(fields, "m_EvaluationCondition", EvaluationCondition::SavedValue);
    m_EvaluationPassResult = EnumField(fields, "m_EvaluationPassResult", EvaluationPassResult::FeatureEnabled);
    m_ErrorResult = EnumField(fields, "m_ErrorResult", ErrorResult::FeatureDisabled);
}

bool AccountSignedInFeatureFlag::IsEnabled() {
    auto provider = gameObject()->GetComponent<IStoreModelDataProvider>();
    auto model = provider ? provider->StoreModel() : nullptr;
    auto account = model ? model->Account() : nullptr;
    // Without a provider on this same node, a model or an account, the flag is off for both
    // sign-in types, so a node meant for signed-out users is hidden too.
    if (!account) return false;
    const bool signedIn = account->IsUserSignedIn();
    return m_SignInType == SignInType::OnlyShowWhenUserIsSignedIn ? signedIn : !signedIn;
}

void AccountSignedInFeatureFlag::ApplyTemplateFields(const nlohmann::json& fields,
                                                     const VumoStore::TemplateReferences&) {
    m_SignInType = EnumField(fields, "m_SignInType", SignInType::OnlyShowWhenUserIsSignedIn);
}

// Tries the patterns in turn and takes the first that consumes the whole text, apart from trailing
// whitespace. "2024-05-01 10:00:00Z" matches the first; "2024-05-01" runs out of input in the
// longer ones and matches the last, giving midnight because tm starts zeroed. The Z is matched as
// a plain letter and shifts nothing.
std::optional<std::time_t> DateRestrictionFeatureFlag::Parse(const std::string& text) {
    for (const char* pattern : {"%Y-%m-%d %H:%M:%SZ", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d %H:%M:%S", "%Y-%m-%d"}) {
        std::tm tm{};
        std::istringstream in(text);
        in >> std::get_time(&tm, pattern);
        // Checked before skipping whitespace, because std::ws can itself set the fail bit when the
        // input is already at its end.
        if (in.fail()) continue;
        in >> std::ws;
        if (!in.eof()) continue;
        // A negative value lets mktime work out whether daylight saving time applies on that date;
        // 0 would force standard time.
        tm.tm_isdst = -1;
        return std::mktime(&tm);
    }
    return std::nullopt;
}

// With start "2024-05-01" and last "2024-05-03 12:00:00" this holds from midnight on the 1st up to
// and including 12:00:00 on the 3rd. A last date without a time means 00:00:00 of that day, so to
// cover the whole day it needs an explicit time.
bool DateRestrictionFeatureFlag::IsEnabledAt(std::time_t now) const {
    auto start = Parse(m_StartDate);
    if (!start) return false;
    auto last = Parse(m_LastDate);
    return now >= *start && (!last || now <= *last);
}

bool DateRestrictionFeatureFlag::IsEnabled() { return IsEnabledAt(std::time(nullptr)); }

void DateRestrictionFeatureFlag::ApplyTemplateFields(const nlohmann::json& fields,
                                                     const VumoStore::TemplateReferences&) {
    m_StartDate = fields.value("m_StartDate", std::string());
    m_LastDate = fields.value("m_LastDate", std::string());
}

// An empty list matches no platform, so a node whose template names none that can be parsed is
// never built.
bool PlatformFeatureFlag::IsEnabled() {
    return std::find(m_SupportedPlatforms.begin(), m_SupportedPlatforms.end(),
                     VumoPlatform::PlatformUtil::ActivePlatform()) != m_SupportedPlatforms.end();
}

void PlatformFeatureFlag::ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) {
    // Applying fields again replaces the list rather than adding to it. Entries that are not
    // strings or do not parse are skipped without a message.
    m_SupportedPlatforms.clear();
    if (auto it = fields.find("m_SupportedPlatforms"); it != fields.end() && it->is_array())
        for (const auto& p : *it) {
            VumoPlatform::Platform platform;
            if (p.is_string() && VumoPlatform::TryParsePlatform(p.get<std::string>(), platform))
                m_SupportedPlatforms.push_back(platform);
        }
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterFeatureFlags() {
    // The calls are chained with &&, so each registration runs only if the one before it returned
    // true.
    ViewTemplate::RegisterComponent<BooleanPlayerPrefsFeatureFlag>() &&
        ViewTemplate::RegisterComponent<AccountSignedInFeatureFlag>() &&
        ViewTemplate::RegisterComponent<DateRestrictionFeatureFlag>() &&
        ViewTemplate::RegisterComponent<PlatformFeatureFlag>() && ViewTemplate::RegisterComponent<EventSender>() &&
        ViewTemplate::RegisterComponent<EventSenderProxy>() &&
        ViewTemplate::RegisterComponent<DownloadedContentCountChangedReceiver>() &&
        ViewTemplate::RegisterComponent<SampleEventReceiver>() &&
        ViewTemplate::RegisterComponent<OtherSampleEventReceiver>();
}

} // namespace VumoParentsArea
