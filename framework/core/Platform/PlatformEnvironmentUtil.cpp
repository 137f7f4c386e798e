// PlatformEnvironmentUtil: the supported-environment callback and its default.
#include "framework/core/Platform/PlatformEnvironmentUtil.h"
#include "engine/io/ProcessState.h"

namespace VumoPlatform {

// Keeps one settable callback slot and asks it for the environment list, falling back to
// Production while the slot is empty. The slot is allocated on first use and never destroyed, so
// it can be reached during static initialisation and shutdown; the Services-stage reset empties
// it.
std::function<std::vector<Environment>()>& PlatformEnvironmentUtil::DefineSupportedEnvironments() {
    static auto* callback = new std::function<std::vector<Environment>()>();
    return *callback;
}

std::vector<Environment> PlatformEnvironmentUtil::AllPlatformEnvironments() {
    if (auto& define = DefineSupportedEnvironments()) return define();
    return {Environment::Production};
}

} // namespace VumoPlatform

namespace {
const bool kPlatformEnvironmentUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: supported environments", [] {
        VumoPlatform::PlatformEnvironmentUtil::DefineSupportedEnvironments() = nullptr;
    });
} // namespace
