/*
 * Fills the rule assets from their JSON fields and registers the four concrete kinds with the type
 * registry. Nothing is evaluated here; the IsEligible methods read the stored fields later.
 */
#include "menu/modules/EligibilityRuleAssets.h"

#include "framework/core/Serialization/JsonFields.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace PipkinBundle::Menu::EligibilityRules {

using VumoCore::internal::IntField;
using VumoCore::internal::StringField;

void DateEligibilityRuleInfo::Deserialize(const nlohmann::json& j) {
    m_EligibleAfter = StringField(j, "m_EligibleAfter");
    m_EligibleBefore = StringField(j, "m_EligibleBefore");
}

void PlayerPrefEligibilityRuleInfo::Deserialize(const nlohmann::json& j) {
    m_PlayerPrefKey = StringField(j, "m_PlayerPrefKey");
}

void IntPlayerPrefEligibilityRuleInfo::Deserialize(const nlohmann::json& j) {
    // The base reads the key; without this call the check would run against an empty one.
    PlayerPrefEligibilityRuleInfo::Deserialize(j);
    // The check is stored as a number, so the numbering of the enum's values is part of the file
    // format.
    m_Check = static_cast<IntCheck>(IntField(j, "m_Check"));
    m_CheckValue = static_cast<int>(IntField(j, "m_CheckValue"));
    m_DefaultValue = static_cast<int>(IntField(j, "m_DefaultValue"));
}

void FloatPlayerPrefEligibilityRuleInfo::Deserialize(const nlohmann::json& j) {
    PlayerPrefEligibilityRuleInfo::Deserialize(j);
    m_Check = static_cast<FloatCheck>(IntField(j, "m_Check"));
    // A missing number falls back to 0; one of another JSON type, such as text, makes the read
    // throw.
    m_CheckValue = j.value("m_CheckValue", 0.0f);
    m_DefaultValue = j.value("m_DefaultValue", 0.0f);
}

void StringPlayerPrefEligibilityRuleInfo::Deserialize(const nlohmann::json& j) {
    PlayerPrefEligibilityRuleInfo::Deserialize(j);
    m_Check = static_cast<StringCheck>(IntField(j, "m_Check"));
    m_CheckValue = StringField(j, "m_CheckValue");
    m_DefaultValue = StringField(j, "m_DefaultValue");
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterEligibilityRuleAssets() {
    // The shared base, PlayerPrefEligibilityRuleInfo, is not listed: it holds a key but no check.
    engine::TypeRegistry::Register<DateEligibilityRuleInfo>();
    engine::TypeRegistry::Register<IntPlayerPrefEligibilityRuleInfo>();
    engine::TypeRegistry::Register<FloatPlayerPrefEligibilityRuleInfo>();
    engine::TypeRegistry::Register<StringPlayerPrefEligibilityRuleInfo>();
}

} // namespace PipkinBundle::Menu::EligibilityRules
