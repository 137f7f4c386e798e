// RollingTool: the roll mat's tool. With sheets (and rice) lying on the mat, a finger dragged
// across it rolls them, with the foods lying on them, into a roll. The finger sets a target on the
// mat; a spring anchor follows the target at `rollSpeed` and the roll follows the anchor on a
// spring, so the roll lags smoothly behind the finger. The geometry is the roll shape's
// (IRollShape): the straight cylinder, or the cone when the drag starts at a mat corner and a cone
// shape has been given. Near the end lies the click zone (80 % completion): the anchor holds at
// its edge while the finger pulls on; held there for more than 0.2 s with the finger past the
// end, the roll snaps forward on a stiffer spring and the click plays. Let go at 80 % or more, or
// after the click, or while pulling in the zone, the roll completes by itself; otherwise it rolls
// back (with the unroll sound past 20 %). A completed roll is baked into one table food
// (CreateRollFood), which the finishing animation carries to the mat's resting pose with the
// finishing smoke. Every finger on the mat keeps a pressure point the shapes dent the sheet with.
// While nothing rolls and the mat is empty, an idle hint comes every 5 s (the first 10 s after
// entering the station; a touch postpones it to 5 s from then). The rice button's touches pass
// through to the button.
//
// A press on a food lying on the mat while sheets lie there is held back from the food's dragger
// until it shows what it is: slid away quickly, it becomes the tool's touch (a slide that starts on
// a food rolls); held past the tap time, or tapped, the food's dragger takes the food with it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/rolling/ConeRollShape.h"
#include "games/sushi/tools/rolling/CylinderRollShape.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"
#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <random>
#include <vector>

namespace Maroki {

class Food;
class RollingArea;
class RollingAudioController;
class RollingToolRiceButton;
class RollingToolSheetDispenser;
class RollLayerObject;
struct RollConfiguration;

class GAMES_SUSHI_API RollingTool : public ToolEmpty {
public:
    enum class RollShape { None = 0, Cylinder = 1, Cone = 2 };
    enum class RollStatus { None = 0, Rolling = 1, Completing = 2, Rollback = 3, Completed = 4, Animating = 5 };

    static constexpr int MAX_FOODS_IN_ROLL = 3;
    // Completion rates of the click zone: where it begins, and how far the finger's target must
    // reach for a hold there to click.
    static constexpr float ROLL_CLICK = 0.8f;
    static constexpr float ROLL_CLICK_REALSEASE = 0.99f;
    static constexpr float ROLL_TOOL_ANIMATION_COUNTDOWN = 5.0f;
    // The first idle hint after the station starts.
    static constexpr float ROLL_TOOL_FIRST_HINT_COUNTDOWN = 10.0f;
    // Held at the click point this long, the roll snaps forward.
    static constexpr float ROLL_CLICK_HOLD_TIME = 0.2f;

    RollingTool() { type = ToolType::RollTool; }
    RollingTool(const RollingTool& o)
        : ToolEmpty(o), rollSpeed(o.rollSpeed), rollSpingStrenght(o.rollSpingStrenght),
          rollSpringDrag(o.rollSpringDrag), cylinderRollShape(o.cylinderRollShape), doIdleHints(o.doIdleHints),
          doStartHint(o.doStartHint), rollToolCurves(o.rollToolCurves) {
        if (o.cylinderRollShape.curves()) cylinderRollShape.SetCurves(&rollToolCurves);
    }

    RollingArea* rollingArea = nullptr;
    float rollSpeed = 2.0f;
    float rollSpingStrenght = 50.0f;
    float rollSpringDrag = 10.0f;
    // The straight roll's geometry, reading the tool's copy of the roll-tool curves.
    CylinderRollShape cylinderRollShape;
    // The cone-shaped hand roll's geometry. None: every roll is straight, corners included; the
    // mat's assembly gives it, and a drag starting within RollingUtils::CORNER_DISTANCE of a
    // corner then rolls a cone.
    ConeRollShape* coneRollShape = nullptr;
    RollingAudioController* audioController = nullptr;
    bool doIdleHints = true;
    bool doStartHint = true;
    RollingToolRiceButton* riceButton = nullptr;
    RollingToolSheetDispenser* sheetDispenser = nullptr;

    void SetRollToolCurves(const curve_groups::RollTool& curves) {
        rollToolCurves = curves;
        cylinderRollShape.SetCurves(&rollToolCurves);
    }
    const curve_groups::RollTool& GetRollToolCurves() const { return rollToolCurves; }

    void Init() override;
    void Unsetup() override;
    // Each frame with the current touches, before the food draggers: the press-on-food decision.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    // The press held back, and the food under it, until it is known whether it slides, holds or taps.
    const STTouchRef& holdOutTouch() const { return _holdOutTouch; }
    Food* touchedFood() const { return _touchedFood.Lock().get(); }
    bool IsInterestedInReceivingTouchFromStation(const STTouch& touch) override;
    bool IsInterestedInMultiTouch(const STTouch& touch) override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void Deselect() override;
    void Tick() override;

    // The station started: the start hint on the first visit, and the idle hint's first wait.
    void RollingToolStationStart();
    void FoodAddedToTheScene(Food& food);
    // A roll under way rolls back; with `releaseFoodPieces` its foods are let go at once.
    void TriggerRollback(bool releaseFoodPieces);
    // The finished roll on the mat leaves for the tray.
    void TriggerFinnishedRollJumpDown();
    void RiceButtonTouchStart();
    // A demonstration roll from a random point of the mat's edge, reset at its end.
    void DoRollAnimation();
    void Bake(const RollConfiguration* rollConfiguration);
    // The shapes, ingredients, sheets and roll root back as they were before the roll.
    void Reset();

