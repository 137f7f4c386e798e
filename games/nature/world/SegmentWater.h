// The water of one segment: the library's layered surface, drawn by its scene renderer, and the
// water's own skirts on the map's border, drawn each frame toward cameras that face them.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature {

class NatureController;

class GAMES_NATURE_API SegmentWater : public engine::Component {
public:
    struct WaterEdge {
        engine::Vector3 Normal{0, 0, 0};
        int Side = 0;
        engine::Ref<engine::Mesh> EdgeMesh;
        int segemntId = 0;
        std::vector<engine::Vector3> vertices;
    };

    // edgeX and edgeZ: -1 on the low border, 1 on the high border, 0 inside.
    void Init(int segmentId, float size, int edgeX, int edgeZ, NatureController* nc);
    void Update() override;
    // Refreshes both skirts after a height edit.
    void UpdateMesh();

    engine::Ref<engine::Material> EdgeMaterial;
    std::shared_ptr<WaterEdge> xEdge, zEdge;
    int segmentId = 0;

private:
    NatureController* nc = nullptr;
};

} // namespace Feldra::Runtime::Nature
