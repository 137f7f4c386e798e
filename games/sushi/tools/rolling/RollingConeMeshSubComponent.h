// Bends the sheets on the roll mat around a hand roll's cone. As for the straight roll, every call
// starts again from each sheet's flat vertices and normals: the part of a sheet behind the fold is
// carried onto the cone at its distance from the tip (the cone's radius growing with that distance)
// and turned about the cone's axis by its angle from the axis; the rest stays flat. Pressing
// fingers dent and squeeze the roll and the end-of-roll click squashes it. Baking writes the bent
// shape into the meshes relative to an offset and turns the sheet objects back to the roll's start.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/ConeRollShapeData.h"
#include "games/sushi/tools/rolling/RollingBuldge.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include "engine/core/Math.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingConeMeshSubComponent {
public:
    static const engine::Vector3 SQUEEZE_SCALE;

    // The roll-tool curves (none: a plain cone, no falloff and no click).
    const curve_groups::RollTool* curves = nullptr;

    // Bends every sheet of rollingData; a sheet whose flat arrays and buffers do not match is left
    // as it is, and a roll without a direction bends nothing. buldges is accepted and unused.
    void RollMeshes(RollingDataContainer& rollingData, const ConeRollShapeData& coneRollData,
                    const std::vector<RollingBuldge>& buldges, const std::vector<RollingPressurePoint>* pressurePoints,
                    const engine::Vector3& offset, bool bake) const;
};

} // namespace Maroki
