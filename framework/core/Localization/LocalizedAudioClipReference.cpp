// LocalizedAudioClipReference: registered so content can name it by its type.
#include "framework/core/Localization/LocalizedAudioClipReference.h"

namespace VumoLocalization {
namespace {
const bool kRegistered = (engine::TypeRegistry::Register<LocalizedAudioClipReference>(), true);
} // namespace
} // namespace VumoLocalization
