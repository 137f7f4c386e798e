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

// Holds the first answer of Instance(). While it is set, no resource is looked up again.
engine::Ref<GitHooksSettings> s_GitHooksSettings;
} // namespace

engine::Ref<GitHooksSettings> GitHooksSettings::GetCustomSettings() {
    return engine::Resources::Load<GitHooksSettings>("VumoCore/GitHooksSettings");
}

engine::Ref<GitHooksSettings> GitHooksSettings::GetDefaultSettings() {
    return engine::Resources::Load<GitHooksSettings>("VumoCore/DefaultGitHooksSettings");
}

// Each step runs only while the handle is still null, which gives the order custom, default, new
// object. Callers share the one result, so a value changed through the setter is seen by all of
// them.
engine::Ref<GitHooksSettings> GitHooksSettings::Instance() {
    if (!s_GitHooksSettings) s_GitHooksSettings = GetCustomSettings();
    if (!s_GitHooksSettings) s_GitHooksSettings = GetDefaultSettings();
    if (!s_GitHooksSettings) s_GitHooksSettings = engine::ScriptableObject::CreateInstance<GitHooksSettings>();
    return s_GitHooksSettings;
}

void GitHooksSettings::ResetForTesting() { s_GitHooksSettings = nullptr; }

// A missing key gives true, the same as the field's initial value: {} turns the hooks on, and only
// an explicit false turns them off. A value of another type makes the JSON library throw.
void GitHooksSettings::Deserialize(const nlohmann::json& json) {
    m_ShouldAutoInstallGitHooks = json.value("m_ShouldAutoInstallGitHooks", true);
}

} // namespace VumoCore::Git

namespace {
// Registered during static initialization, so a state reset also drops the cached settings.
const bool kGitHooksSettingsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: git-hook settings",
                                   [] { VumoCore::Git::GitHooksSettings::ResetForTesting(); });
} // namespace
