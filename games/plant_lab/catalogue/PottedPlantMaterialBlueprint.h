// The potted plants' material configuration: what this floor needs of the lab's potted plants
// (their stations come later) to write a segment's material. A SwayConfig is one sway (strength,
// offset, speed) and the segment kinds it covers (a bit set); a potted plant's blueprint has a
// horizontal and a vertical one; a segment's blueprint names its kind and its potted plant. A
// material blueprint applies to the materials it lists; VertexColorPottedPlantMaterialConfig
// writes the sway values of the segment's potted plant into a material, zero where the sway does
// not cover the segment.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API SwayConfig {
    std::uint32_t affectedSegments = 0;
    float strength = 0.0f;
    float offset = 0.0f;
    float speed = 0.0f;
    bool AppliesTo(std::uint32_t segmentKind) const { return (affectedSegments & segmentKind) != 0; }
};

struct GAMES_PLANT_LAB_API PottedPlantBlueprint {
    struct SwayModifier {
        SwayConfig horizontal;
        SwayConfig vertical;
    };
    SwayModifier swayModifier;
};

struct GAMES_PLANT_LAB_API PottedPlantSegmentBlueprint {
    std::uint32_t segmentEnum = 0;
    const PottedPlantBlueprint* pottedPlantBlueprint = nullptr;
};

class GAMES_PLANT_LAB_API PottedPlantMaterialBlueprint {
public:
    virtual ~PottedPlantMaterialBlueprint() = default;
    std::vector<engine::Ref<engine::Material>> targetMaterials;
    bool AppliesTo(const engine::Ref<engine::Material>& material) const {
        return std::find(targetMaterials.begin(), targetMaterials.end(), material) != targetMaterials.end();
    }
    virtual void Apply(engine::Material&, const PottedPlantSegmentBlueprint&) const {}
};

class GAMES_PLANT_LAB_API VertexColorPottedPlantMaterialConfig : public PottedPlantMaterialBlueprint {
public:
    // Authored, not read by Apply.
    float horizontalSway = 0.0f, horizontalSwayOffset = 0.0f, horizontalSwaySpeed = 0.0f;
    float verticalSway = 0.0f, verticalSwayOffset = 0.0f, verticalSwaySpeed = 0.0f;

    void Apply(engine::Material& material, const PottedPlantSegmentBlueprint& segment) const override;
};

} // namespace Gruvio
