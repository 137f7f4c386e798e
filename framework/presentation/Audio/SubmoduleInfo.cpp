// VumoAudio::SubmoduleInfo and the module's authored types, registered so that tables and stored
// objects can name them.
#include "framework/presentation/Audio/SubmoduleInfo.h"

#include "framework/presentation/Audio/AudioClipProcessorSettings.h"

#include "engine/core/TypeOf.h"

namespace VumoAudio {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterSubmoduleInfo() {
    engine::TypeRegistry::Register<SubmoduleInfo>();
    engine::TypeRegistry::Register<AudioClipProcessorSettings>();
}

} // namespace VumoAudio
