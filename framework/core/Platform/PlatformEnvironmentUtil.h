// PlatformEnvironmentUtil: the environment this build targets and the environments the shell
// says it supports.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Platform/Environment.h"

#include <functional>
#include <vector>

namespace VumoPlatform {

#ifndef PIPKIN_TARGET_ENVIRONMENT
#define PIPKIN_TARGET_ENVIRONMENT Production
#endif

class FRAMEWORK_CORE_API PlatformEnvironmentUtil {
public:
    // The authoring tool's preference key of the target environment.
    static constexpr const char* EnvironmentKey = "VumoPlatformEditor.Environment";

    // Fixed when the app is built; setting it in the app has no effect.
    static constexpr Environment TargetPlatformEnvironment() { return Environment::PIPKIN_TARGET_ENVIRONMENT; }
    static void SetTargetPlatformEnvironment(Environment) {}

    // Installed by the shell before the first scene; unset until then.
    static std::function<std::vector<Environment>()>& DefineSupportedEnvironments();
    static bool HasDefinedSupportedEnvironments() { return static_cast<bool>(DefineSupportedEnvironments()); }
    // The callback's answer when set; otherwise Production alone.
    static std::vector<Environment> AllPlatformEnvironments();
};

} // namespace VumoPlatform
