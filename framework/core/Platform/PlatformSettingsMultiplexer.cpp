// PlatformSettingsMultiplexer: the kept instance and its template builder. Keys and values are
// loaded from the same resources by asset path, so a key is the very variant object the variant
// manager holds.
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

namespace VumoPlatform {

namespace {

// Finds a settings object in two steps: the environment's number picks a dictionary, then the
// variant picks an entry in it. BuildMultiplexer fills the dictionaries from template JSON, and
// Instance loads the resulting component and keeps it in the slot declared here. That slot is
// emptied by ResetForTesting, which the Services-stage reset also calls.
engine::Ref<PlatformSettingsMultiplexer>& HeldPlatformSettingsMultiplexer() {
    static auto* held = new engine::Ref<PlatformSettingsMultiplexer>();
    return *held;
}

engine::Ref<engine::GameObject> BuildMultiplexer(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto go = engine::GameObject::Create("PlatformSettingsMultiplexer");
    auto mux = go->AddComponent<PlatformSettingsMultiplexer>();
    auto environments = params.find("m_Environments");
    // Without an array the object still carries its component, but with no environments, so
    // GetPrefab finds nothing on it.
    if (environments == params.end() || !environments->is_array()) return go;
    auto load = [&](const nlohmann::json& path, const engine::Type& type) -> engine::Ref<engine::Object> {
        if (!path.is_string() || !context.loadDependency) return {};
        return context.loadDependency(path.get<std::string>(), type);
    };
    for (const auto& entry : *environments) {
        PlatformSettingsMultiplexer::PlatformSettingsPrefabDictionary dictionary;
        if (entry.is_object()) {
            // Failed loads are pushed as null instead of being dropped, because m_Keys[i] belongs
            // to m_Values[i] by position and a gap would shift the later pairs.
            if (auto keys = entry.find("m_Keys"); keys != entry.end() && keys->is_array())
                for (const auto& k : *keys)
                    dictionary.m_Keys.push_back(load(k, engine::Type::Of<PlatformVariant>()).As<PlatformVariant>());
            if (auto values = entry.find("m_Values"); values != entry.end() && values->is_array())
                for (const auto& v : *values)
                    dictionary.m_Values.push_back(
                        load(v, engine::Type::Of<PlatformSettingsPrefab>()).As<PlatformSettingsPrefab>());
        }
        // Added even when the entry is not an object, so that the index stays equal to the
        // environment's number: [null, {...}] still puts the second entry at index 1.
        mux->Environments().push_back(std::move(dictionary));
    }
    return go;
}

} // namespace

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterPlatformSettingsMultiplexer() {
    engine::TemplateRegistry::Register("VumoPlatform.PlatformSettingsMultiplexer", &BuildMultiplexer);
}

engine::Ref<PlatformSettingsPrefab> PlatformSettingsMultiplexer::PlatformSettingsPrefabDictionary::Get(
    const engine::Ref<PlatformVariant>& variant) const {
    // A key that failed to load is stored as null, so a null variant must be turned away before
    // the loop or it would match that key.
    if (!variant) return {};
    // Stops at the shorter list: with three keys and two values, the third key finds nothing. The
    // first match wins when a key is listed twice.
    for (size_t i = 0; i < m_Keys.size() && i < m_Values.size(); ++i)
        if (m_Keys[i] == variant) return m_Values[i];
    return {};
}

void PlatformSettingsMultiplexer::PlatformSettingsPrefabDictionary::Set(
    const engine::Ref<PlatformVariant>& variant, const engine::Ref<PlatformSettingsPrefab>& prefab) {
    if (!variant) return;
    // Evens out the lists before any index is written. Three keys with one value get two null
    // values, and surplus values are dropped, so the pair pushed at the end shares one index.
    m_Values.resize(m_Keys.size());
    for (size_t i = 0; i < m_Keys.size(); ++i) {
        if (m_Keys[i] == variant) {
            m_Values[i] = prefab;
            return;
        }
    }
    m_Keys.push_back(variant);
    m_Values.push_back(prefab);
}

engine::Ref<PlatformSettingsMultiplexer> PlatformSettingsMultiplexer::Instance() {
    auto& held = HeldPlatformSettingsMultiplexer();
    // A load that finds nothing leaves the slot empty, so the next call tries again. An instance
    // that is already held is still returned while the app quits.
    if (!held && !engine::Application::isQuitting()) {
        // A template object lives in no scene, so it survives scene changes as it is.
        held = engine::Resources::Load<PlatformSettingsMultiplexer>("PlatformSettingsMultiplexer");
    }
    return held;
}

engine::Ref<PlatformSettingsPrefab> PlatformSettingsMultiplexer::GetPrefab() const {
    // Production is fixed here, whereas GetPrefabComponent without arguments uses the target
    // environment.
    return GetPrefab(Environment::Production, PlatformVariantUtil::ActivePlatformVariant());
}

engine::Ref<PlatformSettingsPrefab> PlatformSettingsMultiplexer::GetPrefab(
    Environment environment, const engine::Ref<PlatformVariant>& variant) const {
    int index = static_cast<int>(environment);
    // The negative check has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= static_cast<int>(m_Environments.size())) return {};
    return m_Environments[static_cast<size_t>(index)].Get(variant);
}

void PlatformSettingsMultiplexer::SetPrefab(Environment environment, const engine::Ref<PlatformVariant>& variant,
                                            const engine::Ref<PlatformSettingsPrefab>& prefab) {
    int index = static_cast<int>(environment);
    // Environments are not added on demand: with one entry in the list, index 1 is ignored without
    // a message.
    if (index < 0 || index >= static_cast<int>(m_Environments.size()) || !variant) return;
    m_Environments[static_cast<size_t>(index)].Set(variant, prefab);
}

void PlatformSettingsMultiplexer::ResetForTesting() { HeldPlatformSettingsMultiplexer().reset(); }

} // namespace VumoPlatform

namespace {
const bool kPlatformSettingsMultiplexerReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: platform settings",
                                   [] { VumoPlatform::PlatformSettingsMultiplexer::ResetForTesting(); });
} // namespace
