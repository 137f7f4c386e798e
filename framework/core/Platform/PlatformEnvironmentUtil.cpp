// PlatformEnvironmentUtil: the supported-environment callback and its default.
#include "framework/core/Platform/PlatformEnvironmentUtil.h"

namespace VumoPlatform {

std::function<std::vector<Environment>()>& PlatformEnvironmentUtil::DefineSupportedEnvironments() {
    static auto* callback = new std::function<std::vector<Environment>()>();
    return *callback;
}

std::vector<Environment> PlatformEnvironmentUtil::AllPlatformEnvironments() {
    if (auto& define = DefineSupportedEnvironments()) return define();
    return {Environment::Production};
}

} // namespace VumoPlatform
