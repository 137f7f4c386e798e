// LocalizedPrefabReference: registered so content can name it by its type.
#include "framework/core/Localization/LocalizedPrefabReference.h"

namespace VumoLocalization {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<LocalizedPrefabReference>(), true);
} // namespace
} // namespace VumoLocalization
