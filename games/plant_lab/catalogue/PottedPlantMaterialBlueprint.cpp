// The potted plants' sway written into a material (PottedPlantMaterialBlueprint.h), through the
// shared shader ids.
#include "games/plant_lab/catalogue/PottedPlantMaterialBlueprint.h"

#include "games/plant_lab/kit/ShaderIDHub.h"

namespace Gruvio {

// Turns a segment's sway into six material floats. All six are written on each call, so values
// left from another segment are overwritten.
void VertexColorPottedPlantMaterialConfig::Apply(engine::Material& material,
                                                 const PottedPlantSegmentBlueprint& segment) const {
    const auto& ids = ShaderIDHub::Instance().pottedPlant;
    const SwayConfig none;
    // The conditional yields a temporary copy, which the const reference keeps alive to the end of
    // the function. Without a potted plant both sways are defaults that cover no segment.
    const auto& modifier = segment.pottedPlantBlueprint ? segment.pottedPlantBlueprint->swayModifier
                                                        : PottedPlantBlueprint::SwayModifier{none, none};
    // A shared bit is enough: affectedSegments 6 and segmentEnum 2 give 2, so the factor is 1.
    const float h = modifier.horizontal.AppliesTo(segment.segmentEnum) ? 1.0f : 0.0f;
    const float v = modifier.vertical.AppliesTo(segment.segmentEnum) ? 1.0f : 0.0f;
    material.SetFloat(ids.horizontalSwayingID, h * modifier.horizontal.strength);
    material.SetFloat(ids.horizontalSwayingOffsetID, h * modifier.horizontal.offset);
    material.SetFloat(ids.horizontalSwayingSpeedID, h * modifier.horizontal.speed);
    material.SetFloat(ids.verticalSwayingID, v * modifier.vertical.strength);
    material.SetFloat(ids.verticalSwayingOffsetID, v * modifier.vertical.offset);
    material.SetFloat(ids.verticalSwayingSpeedID, v * modifier.vertical.speed);
}

} // namespace Gruvio
