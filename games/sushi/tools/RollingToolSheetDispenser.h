// RollingToolSheetDispenser: the box of sheets beside the roll mat. A finger pulls the top sheet out
// toward the mat; pulled far enough, the sheet flies onto the mat and becomes a roll layer there. A
// tap switches to the next kind of sheet (nori, leaf, bread, tofu, and round again). The motion is
// the top sheet's animator, which the dispenser drives with its parameters and triggers
// ("isPullingOut", "pullOutBlend", "pullOutSpeed", "addToWorkAreaTrigger", "switchSheetTrigger",
// "cornerPromtTrigger"); the animator's clips call back through their events: "SwitchStackComplete"
// (the next kind shows), "StartWave" (the table's foods hop as the sheet lands) and
// "AddToWorkSpaceComplete" (the sheet is on the mat). From the press until the sheet is on the mat,
// the mat counts as busy. A touch that has sent a sheet sends no second one.
//
// RollingToolSheetDispenserTopSheet: a sheet of the dispenser that can show each of the four kinds;
// the one whose sendEvents is set forwards its animator's events to the dispenser.
// RollingToolSheetDispenserStack: a pile under the top sheet showing a following kind.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class MeshFilter;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Maroki {

class RollingArea;
class RollingAudioController;
class RollingTool;
class RollLayerBlueprint;
class RollingToolSheetDispenser;

// The sheet clips' events (a kind switched, a sheet on the mat, the wave's start) reach the top
// sheet that plays them; the game's front door calls it.
GAMES_SUSHI_API void RegisterSheetDispenserEvents();

class GAMES_SUSHI_API RollingToolSheetDispenserTopSheet : public engine::Component {
public:
    RollingToolSheetDispenserTopSheet() = default;
    RollingToolSheetDispenserTopSheet(const RollingToolSheetDispenserTopSheet& o)
        : engine::Component(o), noriSheet(o.noriSheet), leafSheet(o.leafSheet), breadSheet(o.breadSheet),
          tofuSheet(o.tofuSheet), sheetTransform(o.sheetTransform), animator(o.animator), sendEvents(o.sendEvents) {}

    engine::Ref<engine::GameObject> noriSheet, leafSheet, breadSheet, tofuSheet;
    engine::Ref<engine::Transform> sheetTransform;
    engine::Ref<engine::Animator> animator;
    bool sendEvents = false;

    // Shows the look of the kind (nori for any kind that is not leaf, bread or tofu).
    void SetActiveSheet(FoodType foodType);
    FoodType GetCurrentFoodType() const { return _currentFoodType; }
    // The animator's events.
    void SwitchStackComplete();
    void AddToWorkSpaceComplete();
    void StartWave();

    void Start() override;
    RollingToolSheetDispenser* sheetDispenser() const { return _sheetDispenser; }
    void SetSheetDispenser(RollingToolSheetDispenser* dispenser) { _sheetDispenser = dispenser; }

private:
    RollingToolSheetDispenser* _sheetDispenser = nullptr;
    FoodType _currentFoodType = FoodType::None;
};

class GAMES_SUSHI_API RollingToolSheetDispenserStack : public engine::Component {
public:
    RollingToolSheetDispenserStack() = default;
    RollingToolSheetDispenserStack(const RollingToolSheetDispenserStack& o) : engine::Component(o) {}
    // Every mesh of the pile shows the kind's mesh and material.
    void SetLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint);
    void Start() override { Collect(); }
    void Collect();

private:
    std::vector<engine::Ref<engine::MeshFilter>> filters;
    std::vector<engine::Ref<engine::MeshRenderer>> renders;
};

class GAMES_SUSHI_API RollingToolSheetDispenser : public ToolGUI {
public:
    RollingToolSheetDispenser() = default;
    RollingToolSheetDispenser(const RollingToolSheetDispenser& o)
        : ToolGUI(o), rollLayerBlueprints(o.rollLayerBlueprints), topSheet(o.topSheet), bottomSheets(o.bottomSheets),
          bottomSheetExtra(o.bottomSheetExtra), stacks(o.stacks), shadowPivot(o.shadowPivot) {}

    std::vector<std::shared_ptr<RollLayerBlueprint>> rollLayerBlueprints;
    engine::Ref<RollingToolSheetDispenserTopSheet> topSheet;
    std::vector<engine::Ref<RollingToolSheetDispenserTopSheet>> bottomSheets;
    engine::Ref<RollingToolSheetDispenserTopSheet> bottomSheetExtra;
    std::vector<engine::Ref<RollingToolSheetDispenserStack>> stacks;
    engine::Ref<engine::Transform> shadowPivot;
    // The roll tool's curves: pull distance to pull amount (its length is the distance that sends a
    // sheet), pull amount to blend and to speed, the flight's height, the shadow during a switch.
    engine::AnimationCurve distanceToPullCurve, pullOutToBlendCurve, pullOutToSpeedCurve, addToWorkplaceHeightCurve,
        switchStackShadowScaleCurve;
    RollingTool* rollingTool = nullptr;
    RollingArea* rollingArea = nullptr;
    RollingAudioController* audioController = nullptr;
    // Whether the roll mat is the current station (the corner prompt plays only there).
    std::function<bool()> isRollMatCurrent;

    bool IsUsing() const { return _touch != nullptr || _addingToWorkArea; }
    bool IsUsingTouch(const STTouch* touch) const { return touch && _touch.get() == touch; }
    bool IsIdle() const;
    bool IsAddingToWorkArea() const;
    void SetIsPullingOut(bool pulling);
    void SetPullOutBlend(float pullBlend, float pullSpeed);
    void TriggerAddToWorkArea();
    void TriggerSwitchSheet();
    void TriggerCornerPromt();
    void SetStack();
    void SetTopLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint);
    void StackSwitched();
    void AddedToWorkStation();
    void StartWave();
    std::shared_ptr<RollLayerBlueprint> CurrentBlueprint() const;
    FoodType CurrentFoodType() const;

    void PressOnToolGUI(const STTouchRef& touch) override;
    void Setup() override;
    void Tick() override;
    void LateTick() override;

    int topLayerBlueprintIndex() const { return _topLayerBlueprintIndex; }
    bool isSwitchingStack() const { return _isSwitchingStack; }
    bool shouldSwitchStack() const { return _shouldSwitchStack; }
    float pullDistance() const { return _pulldistance; }
    const engine::Vector3& pulloutDirection() const { return _pulloutDirection; }

private:
    float NormalizedTimeIn(int stateId) const;

    int _isPullingOutID = 0, _addToWorkAreaTriggerID = 0, _switchSheetTriggerID = 0, _cornerPrormtTriggerID = 0,
        _pullOutBlendID = 0, _pullOutSpeedID = 0, _addToWorkAreaStateID = 0, _idleStateID = 0, _switchStackStateID = 0;
    bool _isSwitchingStack = false;
    bool _shouldSwitchStack = false;
    bool _touchUsedToAddingToWorkArea = false;
    bool _addingToWorkArea = false;
    int _topLayerBlueprintIndex = 0;
    float _pulldistance = 0.0f;
    engine::Vector3 _topSheetStartLocalPosition{0.0f};
    std::vector<engine::Vector3> _bottomSheetStartLocalPositions;
    float _topSheetTargetHeight = 0.0f;
    engine::Vector3 _shadowOrigScale{1.0f};
    STTouchRef _touch;
    engine::Plane _touchPlane;
    engine::Vector3 _startTouchPos{0.0f};
    engine::Vector3 _pulloutDirection{-1.0f, 0.0f, 0.0f};
};

} // namespace Maroki
