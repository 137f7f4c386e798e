/*
 * Converts the account-creation flag between its JSON record and a bool, with the presets' JSON
 * made through the same ToJson.
 */
#include "accounts/web/SettingsFlow.h"

#include <nlohmann/json.hpp>

namespace VumoStore::Accounts {

SettingsFlow::SettingsFlow(const nlohmann::json& json) {
    if (!json.is_object()) return;
    auto it = json.find("forceAccountCreation");
    // Only a real JSON boolean counts: the text "true" or the number 1 reads as false, without an
    // exception.
    m_ForceAccountCreation = it != json.end() && it->is_boolean() && it->get<bool>();
}

nlohmann::json SettingsFlow::ToJson() const { return {{"forceAccountCreation", m_ForceAccountCreation}}; }

SettingsFlow SettingsFlow::Presets::Default() { return SettingsFlow(false); }
SettingsFlow SettingsFlow::Presets::ForceAccountCreation() { return SettingsFlow(true); }

nlohmann::json SettingsFlow::Json::Default() { return Presets::Default().ToJson(); }
nlohmann::json SettingsFlow::Json::ForceAccountCreation() { return Presets::ForceAccountCreation().ToJson(); }

} // namespace VumoStore::Accounts
