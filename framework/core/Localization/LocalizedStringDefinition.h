// LocalizedStringDefinition: an authored name for one string, its key and default text (the
// parents area's language menu lists its options with these).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizedStringDefinition : public engine::ScriptableObject {
public:
    const std::string& Key() const { return m_Key; }
    const std::string& DefaultValue() const { return m_DefaultValue; }
    void SetValues(std::string key, std::string defaultValue) {
        m_Key = std::move(key);
        m_DefaultValue = std::move(defaultValue);
    }
    void Deserialize(const nlohmann::json& json) override;

private:
    std::string m_Key;
    std::string m_DefaultValue;
};

} // namespace VumoLocalization
