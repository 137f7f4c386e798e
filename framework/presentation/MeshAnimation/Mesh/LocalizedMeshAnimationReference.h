// LocalizedMeshAnimationReference: a localized reference whose rows name layered animations,
// one per language.
#pragma once

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"

#include "framework/core/Localization/LocalizedResourceReference.h"

namespace VumoMesh {

class LocalizedMeshAnimationReference final : public VumoLocalization::LocalizedResourceReference<MeshAnimation> {};

} // namespace VumoMesh
