// UpdateVersionFlow: the newest app version the remote flow configuration names ("updateVersion":
// {"major", "minor", "build"}), which the update prompt compares with the app's own. A missing or
// unreadable part, or one outside 0 to INT_MAX, reads as 0, so an answer without the member names 0.0.0. The presets
// (no update: the app's own version; an update: its major part one higher) and their JSON records serve the developer
// tools' stand-ins and the tests.
#pragma once

#include "accounts/Export.h"

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <optional>
#include <string>

namespace VumoStore::Accounts {

struct ACCOUNTS_API UpdateVersion {
    int major = 0, minor = 0, build = 0;
    std::string ToString() const;
    // Nullopt unless the text is three non-negative integers joined by points.
    static std::optional<UpdateVersion> Parse(const std::string& text);
    auto operator<=>(const UpdateVersion&) const = default;
};

class ACCOUNTS_API UpdateVersionFlow {
public:
    struct ACCOUNTS_API Presets {
        static UpdateVersionFlow NoUpdate();
        static UpdateVersionFlow UpdateAvailable();
    };
    struct ACCOUNTS_API Json {
        static nlohmann::json NoUpdate();
        static nlohmann::json UpdateAvailable();
    };

    UpdateVersionFlow() = default;
    UpdateVersionFlow(int major, int minor, int build) : m_UpdateVersion{major, minor, build} {}
    // From the answer's "updateVersion" member (anything but an object reads as 0.0.0).
    explicit UpdateVersionFlow(const nlohmann::json& json);

    const UpdateVersion& Version() const { return m_UpdateVersion; }
    // The record as the configuration answer carries it.
    nlohmann::json ToJson() const;

private:
    UpdateVersion m_UpdateVersion;
};

} // namespace VumoStore::Accounts
