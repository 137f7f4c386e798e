#include "accounts/web/UpdateVersionFlow.h"

#include "screens/apps/AppInfoUtil.h"

#include <nlohmann/json.hpp>

#include <charconv>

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
    auto read = [&](const char* name) {
        auto it = json.find(name);
        return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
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
    return {app.Major + 1, app.Minor, app.Build};
}

nlohmann::json UpdateVersionFlow::Json::NoUpdate() { return Presets::NoUpdate().ToJson(); }
nlohmann::json UpdateVersionFlow::Json::UpdateAvailable() { return Presets::UpdateAvailable().ToJson(); }

} // namespace VumoStore::Accounts
