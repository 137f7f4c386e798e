// ShadowVolume: makes its object's mesh a closed hull the shadow shader can extrude: at start the
// mesh is replaced by a welded copy ("ShadowVolume") in which vertices at the same place (squared
// distance below 1e-10) are one, the first sub-mesh's triangles remapped onto them and the normals
// recalculated. Only the positions and the first sub-mesh are kept.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ShadowVolume : public engine::Component {
public:
    engine::Ref<engine::Material> mat;

    void Start() override;
    // The welded copy of `mesh`'s positions and first sub-mesh.
    static engine::Ref<engine::Mesh> Weld(const engine::Mesh& mesh);
};

} // namespace Zintra
