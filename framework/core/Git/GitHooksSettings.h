// GitHooksSettings: whether the authoring project installs its source-control hooks by itself.
// Read from the built-in resource "VumoCore/GitHooksSettings", else
// "VumoCore/DefaultGitHooksSettings", else a new settings object; cached.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/ScriptableObject.h"

namespace VumoCore::Git {

class FRAMEWORK_CORE_API GitHooksSettings : public engine::ScriptableObject {
public:
    static engine::Ref<GitHooksSettings> Instance();
    static engine::Ref<GitHooksSettings> GetCustomSettings();
    static engine::Ref<GitHooksSettings> GetDefaultSettings();
    static void ResetForTesting();

    bool ShouldAutoInstallGitHooks() const { return m_ShouldAutoInstallGitHooks; }
    void SetShouldAutoInstallGitHooks(bool v) { m_ShouldAutoInstallGitHooks = v; }

    void Deserialize(const nlohmann::json& json) override;

private:
    bool m_ShouldAutoInstallGitHooks = true;
};

} // namespace VumoCore::Git
