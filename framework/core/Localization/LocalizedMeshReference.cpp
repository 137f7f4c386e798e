// LocalizedMeshReference: registered so content can name it by its type.
#include "framework/core/Localization/LocalizedMeshReference.h"

namespace VumoLocalization {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<LocalizedMeshReference>(), true);
} // namespace
} // namespace VumoLocalization
