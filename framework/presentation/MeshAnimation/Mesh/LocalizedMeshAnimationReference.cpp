// LocalizedMeshAnimationReference and the asset types without code of their own, registered so
// content can name them by type.
#include "framework/presentation/MeshAnimation/Mesh/LocalizedMeshAnimationReference.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationAtlas.h"

namespace VumoMesh {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterLocalizedMeshAnimationReference() {
    engine::TypeRegistry::Register<LocalizedMeshAnimationReference>();
    engine::TypeRegistry::Register<MeshAnimationAtlas>();
}

} // namespace VumoMesh
