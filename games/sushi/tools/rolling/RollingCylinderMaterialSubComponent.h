// The straight roll told to a shader instead of bent on the processor: the fold's plane and axis,
// the roll's circumference, radius and centre, the sheet's plane and up to four raised spots, as
// properties of each sheet renderer's own material, with the keyword ROLLING_ON while a roll lasts.
// The roll mat bends its sheets through RollingCylinderMeshSubComponent and does not call this; a
// sheet material with the rolling properties (CanBeRolledWithMaterials) could be rolled by it.
// Every value is taken into the renderer's own space.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/rolling/RollingBuldge.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <vector>

namespace engine {
class MeshRenderer;
}

namespace Maroki {

class GAMES_SUSHI_API RollingCylinderMaterialSubComponent {
public:
    static constexpr const char* ROLLING_ON_KEYWORD = "ROLLING_ON";
    static constexpr int BULDGE_SLOTS = 4;
    static const engine::Vector3 BULDGE_INFO_RESET;

    // Looks the property ids up (every other call does it first when it has not run).
    void Init();

    // Every renderer of rollingData set up for a roll: positions and directions are in the
    // rolling root's space.
    void InitMaterials(const RollingDataContainer& rollingData, const engine::Vector3& rollingLocalPos,
                       const engine::Vector3& rollingLocalAxis, const engine::Vector3& rollingLocalDirection,
                       const engine::Vector3& startLocalPos, float rollingLocalCircumference, float rollingLocalRadius);
    void InitMaterial(const RollingDataContainer& rollingData, engine::MeshRenderer& meshRenderer,
                      const engine::Vector3& rollingLocalPos, const engine::Vector3& rollingLocalAxis,
                      const engine::Vector3& rollingLocalDirection, const engine::Vector3& startLocalPos,
                      float rollingLocalCircumference, float rollingLocalRadius);
    // The fold moved: its plane, axis and the roll's centre, and the raised spots (none: all
    // slots cleared).
    void RollMaterials(const RollingDataContainer& rollingData, const std::vector<RollingBuldge>* buldges,
                       const engine::Vector3& rollingLocalPos, const engine::Vector3& rollingLocalAxis,
                       const engine::Vector3& rollingLocalDirection, const engine::Vector3& centerLocalPos);
    void RollMaterial(const RollingDataContainer& rollingData, engine::MeshRenderer& meshRenderer,
                      const engine::Vector3& rollingLocalPos, const engine::Vector3& rollingLocalAxis,
                      const engine::Vector3& rollingLocalDirection, const engine::Vector3& centerLocalPos,
                      const std::vector<RollingBuldge>* buldges);
    // Every renderer back to flat: the roll's values cleared and the keyword off (no data: nothing).
    void ResetMaterials(const RollingDataContainer* rollingData);
    void ResetMaterial(engine::MeshRenderer& meshRenderer);
    // The renderer's material has the rolling plane to be rolled by.
    bool CanBeRolledWithMaterials(const engine::MeshRenderer& meshRenderer) const;

private:
    void EnsureIds();

    bool _ready = false;
    int _rollingPlaneID = 0, _rollingAxisID = 0, _rollingCircumferenceID = 0, _rollingRadiusId = 0;
    int _noriPlaneID = 0, _startPlaneID = 0, _ditanceToRadiusBezierID = 0, _distanceDividerID = 0;
    int _rollingCenterID = 0;
    std::array<int, BULDGE_SLOTS> _rollingBuldgesPosIDs{}, _rollingBuldgesInfoIDs{};
};

} // namespace Maroki
