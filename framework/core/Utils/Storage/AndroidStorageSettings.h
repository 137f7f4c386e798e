// AndroidStorageSettings: the pass phrase and salt from which the shared key-value store derives
// its backup key, read from the built-in resource "VumoUtils/AndroidStorageSettings" rather than
// written into code, so that a build that must read the backups of an earlier release is given
// that release's values without a code change. Each is 40 printable ASCII characters.
#pragma once

#include "engine/core/ScriptableObject.h"

#include <string>

namespace VumoUtils {

class AndroidStorageSettings : public engine::ScriptableObject {
public:
    static constexpr const char* ResourcePath = "VumoUtils/AndroidStorageSettings";

    // The built-in settings, cached; null (with an error log) when they are missing or broken.
    static engine::Ref<AndroidStorageSettings> Instance();
    static void ResetForTesting();

    const std::string& PassPhrase() const { return m_PassPhrase; }
    const std::string& Salt() const { return m_Salt; }
    void SetValues(std::string passPhrase, std::string salt);
    // Both present.
    bool IsValid() const { return !m_PassPhrase.empty() && !m_Salt.empty(); }

    void Deserialize(const nlohmann::json& json) override;

private:
    std::string m_PassPhrase;
    std::string m_Salt;
};

} // namespace VumoUtils
