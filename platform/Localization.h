// Localization: the device-locale plug-in (com.vumovumo.VumoLocalization.Localization). One call
// answers the device's locale and its preferred languages, most preferred first, as the JSON
// record {"localeIdentifier": "de-DE", "preferredLanguageIdentifiers": ["de-DE", "en-US"]} with
// identifiers of the form language[-Script][-COUNTRY]. A static facade over one implementation
// per platform; this build compiles the desktop one (LocalizationDesktop.cpp). A failure raises
// PluginException.
#pragma once

#include "platform/Export.h"

#include <memory>
#include <string>

namespace platform::VumoLocalization {

class PLATFORM_API ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual std::string _VumoLocalization_currentLocaleJson() = 0;
};

class PLATFORM_API Localization {
public:
    static std::string _VumoLocalization_currentLocaleJson();
    // Replaces the implementation (tests script one); null restores the platform's own.
    static void SetImplementation(std::shared_ptr<ILocalization> implementation);
};

// Defined by the one implementation file the build compiles.
std::shared_ptr<ILocalization> MakePlatformLocalization();

} // namespace platform::VumoLocalization
