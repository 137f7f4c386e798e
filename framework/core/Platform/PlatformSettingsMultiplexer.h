// PlatformSettingsMultiplexer: the component of the built-in template
// "PlatformSettingsMultiplexer" that holds, per environment, the settings object of each platform
// variant, and finds a settings component on it.
//
// Content form: {"$template": "VumoPlatform.PlatformSettingsMultiplexer",
//   "m_Environments": [{"m_Keys": ["<variant asset path>"], "m_Values": ["<settings template path>"]}, ...]}
// indexed by the environment's number (Production, Staging, Development).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/core/Platform/Environment.h"
#include "framework/core/Platform/PlatformSettingsPrefab.h"
#include "framework/core/Platform/PlatformVariant.h"

#include <vector>

namespace VumoPlatform {

class FRAMEWORK_CORE_API PlatformSettingsMultiplexer : public engine::Component {
public:
    // The parallel key and value lists of one environment.
    struct PlatformSettingsPrefabDictionary {
        std::vector<engine::Ref<PlatformVariant>> m_Keys;
        std::vector<engine::Ref<PlatformSettingsPrefab>> m_Values;
        // The settings object stored for the same variant object; null for a null or unlisted variant.
        engine::Ref<PlatformSettingsPrefab> Get(const engine::Ref<PlatformVariant>& variant) const;
        void Set(const engine::Ref<PlatformVariant>& variant, const engine::Ref<PlatformSettingsPrefab>& prefab);
    };

    // Loaded from the built-in resources on first use and kept; null when missing, and nothing is
    // loaded any more once the app quits.
    static engine::Ref<PlatformSettingsMultiplexer> Instance();

    // The Production settings object of the active variant.
    engine::Ref<PlatformSettingsPrefab> GetPrefab() const;
    engine::Ref<PlatformSettingsPrefab> GetPrefab(Environment environment,
                                                  const engine::Ref<PlatformVariant>& variant) const;
    void SetPrefab(Environment environment, const engine::Ref<PlatformVariant>& variant,
                   const engine::Ref<PlatformSettingsPrefab>& prefab);

    template <class T>
    engine::Ref<T> GetPrefabComponent() const;
    template <class T>
    std::vector<engine::Ref<T>> GetAllPrefabComponents() const;
    template <class T>
    engine::Ref<T> GetPrefabComponent(Environment environment, const engine::Ref<PlatformVariant>& variant) const {
        auto prefab = GetPrefab(environment, variant);
        return prefab ? prefab->GetComponent<T>() : engine::Ref<T>();
    }
    template <class T>
    std::vector<engine::Ref<T>> GetAllPrefabComponents(Environment environment,
                                                       const engine::Ref<PlatformVariant>& variant) const {
        auto prefab = GetPrefab(environment, variant);
        return prefab ? prefab->GetComponents<T>() : std::vector<engine::Ref<T>>();
    }

    std::vector<PlatformSettingsPrefabDictionary>& Environments() { return m_Environments; }

    static void ResetForTesting();

private:
    std::vector<PlatformSettingsPrefabDictionary> m_Environments;
};

} // namespace VumoPlatform

#include "framework/core/Platform/PlatformEnvironmentUtil.h"
#include "framework/core/Platform/PlatformVariantUtil.h"

namespace VumoPlatform {

template <class T>
engine::Ref<T> PlatformSettingsMultiplexer::GetPrefabComponent() const {
    return GetPrefabComponent<T>(PlatformEnvironmentUtil::TargetPlatformEnvironment(),
                                 PlatformVariantUtil::ActivePlatformVariant());
}

template <class T>
std::vector<engine::Ref<T>> PlatformSettingsMultiplexer::GetAllPrefabComponents() const {
    return GetAllPrefabComponents<T>(PlatformEnvironmentUtil::TargetPlatformEnvironment(),
                                     PlatformVariantUtil::ActivePlatformVariant());
}

} // namespace VumoPlatform
