// LocalizedStringDefinition: its authored fields.
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizedStringDefinition() { engine::TypeRegistry::Register<LocalizedStringDefinition>(); }

// Both fields are replaced. A missing key gives an empty string, while a key whose value is not a
// string makes json.value throw.
void LocalizedStringDefinition::Deserialize(const nlohmann::json& json) {
    m_Key = json.value("m_Key", std::string());
    m_DefaultValue = json.value("m_DefaultValue", std::string());
}

} // namespace VumoLocalization
