/*
 * Reads and writes three-part app versions, as dotted text and as a JSON record. The two readers
 * treat bad input differently: Parse rejects the whole text, while the JSON constructor replaces
 * just the bad part with 0. The presets derive their versions from the running app's own.
 */
#include "accounts/web/UpdateVersionFlow.h"

#include "screens/apps/AppInfoUtil.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cstdint>

namespace VumoStore::Accounts {

std::string UpdateVersion::ToString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(build);
}

std::optional<UpdateVersion> UpdateVersion::Parse(const std::string& text) {
    UpdateVersion v;
    int* parts[] = {&v.major, &v.minor, &v.build};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        auto [next, ec] = std::from_chars(p, end, *parts[i]);
        // from_chars skips no spaces, takes no plus sign and reports a number too big for int, so
        // " 1.2.3", "+1.2.3" and "99999999999.0.0" all fail. It does accept a minus sign, hence
        // the test for negatives.
        if (ec != std::errc() || next == p || *parts[i] < 0) return std::nullopt;
        p = next;
        if (i < 2) {
            if (p == end || *p != '.') return std::nullopt;
            ++p;
        }
    }
    if (p != end) return std::nullopt;
    return v;
}

UpdateVersionFlow::UpdateVersionFlow(const nlohmann::json& json) {
    if (!json.is_object()) return;
    // Only what a stored version text reads back as: a part outside 0 to INT_MAX would be
    // announced as a version that cannot be remembered (or as another one, cut to an int).
    auto read = [&](const char* name) {
        auto it = json.find(name);
        if (it == json.end() || !it->is_number_integer()) return 0;
        // Parsed non-negative numbers are unsigned, while the ints ToJson writes are signed, so
        // both kinds must be handled. For example, 4294967297 gives 0 here, where a bare cast
        // would cut it to 1.
        if (it->is_number_unsigned()) {
            const auto value = it->get<std::uint64_t>();
            return value <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(value) : 0;
        }
        const auto value = it->get<std::int64_t>();
        return value >= 0 && value <= INT_MAX ? static_cast<int>(value) : 0;
    };
    m_UpdateVersion = {read("major"), read("minor"), read("build")};
}

nlohmann::json UpdateVersionFlow::ToJson() const {
    return {{"major", m_UpdateVersion.major}, {"minor", m_UpdateVersion.minor}, {"build", m_UpdateVersion.build}};
}

UpdateVersionFlow UpdateVersionFlow::Presets::NoUpdate() {
    const auto app = AppInfoUtil::Version();
    return {app.Major, app.Minor, app.Build};
}

UpdateVersionFlow UpdateVersionFlow::Presets::UpdateAvailable() {
    const auto app = AppInfoUtil::Version();
    // Major is compared first, so raising it alone is enough: an app at 2.3.4 gets 3.3.4.
    return {app.Major + 1, app.Minor, app.Build};
}

nlohmann::json UpdateVersionFlow::Json::NoUpdate() { return Presets::NoUpdate().ToJson(); }
nlohmann::json UpdateVersionFlow::Json::UpdateAvailable() { return Presets::UpdateAvailable().ToJson(); }

} // namespace VumoStore::Accounts
