// CloudConnectOptions: the product's project in the engine maker's online services (an authored
// object referenced by the product information), and the build-time checks of its values.
#pragma once

#include "engine/core/ScriptableObject.h"
#include "framework/core/Export.h"

#include <string>

namespace VumoPlatform {

class FRAMEWORK_CORE_API CloudConnectOptions : public engine::ScriptableObject {
public:
    const std::string& ProjectId() const { return m_ProjectId; }
    const std::string& ProjectName() const { return m_ProjectName; }

    // The options of the Production product information of the active variant; null when missing.
    static engine::Ref<CloudConnectOptions> Current();
    static bool IsValidProjectId(const std::string& value, std::string& error);
    static bool IsValidProjectName(const std::string& value, std::string& error);
    bool IsValid(std::string& error) const;
    // Logs the outcome; false when there are no current options or a value is invalid.
    static bool Validate();

    void Deserialize(const nlohmann::json& json) override;

private:
    std::string m_ProjectId;
    std::string m_ProjectName;
};

} // namespace VumoPlatform
