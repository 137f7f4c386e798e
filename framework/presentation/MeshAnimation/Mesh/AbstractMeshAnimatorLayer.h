// AbstractMeshAnimatorLayer: one layer object of a layered animator (a child named L0000,
// L0001, ...) that shows its layer's mesh of the current frame.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <string>

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API AbstractMeshAnimatorLayer : public engine::Component {
public:
    // "L" and the index in at least four digits; empty for a negative index.
    static std::string IndexToName(int index);
    // The index of a name of the form L and exactly four digits, else -1.
    static int NameToIndex(const std::string& name);

    virtual bool IsVisible() const = 0;
    virtual engine::Bounds Bounds() const = 0;
    virtual void ApplyMesh(const engine::Ref<engine::Mesh>& mesh) = 0;
};

} // namespace VumoMesh
