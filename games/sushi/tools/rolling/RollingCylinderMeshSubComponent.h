// Bends the sheets on the roll mat around a straight roll. Every call starts again from each
// sheet's flat vertices and normals (never written), so bending does not accumulate: the part of a
// sheet on the rolled side of the fold is wound onto the cylinder (a point as far past the fold as
// one circumference has gone round once), the rest stays flat. Pressing fingers dent and squeeze
// the roll locally and the end-of-roll click squashes it briefly. Baking writes the bent shape
// into the meshes relative to an offset and resets each sheet object's own pose; the vertices and
// normals are turned so that the sheets keep their places and facings in the world.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/CylinderRollShapeData.h"
#include "games/sushi/tools/rolling/RollingBuldge.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include "engine/core/Math.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingCylinderMeshSubComponent {
public:
    static const engine::Vector3 SQUEEZE_SCALE;

    // The roll-tool curves (none: a plain cylinder, no falloff and no click).
    const curve_groups::RollTool* curves = nullptr;

    // Bends every sheet of rollingData; a sheet whose flat arrays and buffers do not match is left
    // as it is, and a roll without a circumference bends nothing. buldges is accepted and unused.
    void RollMeshes(RollingDataContainer& rollingData, const CylinderRollShapeData& cylinderRolldata,
                    const std::vector<RollingBuldge>& buldges, const std::vector<RollingPressurePoint>* pressurePoints,
                    const engine::Vector3& offset, bool bake) const;
};

} // namespace Maroki
