// The parents area: what the library registers, in the order it is registered.
#include "parents_area/RegisterParentsArea.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoParentsArea {
// Declared here instead of in headers, so each name must match its definition exactly: a misspelt
// one fails at link time. A new registration needs both a declaration here and a call below.
void RegisterContentModels();
void RegisterButtonProviders();
void RegisterConfigElement();
void RegisterDataProviders();
void RegisterFeatureFlags();
void RegisterParentsAreaCoordinator();
void RegisterParentsAreaDeveloperOpener();
void RegisterSettingsProviders();
void RegisterCharacterPopUp();
void RegisterDownloadList();
void RegisterDownloadRowComponents();
void RegisterFamilyApps();
void RegisterGraphicMultiplexer();
void RegisterHeaderAnimations();
void RegisterHomeBanners();
void RegisterHomeTab();
void RegisterLayoutDirection();
void RegisterParentsAreaView();
void RegisterProgressiveDisclosure();
void RegisterViewElements();
} // namespace VumoParentsArea

// Can be called repeatedly; calls after the first return without registering anything. If this is
// linked as a static library, the explicit calls also pull in the object files that define these
// functions, which a self-registering static object would not ensure.
void RegisterParentsArea() {
    static bool registered = false;
    // The flag is set before the first registration runs, so a nested call made during
    // registration returns at once too.
    if (std::exchange(registered, true)) return;
    // Registers the content model provider and the download feature flag for use in view
    // templates.
    VumoParentsArea::RegisterContentModels();
    VumoParentsArea::RegisterButtonProviders();
    VumoParentsArea::RegisterConfigElement();
    VumoParentsArea::RegisterDataProviders();
    VumoParentsArea::RegisterFeatureFlags();
    VumoParentsArea::RegisterParentsAreaCoordinator();
    VumoParentsArea::RegisterParentsAreaDeveloperOpener();
    VumoParentsArea::RegisterSettingsProviders();
    VumoParentsArea::RegisterCharacterPopUp();
    VumoParentsArea::RegisterDownloadList();
    VumoParentsArea::RegisterDownloadRowComponents();
    VumoParentsArea::RegisterFamilyApps();
    VumoParentsArea::RegisterGraphicMultiplexer();
    VumoParentsArea::RegisterHeaderAnimations();
    VumoParentsArea::RegisterHomeBanners();
    VumoParentsArea::RegisterHomeTab();
    VumoParentsArea::RegisterLayoutDirection();
    VumoParentsArea::RegisterParentsAreaView();
    VumoParentsArea::RegisterProgressiveDisclosure();
    VumoParentsArea::RegisterViewElements();
}