    IRollShape& GetCurrentShape();
    const IRollShape& GetCurrentShape() const;
    engine::Transform* rollRoot() const;
    std::vector<RollingPressurePoint>& GetPressurePoints() { return _pressurePoints; }
    RollingPressurePoint* GetPressurePoint(const STTouch* touch);
    // 0 up to 90 % completion, rising to 1 at 100 %.
    float GetLimitLevel() const;
    RollingDataContainer GetRollingData(const std::vector<engine::Ref<RollLayerObject>>& layers) const;
    // The roll shape a drag starting at the roll-space point would roll.
    RollShape ChooseShape(const engine::Vector3& worldPoint) const;

    // What the roll's food is made of, for CreateRollFood.
    RollingDataContainer& rollingData() { return _rollingData; }
    std::vector<RollIngredient>& rollIngredients() { return _rollIngredients; }
    RollShape currentRollShape() const { return _currentRollShape; }
    const TransformState& origPosRot() const { return _origPosRot; }

    // The state, as the mat shows it.
    RollStatus status() const { return _rollStatus; }
    const engine::Vector3& rollPos() const { return _rollPos; }
    const engine::Vector3& targetRollPos() const { return _targetRollPos; }
    const engine::Vector3& targetSpringPos() const { return _targetSpringPos; }
    const engine::Vector3& rollSpringVelocity() const { return _rollSpringVelocity; }
    const engine::Vector3& touchStartPos() const { return _touchStartPos; }
    float rollClickTime() const { return _rollClickTime; }
    float rollClickFinnishTime() const { return _rollClickFinnishTime; }
    float rollFinnishedTime() const { return _rollFinnishedTime; }
    float rollFinnishedAnimationDuration() const { return _rollFinnishedAnimationDuration; }
    bool isPulling() const { return _isPulling; }
    float rollAnimationCountDown() const { return _rollAnimationCountDown; }
    Food* lastCompletedRoll() const;
    const TransformState& targetPosRot() const { return _targetPosRot; }
    const engine::Bounds& touchBounds() const { return _touchBounds; }
    const engine::Plane& surfacePlane() const { return _surfacePlane; }
    int stationStarts = 0;
    int rollbackRequests = 0;

private:
    // The mat's boxes, corners and planes, once the area is there.
    void TakeMat();
    float Curve(const engine::AnimationCurve& curve, float t, float otherwise) const;
    float RateOf(const engine::Vector3& localPos) const;
    bool IsRiceButtonTouch(const STTouch& touch) const;
    bool RayHitsTouchBounds(const STTouch& touch) const;
    engine::Vector3 LocalPointOnSurface(const STTouch& touch) const;
    // Where a starting touch meets the mat: where it is (a slide handed over from a press on a food
    // too: where the slide is told, not where the finger came down).
    engine::Vector3 StartOnSurface(const STTouch& touch) const;
    void GetRollIngredients();
    void ResetRollIngredients();
    engine::Vector3 GetTouchDelta(const STTouch& touch) const;
    void AddRollingPressure(STTouch& touch);
    void RemoveRollingPressure(const STTouch& touch, bool skippEnding);
    void UpdatePressurePoints();
    void SpringStep();
    // Places the hiding quad in front of the roll and grows it with the roll.
    void MoveHidingQuad();
    void ShowHiddenRoll(bool show);
    void FinishingAnimationStep(float deltaTime);

    curve_groups::RollTool rollToolCurves;
    bool _matTaken = false;
    RollShape _currentRollShape = RollShape::None;
    RollStatus _rollStatus = RollStatus::None;
    STTouchRef _touch;
    bool _hasRollingData = false;
    engine::Bounds _touchBounds;
    engine::Bounds _rollerBounds;
    std::vector<engine::Vector3> _rollerCorners;
    engine::Vector2 _roller2DBox{0.0f};
    RollingDataContainer _rollingData;
    engine::Vector3 _rollPos{0.0f}, _targetRollPos{0.0f}, _targetSpringPos{0.0f}, _rollSpringVelocity{0.0f},
        _anchoredRollPos{0.0f}, _touchStartPos{0.0f};
    engine::Plane _surfacePlane;
    engine::Plane _surfaceLocalPlane;
    float _rollClickTime = -1.0f;
    float _rollClickFinnishTime = -1.0f;
    float _rollClickFinnishDuration = 0.0f;
    bool _rollClickFinnishReset = false;
    bool _isPulling = false;
    float _rollFinnishedTime = -1.0f;
    float _rollFinnishedAnimationDuration = 0.0f;
    TransformState _origPosRot;
    TransformState _startPosRot;
    TransformState _targetPosRot;
    std::vector<RollIngredient> _rollIngredients;
    std::vector<RollingPressurePoint> _pressurePoints;
    float _pressureStartDuration = 0.0f, _pressureReleaseDuration = 0.0f;
    float _rollAnimationTime = -1.0f, _rollAnimationDuration = 0.0f;
    engine::Vector3 _rollAnimationStart{0.0f}, _rollAnimationEnd{0.0f};
    float _rollAnimationCountDown = ROLL_TOOL_FIRST_HINT_COUNTDOWN;
    engine::WeakRef<Food> _lastCompletedRoll;
    bool _firstTimeOpen = true;
    // Where the demonstration roll starts.
    std::minstd_rand _random{74u};
    bool _havePlayerTouchStart = false;
    STTouchRef _holdOutTouch;
    engine::WeakRef<Food> _touchedFood;
    bool _subscribed = false;
};

GAMES_SUSHI_API const char* ToString(RollingTool::RollStatus status);
GAMES_SUSHI_API void PrintTo(RollingTool::RollStatus status, std::ostream* os);

} // namespace Maroki
