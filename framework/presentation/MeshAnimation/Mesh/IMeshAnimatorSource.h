// IMeshAnimatorSource: a component that supplies a layered animator on the same object with its
// animation.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API IMeshAnimatorSource {
public:
    virtual ~IMeshAnimatorSource() = default;
    virtual engine::Ref<MeshAnimation> Animation() const = 0;
};

} // namespace VumoMesh
