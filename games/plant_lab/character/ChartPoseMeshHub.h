// ChartPoseMeshHub: the ready-made still poses of the chart and the cross-breed station's selector
// boxes, one per plant type: each authored template named after its plant type followed by
// "_pose" is made once, when the hub wakes, under the current scene's root, drawn with a material
// cache of its own (render queue 1994, the plant's colour set as both its colours and its base
// colours; for an alga, a moss or a tree other than the lily and the daisy the eyes and lids pushed
// 2.5 times as far toward the camera), and kept inactive until a box places it. A type without a
// template gets no pose.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace Gruvio {

class MaterialCache;

class GAMES_PLANT_LAB_API ChartPoseMeshHub : public engine::Component {
public:
    // Authored: the pose templates, each named "<PlantTypeID member>_pose".
    std::vector<engine::Ref<engine::GameObject>> posesPrefabs;

    void Awake() override;
    // Makes the poses (Awake does; again only after the slots were emptied).
    void BuildPoses();
    // The first template whose name starts with the type's member name and "_pose", or null.
    engine::Ref<engine::GameObject> GetPosePrefab(PlantTypeID type) const;
    // The made pose of the type; null for a value outside the enumeration or a type without one.
    engine::Ref<engine::GameObject> GetPoseFromId(PlantTypeID type) const;
    // The material cache a made pose draws with (null when none was made).
    const std::shared_ptr<MaterialCache>& CacheOf(PlantTypeID type) const;

private:
    std::array<engine::Ref<engine::GameObject>, kPlantTypeIDCount> _instantiatedPoses{};
    std::array<std::shared_ptr<MaterialCache>, kPlantTypeIDCount> _caches{};
};

} // namespace Gruvio
