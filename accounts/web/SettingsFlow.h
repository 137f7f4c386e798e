// SettingsFlow: the account settings of the remote flow configuration ("settings":
// {"forceAccountCreation": bool}): whether account creation is pushed on the grown-up. A missing
// or unreadable flag reads as not forced. The presets (the default, not forced; forced) and their
// JSON records serve the developer tools' stand-ins and the tests.
#pragma once

#include "accounts/Export.h"

#include <nlohmann/json_fwd.hpp>

namespace VumoStore::Accounts {

class ACCOUNTS_API SettingsFlow {
public:
    struct ACCOUNTS_API Presets {
        static SettingsFlow Default();
        static SettingsFlow ForceAccountCreation();
    };
    struct ACCOUNTS_API Json {
        static nlohmann::json Default();
        static nlohmann::json ForceAccountCreation();
    };

    SettingsFlow() = default;
    explicit SettingsFlow(bool forceAccountCreation) : m_ForceAccountCreation(forceAccountCreation) {}
    // From the answer's "settings" member.
    explicit SettingsFlow(const nlohmann::json& json);

    bool ForceAccountCreation() const { return m_ForceAccountCreation; }
    // The record as the configuration answer carries it.
    nlohmann::json ToJson() const;

private:
    bool m_ForceAccountCreation = false;
};

} // namespace VumoStore::Accounts
