// PlatformVariantManager: its template builder; variants are loaded from the same resources by
// asset path, so every holder of a variant shares one object.
#include "framework/core/Platform/PlatformVariantManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

namespace VumoPlatform {

namespace {

engine::Ref<PlatformVariant> LoadVariant(const nlohmann::json& path, engine::AssetImportContext& context) {
    if (!path.is_string() || !context.loadDependency) return {};
    return context.loadDependency(path.get<std::string>(), engine::Type::Of<PlatformVariant>()).As<PlatformVariant>();
}

engine::Ref<engine::GameObject> BuildManager(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto go = engine::GameObject::Create("PlatformVariantManager");
    auto manager = go->AddComponent<PlatformVariantManager>();
    if (auto it = params.find("m_ActivePlatformVariant"); it != params.end())
        manager->SetActivePlatformVariant(LoadVariant(*it, context));
    if (auto it = params.find("m_AllPlatformVariants"); it != params.end() && it->is_array()) {
        for (const auto& path : *it)
            if (auto variant = LoadVariant(path, context)) manager->AllPlatformVariants().push_back(variant);
    }
    return go;
}

} // namespace

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterPlatformVariantManager() {
    engine::TemplateRegistry::Register("VumoPlatform.PlatformVariantManager", &BuildManager);
}

PlatformVariantManager::~PlatformVariantManager() = default;

} // namespace VumoPlatform
