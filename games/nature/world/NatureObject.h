// The authored description of a tree or undergrowth model (meshes, crown and stem, perches) and
// the base record of a placed one: position, rotation, scale, its entry in its segment's combined
// mesh and the segment that draws it.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/CollisionRefObject.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Feldra::Runtime::Nature {

enum class NatureObjectCategory { Tree = 0, SubFoilage = 1 };

// A perch for a bird, in the tree's local space.
struct BirdPlacement {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
};

struct GAMES_NATURE_API NatureObject {
    NatureObjectCategory Category = NatureObjectCategory::Tree;
    // Meshes for the close-up view, the overview and the shadow.
    engine::Ref<engine::Mesh> SharedMesh, SharedLODMesh, SharedShadowMesh;
    float Radius = 1;
    float StemRadius = 1;
    float StemLength = 0;
    std::vector<BirdPlacement> BirdPlacements;
};

class GAMES_NATURE_API NatureObjectInstance : public CollisionRefObject {
public:
    using CollisionRefObject::CollisionRefObject;

    // The combine entry's transform from position, rotation and scale.
    virtual void UpdateTransform();
    // The per-frame update while the segment draws the piece singly; false: the piece is gone.
    virtual bool Update() { return true; }

    engine::Vector3 Positions{0, 0, 0};
    engine::Quaternion Rotation{1, 0, 0, 0};
    engine::Vector3 Scale{1, 1, 1};
    engine::CombineInstance MeshCombineInstance;
    VegetationSegment* Segment = nullptr;
    bool HasFrozzen = false;
    engine::Bounds CullingBounds;
};

} // namespace Feldra::Runtime::Nature
