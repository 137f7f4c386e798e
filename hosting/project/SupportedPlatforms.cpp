// The supported platforms and environments, registered with the platform layer.
#include "hosting/project/SupportedPlatforms.h"

#include "framework/core/Platform/PlatformEnvironmentUtil.h"
#include "framework/core/Platform/PlatformUtil.h"

namespace PipkinApp::Platform {

std::vector<VumoPlatform::Platform> SupportedPlatforms::DefineSupportedPlatforms() {
    using VumoPlatform::Platform;
    return {Platform::Unknown, Platform::iOS, Platform::GooglePlay};
}

void SupportedPlatforms::OnLoad() {
    // The framework's function returns a reference to its hook, and the right side is this class's
    // own function. Assigning replaces the hook, so running this again changes nothing.
    VumoPlatform::PlatformUtil::DefineSupportedPlatforms() = &DefineSupportedPlatforms;
}

std::vector<VumoPlatform::Environment> SupportedEnvironments::DefineSupportedEnvironments() {
    using VumoPlatform::Environment;
    return {Environment::Production, Environment::Staging, Environment::Development};
}

void SupportedEnvironments::OnLoad() {
    // Same pattern as for the platforms; the list itself is only built when the hook is called.
    VumoPlatform::PlatformEnvironmentUtil::DefineSupportedEnvironments() = &DefineSupportedEnvironments;
}

} // namespace PipkinApp::Platform
