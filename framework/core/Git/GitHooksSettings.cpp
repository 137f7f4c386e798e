// GitHooksSettings: the cached settings object.
#include "framework/core/Git/GitHooksSettings.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

namespace VumoCore::Git {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterGitHooksSettings() { engine::TypeRegistry::Register<GitHooksSettings>(); }

namespace {

engine::Ref<GitHooksSettings> _Instance;
} // namespace

engine::Ref<GitHooksSettings> GitHooksSettings::GetCustomSettings() {
    return engine::Resources::Load<GitHooksSettings>("VumoCore/GitHooksSettings");
}

engine::Ref<GitHooksSettings> GitHooksSettings::GetDefaultSettings() {
    return engine::Resources::Load<GitHooksSettings>("VumoCore/DefaultGitHooksSettings");
}

engine::Ref<GitHooksSettings> GitHooksSettings::Instance() {
    if (!_Instance) _Instance = GetCustomSettings();
    if (!_Instance) _Instance = GetDefaultSettings();
    if (!_Instance) _Instance = engine::ScriptableObject::CreateInstance<GitHooksSettings>();
    return _Instance;
}

void GitHooksSettings::ResetForTesting() { _Instance = nullptr; }

void GitHooksSettings::Deserialize(const nlohmann::json& json) {
    m_ShouldAutoInstallGitHooks = json.value("m_ShouldAutoInstallGitHooks", true);
}

} // namespace VumoCore::Git

namespace {
const bool kProcessStateReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: git-hook settings",
                                   [] { VumoCore::Git::GitHooksSettings::ResetForTesting(); });
} // namespace
