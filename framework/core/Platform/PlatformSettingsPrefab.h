// PlatformSettingsPrefab: marks the root of one settings template (one platform variant in one
// environment); the settings components of the modules (product information, cloud delivery
// options, store options, ...) sit beside it on the same object.
//
// Content form (a .prefab.json):
//   {"$template": "VumoPlatform.PlatformSettingsPrefab", "m_Platform": "GooglePlay",
//    "components": [{"$type": "VumoPlatform.GooglePlayProductInfo", "m_DisplayName": "Pipkin", ...}]}
// Each module registers its settings component type here so the template can carry it.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "framework/core/Platform/Platform.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace VumoPlatform {

class FRAMEWORK_CORE_API PlatformSettingsPrefab : public engine::Component {
public:
    ~PlatformSettingsPrefab() override;
    VumoPlatform::Platform Platform() const { return m_Platform; }
    void SetPlatform(VumoPlatform::Platform platform) { m_Platform = platform; }

    using ComponentFactory = std::function<void(engine::GameObject& settings, const nlohmann::json& fields,
                                                engine::AssetImportContext& context)>;
    // Makes a component type available to settings templates under its full type name.
    static void RegisterSettingsComponent(const std::string& fullTypeName, ComponentFactory factory);
    // For a component type with `void Deserialize(const nlohmann::json&, engine::AssetImportContext&)`.
    template <class T>
    static void RegisterSettingsComponent() {
        RegisterSettingsComponent(
            engine::Type::Of<T>().FullName(),
            [](engine::GameObject& go, const nlohmann::json& fields, engine::AssetImportContext& ctx) {
                go.AddComponent<T>()->Deserialize(fields, ctx);
            });
    }

private:
    VumoPlatform::Platform m_Platform = VumoPlatform::Platform::Unknown;
};

} // namespace VumoPlatform
