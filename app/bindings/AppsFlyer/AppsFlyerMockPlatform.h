// AppsFlyerMockPlatform: the attribution SDK's stand-in on platforms without it. It contacts
// nothing: one second after starting it answers the callback component with an empty (organic)
// conversion record.
#pragma once

#include "app/bindings/AppsFlyer/IAppsFlyerPlatform.h"

namespace VumoAppsFlyerBinding {

class AppsFlyerMockPlatform : public IAppsFlyerPlatform {
public:
    void Initialize(const std::string& apiKey, const std::string& appId,
                    const engine::Ref<AppsFlyerListener>& listener) override;
    void EnableCoppaCompliance() override { m_Anonymized = true; }
    void DisableCoppaCompliance() override { m_Anonymized = false; }
    bool IsAnonymized() const override { return m_Anonymized; }

private:
    bool m_Anonymized = false;
};

} // namespace VumoAppsFlyerBinding
