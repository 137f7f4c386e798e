// LocalizedAudioClipReference: registered so content can name it by its type.
#include "framework/core/Localization/LocalizedAudioClipReference.h"

namespace VumoLocalization {

// Called by RegisterFrameworkCore() (framework/core/RegisterFrameworkCore.cpp).
void RegisterLocalizedAudioClipReference() { engine::TypeRegistry::Register<LocalizedAudioClipReference>(); }

} // namespace VumoLocalization
