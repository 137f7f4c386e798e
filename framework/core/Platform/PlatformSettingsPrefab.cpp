// PlatformSettingsPrefab: the template builder of settings objects and the registry of the
// component types they may carry. An unknown component type is skipped with a warning.
#include "framework/core/Platform/PlatformSettingsPrefab.h"

#include "engine/core/Debug.h"
#include "engine/core/Templates.h"

#include <map>

namespace VumoPlatform {

namespace {

// Turns a settings template's JSON into a game object that carries a PlatformSettingsPrefab and
// the settings components its entries name. RegisterSettingsComponent stores a factory under each
// type name in this map, and BuildSettings looks up an entry's "$type" there, so a type must be
// registered before a template that uses it is built.
std::map<std::string, PlatformSettingsPrefab::ComponentFactory, std::less<>>& Factories() {
    static auto* factories = new std::map<std::string, PlatformSettingsPrefab::ComponentFactory, std::less<>>();
    return *factories;
}

VumoPlatform::Platform ReadPlatform(const nlohmann::json& value) {
    // An integer is cast without a check that it names a member, so 99 stays 99. Values that are
    // neither integer nor string give Unknown.
    if (value.is_number_integer()) return static_cast<VumoPlatform::Platform>(value.get<int>());
    VumoPlatform::Platform platform = VumoPlatform::Platform::Unknown;
    if (value.is_string()) TryParsePlatform(value.get<std::string>(), platform);
    return platform;
}

engine::Ref<engine::GameObject> BuildSettings(const nlohmann::json& params, engine::AssetImportContext& context) {
    std::string name = context.path;
    // The folder part goes first, so a dot in a folder name cannot cut the name short.
    // "settings/GooglePlay-Default.prefab.json" becomes "GooglePlay-Default", since the cut at the
    // first dot removes both extensions.
    if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name = name.substr(0, dot);
    auto go = engine::GameObject::Create(name);
    auto marker = go->AddComponent<PlatformSettingsPrefab>();
    if (auto it = params.find("m_Platform"); it != params.end()) marker->SetPlatform(ReadPlatform(*it));
    if (auto it = params.find("components"); it != params.end() && it->is_array()) {
        for (const auto& fields : *it) {
            std::string type = fields.is_object() ? fields.value("$type", std::string()) : std::string();
            auto factory = Factories().find(type);
            if (factory == Factories().end()) {
                engine::Debug::LogWarning("[PlatformSettingsPrefab] Unknown settings component '" + type + "' in " +
                                          context.path);
                continue;
            }
            // The factory receives the whole entry, "$type" included, and is itself responsible
            // for adding the component to the object.
            factory->second(*go, fields, context);
        }
    }
    return go;
}

} // namespace

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterPlatformSettingsPrefab() {
    engine::TemplateRegistry::Register("VumoPlatform.PlatformSettingsPrefab", &BuildSettings);
}

PlatformSettingsPrefab::~PlatformSettingsPrefab() = default;

void PlatformSettingsPrefab::RegisterSettingsComponent(const std::string& fullTypeName, ComponentFactory factory) {
    // Registering a name again replaces its earlier factory.
    Factories()[fullTypeName] = std::move(factory);
}

} // namespace VumoPlatform
