// The stand-alone rule assets: a date window and the checks of one stored preference, each a
// configuration asset of its own that a module library entry or a graph node can name.
#pragma once

#include "menu/Export.h"

#include "menu/modules/IEligibilityRule.h"
#include "menu/modules/PlayerPrefChecks.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace PipkinBundle::Menu::EligibilityRules {

class MENU_API DateEligibilityRuleInfo : public engine::ScriptableObject, public IEligibilityRule {
public:
    // Both bounds are kept as text and handed to IsInDateWindow on every call; nothing is worked
    // out in advance, so the answer can change while the asset stays loaded.
    std::string m_EligibleAfter, m_EligibleBefore;
    bool IsEligible() const override { return IsInDateWindow(m_EligibleAfter, m_EligibleBefore); }
    void Deserialize(const nlohmann::json& json) override;
};

// Holds the key that the three typed rules below share. It leaves IsEligible open, so a new kind
// must supply the check, and its Deserialize must call this one to get the key.
class MENU_API PlayerPrefEligibilityRuleInfo : public engine::ScriptableObject, public IEligibilityRule {
public:
    std::string m_PlayerPrefKey;
    void Deserialize(const nlohmann::json& json) override;
};

// Hands its four fields to PlayerPrefChecks on each call and keeps no result. The float and string
// rules follow the same pattern with their own check enums.
class MENU_API IntPlayerPrefEligibilityRuleInfo : public PlayerPrefEligibilityRuleInfo {
public:
    IntCheck m_Check = IntCheck::HasKey;
    int m_CheckValue = 0, m_DefaultValue = 0;
    bool IsEligible() const override {
        return PlayerPrefChecks::IsEligible(m_PlayerPrefKey, m_Check, m_CheckValue, m_DefaultValue);
    }
    void Deserialize(const nlohmann::json& json) override;
};

class FloatPlayerPrefEligibilityRuleInfo : public PlayerPrefEligibilityRuleInfo {
public:
    FloatCheck m_Check = FloatCheck::HasKey;
    float m_CheckValue = 0, m_DefaultValue = 0;
    bool IsEligible() const override {
        return PlayerPrefChecks::IsEligible(m_PlayerPrefKey, m_Check, m_CheckValue, m_DefaultValue);
    }
    void Deserialize(const nlohmann::json& json) override;
};

// Both the value to compare with and the default are text here, empty until read.
class StringPlayerPrefEligibilityRuleInfo : public PlayerPrefEligibilityRuleInfo {
public:
    StringCheck m_Check = StringCheck::HasKey;
    std::string m_CheckValue, m_DefaultValue;
    bool IsEligible() const override {
        return PlayerPrefChecks::IsEligible(m_PlayerPrefKey, m_Check, m_CheckValue, m_DefaultValue);
    }
    void Deserialize(const nlohmann::json& json) override;
};

} // namespace PipkinBundle::Menu::EligibilityRules
