// Registration of the localized reference over any asset, so content can name it by
// "VumoLocalization.LocalizedResourceReference".
#include "framework/core/Localization/LocalizedResourceReference.h"

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizedObjectReferences() {
    engine::TypeRegistry::Register<LocalizedResourceReference<engine::Object>>(
        "VumoLocalization.LocalizedResourceReference");
}

} // namespace VumoLocalization
