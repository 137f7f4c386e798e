// PlatformUtil: the platform, environment and variant this build was made for, and the settings
// components of the active variant's settings object (product information, module options).
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Platform/Environment.h"
#include "framework/core/Platform/Platform.h"
#include "framework/core/Platform/PlatformEnvironmentUtil.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformVariantUtil.h"

#include <functional>
#include <string>
#include <vector>

namespace VumoPlatform {

#ifndef PIPKIN_ACTIVE_PLATFORM
#define PIPKIN_ACTIVE_PLATFORM GooglePlay
#endif
#ifndef PIPKIN_ACTIVE_ENVIRONMENT
#define PIPKIN_ACTIVE_ENVIRONMENT Production
#endif

class FRAMEWORK_CORE_API PlatformUtil {
public:
    // Fixed when the app is built.
    static constexpr VumoPlatform::Platform ActivePlatform() { return VumoPlatform::Platform::PIPKIN_ACTIVE_PLATFORM; }
    static constexpr Environment ActiveEnvironment() { return Environment::PIPKIN_ACTIVE_ENVIRONMENT; }
    static engine::Ref<PlatformVariant> ActivePlatformVariant() { return PlatformVariantUtil::ActivePlatformVariant(); }
    static std::vector<Environment> AllEnvironments() { return PlatformEnvironmentUtil::AllPlatformEnvironments(); }

    // Installed by the shell before the first scene; unset until then.
    static std::function<std::vector<VumoPlatform::Platform>()>& DefineSupportedPlatforms();
    static bool HasDefinedSupportedPlatforms() { return static_cast<bool>(DefineSupportedPlatforms()); }
    // The callback's answer when set; otherwise every platform in ascending order.
    static std::vector<VumoPlatform::Platform> AllPlatforms();

    static VumoPlatform::Platform IntToPlatform(int value) { return static_cast<VumoPlatform::Platform>(value); }
    static int PlatformToInt(VumoPlatform::Platform platform) { return static_cast<int>(platform); }

    // The component of type T on the active settings object; null when any link is missing.
    template <class T>
    static engine::Ref<T> GetSettings() {
        return GetSettings<T>(ActiveEnvironment(), ActivePlatformVariant());
    }
    template <class T>
    static engine::Ref<T> GetSettings(Environment environment, const engine::Ref<PlatformVariant>& variant) {
        auto mux = PlatformSettingsMultiplexer::Instance();
        return mux ? mux->GetPrefabComponent<T>(environment, variant) : engine::Ref<T>();
    }
    template <class T>
    static std::vector<engine::Ref<T>> GetAllSettings() {
        return GetAllSettings<T>(ActiveEnvironment(), ActivePlatformVariant());
    }
    template <class T>
    static std::vector<engine::Ref<T>> GetAllSettings(Environment environment,
                                                      const engine::Ref<PlatformVariant>& variant) {
        auto mux = PlatformSettingsMultiplexer::Instance();
        return mux ? mux->GetAllPrefabComponents<T>(environment, variant) : std::vector<engine::Ref<T>>();
    }

    // "value-build" when product information is found, else value unchanged.
    static std::string AppendVersion(const std::string& value);
};

} // namespace VumoPlatform
