// Registration of the localized reference over any asset, so content can name it by
// "VumoLocalization.LocalizedResourceReference".
#include "framework/core/Localization/LocalizedResourceReference.h"

namespace VumoLocalization {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<LocalizedResourceReference<engine::Object>>(
                              "VumoLocalization.LocalizedResourceReference"),
                          true);
} // namespace
} // namespace VumoLocalization
