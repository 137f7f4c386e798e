// The straight roll: the fold starts at the sheet's edge nearest the finger and travels toward the
// roll root's origin, turning toward the finger's drag (within 60 degrees of where it began) the
// farther the finger pulls. Its completion is how far the fold has come from the start over the
// sheet's extent along that direction; after release it rolls on by itself to completion or back
// behind its start. Each change bends the sheets (RollingCylinderMeshSubComponent) and carries the
// foods (RollingCylinderIngredientsSubComponent); the finished roll is baked into the meshes and
// the roll root moved to the cylinder's centre, turned along the roll, with meshes and foods kept
// where they are in the world.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/CylinderRollShapeData.h"
#include "games/sushi/tools/rolling/IRollShape.h"
#include "games/sushi/tools/rolling/RollShapeCommon.h"
#include "games/sushi/tools/rolling/RollingBuldge.h"
#include "games/sushi/tools/rolling/RollingCylinderIngredientsSubComponent.h"
#include "games/sushi/tools/rolling/RollingCylinderMaterialSubComponent.h"
#include "games/sushi/tools/rolling/RollingCylinderMeshSubComponent.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API CylinderRollShape : public CylinderRollShapeData, public IRollShape, public RollShapeCommon {
public:
    static constexpr float ROLL_COMPLETE_DISTANCE = 1.0f;
    // Roll-position units per second while completing and while rolling back.
    static constexpr float AUTO_ROLL_SPEED = 1.0f;
    static constexpr float AUTO_ROLLBACK_SPEED = 2.0f;
    // The drag turns the roll only while within this many degrees of the roll's first direction.
    static constexpr float kMaxTurnDegrees = 60.0f;

    float rollingCircumference = 0.9f;

    // The roll-tool curves of the game's curve hub, for the shape and both sub-components (none:
    // the plain cylinder, no turning toward the drag, no slide of the roll, no pulse).
    void SetCurves(const curve_groups::RollTool* curves);

    // Looks up the shader ids of the roll as material values.
    void Init() override { materialSubComponent.Init(); }
    float GetCompletionRate(const RollingDataContainer& rollingData) const override;
    float GetCompletionRate(const RollingDataContainer& rollingData,
                            const engine::Vector3& localRollPos) const override;
    engine::Vector3 GetEndPos(const RollingDataContainer& rollingData, const engine::Vector3& localPos) const override;
    bool RollStart(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                   std::vector<RollingPressurePoint>& pressurePoints, const engine::Vector3& localRollPos) override;
    bool RollTouchUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                         std::vector<RollingPressurePoint>& pressurePoints,
                         const engine::Vector3& localRollPos) override;
    bool RollCompletingUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                              std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) override;
    bool RollRollbackUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                            std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) override;
    engine::Vector3 Bake(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients) override;
    void Reset(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients) override;

    // The sheet's extent along the rolling direction: for a unit square 1 along a side, up to
    // 1.414 across; for the mat's sheet its depth along a straight roll (the whole sheet is wound,
    // none left lying flat behind the roll).
    float CalculateRollingCompleteDistance() const;
    engine::Vector3 CalculateEndPos() const;
    float GetRollDistance() const;
    float GetDistanceToStart(const engine::Vector3& localPos) const;
    void UppdatePressurePoints(const RollingDataContainer& rollingData,
                               std::vector<RollingPressurePoint>& pressurePoints) const;
    bool Roll(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
              const std::vector<RollingPressurePoint>* pressurePoints);
    std::vector<RollingBuldge> GetBuldges(const std::vector<RollIngredient>& ingredients) const;
    engine::Vector3 GetRollingEndDelta(const RollingDataContainer& rollingData) const;
    engine::Vector3 CalculatePivotOffset() const;
    void RePivot(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                 const engine::Vector3& localOffset);
    void ClearRolling();
    engine::Vector3 CalculateStartPos(const engine::Vector3& localRollPoint,
                                      const RollingDataContainer& rollingData) const;

    RollingCylinderMeshSubComponent meshSubComponent;
    RollingCylinderIngredientsSubComponent ingredientsSubComponent;
    // The same roll as shader values, for sheets whose material can roll them (the mat bends its
    // sheets through meshSubComponent instead).
    RollingCylinderMaterialSubComponent materialSubComponent;

private:
    // The sheet's size along the roll root's x and z, taken from the mat's corners as a roll starts.
    engine::Vector2 _sheetSize{1.0f, 1.0f};
};

} // namespace Maroki
