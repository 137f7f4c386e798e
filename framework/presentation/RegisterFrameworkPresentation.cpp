// The framework's presentation: what the library registers, in the order it is registered.
#include "framework/presentation/RegisterFrameworkPresentation.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoAudio {
void RegisterAudioAnimation();
void RegisterAudioManager();
void RegisterAudioManagerSettings();
void RegisterSubmoduleInfo();
} // namespace VumoAudio
namespace VumoLayout {
void RegisterSubmoduleInfo();
} // namespace VumoLayout
namespace VumoEngine {
void RegisterMeshAnimationAsset();
void RegisterMeshAsset();
void RegisterMeshAudioAsset();
} // namespace VumoEngine
namespace VumoMesh {
void RegisterLocalizedMeshAnimationReference();
void RegisterMarkerAnimation();
void RegisterMeshAnimation();
void RegisterMeshAnimationCollection();
} // namespace VumoMesh
namespace VumoNavigation {
void RegisterCircleWipeTransition();
void RegisterFadeTransition();
} // namespace VumoNavigation
namespace VumoPaths {
void RegisterPathData();
} // namespace VumoPaths
namespace VumoPhoto {
void RegisterSubmoduleInfo();
} // namespace VumoPhoto

void RegisterFrameworkPresentation() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    VumoAudio::RegisterAudioAnimation();
    VumoAudio::RegisterAudioManager();
    VumoAudio::RegisterAudioManagerSettings();
    VumoAudio::RegisterSubmoduleInfo();
    VumoLayout::RegisterSubmoduleInfo();
    VumoEngine::RegisterMeshAnimationAsset();
    VumoEngine::RegisterMeshAsset();
    VumoEngine::RegisterMeshAudioAsset();
    VumoMesh::RegisterLocalizedMeshAnimationReference();
    VumoMesh::RegisterMarkerAnimation();
    VumoMesh::RegisterMeshAnimation();
    VumoMesh::RegisterMeshAnimationCollection();
    VumoNavigation::RegisterCircleWipeTransition();
    VumoNavigation::RegisterFadeTransition();
    VumoPaths::RegisterPathData();
    VumoPhoto::RegisterSubmoduleInfo();
}
