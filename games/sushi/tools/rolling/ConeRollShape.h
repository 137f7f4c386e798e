// The hand roll: the fold turns about the cone's tip, a point just beyond the sheet's corner nearest
// the finger, and the sheet wraps into a cone whose radius grows with the distance from the tip. Its
// completion is the fold's turn over 90 degrees; after release it turns on by itself (90 degrees a
// second) to completion or back (270 a second) behind its start. Each change bends the sheets
// (RollingConeMeshSubComponent) and carries the foods (RollingConeIngredientsSubComponent), and the
// roll root turns about the tip so that the tip stays where it was in the world. The finished roll
// is baked into the meshes and the roll root moved onto the cone's axis, turned along the fold.
//
// The shape lives on its own object on the roll mat, where the roll tool finds it beside its
// straight roll.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/ConeRollShapeData.h"
#include "games/sushi/tools/rolling/IRollShape.h"
#include "games/sushi/tools/rolling/RollShapeCommon.h"
#include "games/sushi/tools/rolling/RollingBuldge.h"
#include "games/sushi/tools/rolling/RollingConeIngredientsSubComponent.h"
#include "games/sushi/tools/rolling/RollingConeMeshSubComponent.h"

#include "engine/core/Component.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API ConeRollShape : public engine::Component,
                                      public ConeRollShapeData,
                                      public IRollShape,
                                      public RollShapeCommon {
public:
    // Degrees of turn that complete the roll, and degrees per second while completing and while
    // rolling back.
    static constexpr float COMPLETION_ANGLE = 90.0f;
    static constexpr float AUTO_ROLL_ANGLE_SPEED = 90.0f;
    static constexpr float AUTO_ROLLBACK_ANGLE_SPEED = 270.0f;

    ConeRollShape() = default;
    ConeRollShape(const ConeRollShape& o)
        : engine::Component(o), ConeRollShapeData(o), IRollShape(o), RollShapeCommon(o) {
        SetCurves(_curves);
    }

    // The roll-tool curves of the game's curve hub (none: no turn of the roll root, no pulse, no
    // drawing in or turning of the foods).
    void SetCurves(const curve_groups::RollTool* curves);

    void Init() override {}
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

    // What the finished food is built from: which side of its pivot the tip lies on (+1 or -1),
    // the pieces' turn about up (7 degrees toward the tip) and their sideways offset (none).
    float GetConeOpeningSign() const { return _coneOpeningDirection; }
    float GetConeRotation() const { return _coneOpeningDirection * -7.0f; }
    float GetConeOffset() const { return _coneOffset * 0.0f; }
    engine::Vector3 GetHidePivot(const RollingDataContainer& rollingData) const;

    // The fold's turn about the tip from the start line, in degrees; with a position, the turn the
    // fold would have there.
    float GetRollAngle(const RollingDataContainer& rollingData) const;
    float GetRollAngle(const RollingDataContainer& rollingData, const engine::Vector3& localPos) const;
    // The completion of a turn: -1 at -90 degrees or less, 0 up to 0 degrees, then the turn over 90
    // degrees, unclamped above.
    static float CompletionOfAngle(float angle);
    engine::Vector3 CalculateEndPos(const RollingDataContainer& rollingData, const engine::Vector3& localPos) const;
    // The neighbour of the corner nearest to point that is nearer to point (the previous one on a
    // tie: clockwise; the next one: counter-clockwise).
    static engine::Vector3 FindCenterCorner(const engine::Vector3& point, const std::vector<engine::Vector3>& corners,
                                            engine::Vector3& closestCorner, RollingDirection& rollingDirection);
    engine::Vector3 CalculateRollingDirection(const RollingDataContainer& rollingData) const;
    engine::Vector3 CalculateRollingAxis(const RollingDataContainer& rollingData) const;
    void UppdatePressurePoints(const RollingDataContainer& rollingData,
                               std::vector<RollingPressurePoint>& pressurePoints) const;
    engine::Vector3 SphericalProjectionToPlane(const engine::Plane& plane, const engine::Vector3& axis,
                                               const engine::Vector3& center, const engine::Vector3& pos) const;
    bool Roll(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
              const std::vector<RollingPressurePoint>* pressurePoints);
    void MoveRollingPos(const RollingDataContainer& rollingData, float angle);
    std::vector<RollingBuldge> GetBuldges(const std::vector<RollIngredient>&) const { return {}; }
    engine::Quaternion GetRollingEndDeltaRotation(const RollingDataContainer& rollingData) const;
    engine::Vector3 GetRollingEndDeltaPosition(const RollingDataContainer& rollingData) const;
    // The point of the cone's axis at the roll root's origin's distance from the tip; surfaceOffset
    // is the cone's radius there along the mat's normal.
    engine::Vector3 CalculatePivotOffset(const RollingDataContainer& rollingData, engine::Vector3& surfaceOffset) const;
    void RePivot(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                 const engine::Vector3& localOffset);
    void ClearRolling();
    engine::Vector3 RotatatePos(const RollingDataContainer& rollingData, const engine::Vector3& pos, float angle) const;

    RollingConeIngredientsSubComponent ingredientsSubComponent;
    RollingConeMeshSubComponent meshSubComponent;

    // Set when the finished roll is re-pivoted.
    float _coneOpeningDirection = 1.0f;
    engine::Vector3 _coneOpeningPoint{0.0f};
    engine::Vector3 _coneClosingPoint{0.0f};
    float _coneOffset = 0.0f;
};

} // namespace Maroki
