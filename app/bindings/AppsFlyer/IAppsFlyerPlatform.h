// IAppsFlyerPlatform: the attribution SDK as the binding uses it: start it with the keys and the
// callback component, and switch its anonymizing on or off.
#pragma once

#include "app/Export.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace VumoAppsFlyerBinding {

class AppsFlyerListener;

class APP_API IAppsFlyerPlatform {
public:
    virtual ~IAppsFlyerPlatform() = default;
    virtual void Initialize(const std::string& apiKey, const std::string& appId,
                            const engine::Ref<AppsFlyerListener>& listener) = 0;
    virtual void EnableCoppaCompliance() = 0;
    virtual void DisableCoppaCompliance() = 0;
    // Whether the SDK currently anonymizes (for checks; the binding never turns it off).
    virtual bool IsAnonymized() const = 0;
};

// The platform object of this build (the mock one on the desktop).
std::shared_ptr<IAppsFlyerPlatform> MakeAppsFlyerPlatform();

} // namespace VumoAppsFlyerBinding
