// The roll mat's sheet dispenser (see the header).
#include "games/sushi/tools/RollingToolSheetDispenser.h"

#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"

#include "games/kit/tween/CurveExtensions.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

// [SECTION] The sheets ------------------------------------------------------------------------------

void RollingToolSheetDispenserTopSheet::Start() {
    // A dispenser set earlier through SetSheetDispenser is kept; other sheets look for theirs
    // among their parents.
    if (!_sheetDispenser)
        if (auto dispenser = GetComponentInParent<RollingToolSheetDispenser>(true)) _sheetDispenser = dispenser.get();
}

void RollingToolSheetDispenserTopSheet::SetActiveSheet(FoodType foodType) {
    engine::GameObject* shown = noriSheet.get();
    if (foodType == FoodType::BREAD_SHEET) shown = breadSheet.get();
    else if (foodType == FoodType::TOFU_SHEETS) shown = tofuSheet.get();
    else if (foodType == FoodType::LEAF_SHEET) shown = leafSheet.get();
    // At most one look stays active. If the chosen look is missing, the others are still hidden.
    for (engine::GameObject* look : {noriSheet.get(), leafSheet.get(), breadSheet.get(), tofuSheet.get()})
        if (look) look->SetActive(look == shown);
    // The kind is stored as given, not as shown: None displays nori but is still reported as None.
    _currentFoodType = foodType;
}

void RollingToolSheetDispenserTopSheet::SwitchStackComplete() {
    // The bottom sheets get the same switch trigger as the top one, so their clips can raise the
    // same events. The sendEvents flag keeps those from reaching the dispenser again.
    if (sendEvents && _sheetDispenser) _sheetDispenser->StackSwitched();
}

void RollingToolSheetDispenserTopSheet::AddToWorkSpaceComplete() {
    if (sendEvents && _sheetDispenser) _sheetDispenser->AddedToWorkStation();
}

void RollingToolSheetDispenserTopSheet::StartWave() {
    if (sendEvents && _sheetDispenser) _sheetDispenser->StartWave();
}

void RegisterSheetDispenserEvents() {
    // These names are the link to the animation clips and must match their event names letter for
    // letter.
    engine::AnimationEventHandlers::Register<RollingToolSheetDispenserTopSheet>(
        "SwitchStackComplete", &RollingToolSheetDispenserTopSheet::SwitchStackComplete);
    engine::AnimationEventHandlers::Register<RollingToolSheetDispenserTopSheet>(
        "AddToWorkSpaceComplete", &RollingToolSheetDispenserTopSheet::AddToWorkSpaceComplete);
    engine::AnimationEventHandlers::Register<RollingToolSheetDispenserTopSheet>(
        "StartWave", &RollingToolSheetDispenserTopSheet::StartWave);
}

void RollingToolSheetDispenserStack::Collect() {
    // Clearing first lets Collect run more than once without listing a mesh twice.
    filters.clear();
    renders.clear();
    for (const auto& f : GetComponentsInChildren<engine::MeshFilter>(true)) filters.push_back(f);
    for (const auto& r : GetComponentsInChildren<engine::MeshRenderer>(true)) renders.push_back(r);
}

void RollingToolSheetDispenserStack::SetLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint) {
    if (!blueprint) return;
    // The dispenser may set a layer before this pile's Start has run, so the meshes are gathered
    // on demand.
    if (filters.empty() && renders.empty()) Collect();
    const auto mesh = blueprint->GetMesh();
    const auto material = blueprint->GetMaterial();
    // Mesh and material are applied independently; a blueprint lacking one of them leaves the
    // pile's present one in place.
    for (const auto& f : filters)
        if (f && mesh) f->SetSharedMesh(mesh);
    for (const auto& r : renders)
        if (r && material) r->SetSharedMaterial(material);
}

// [SECTION] The dispenser -----------------------------------------------------------------------------

void RollingToolSheetDispenser::Setup() {
    ToolGUI::Setup();
    if (touchCollider) {
        const auto t = touchCollider->transform();
        const engine::Vector3 up = t->rotation() * engine::Vec3::up;
        // The plane faces along the collider's up axis, or world up if that axis has almost no
        // length. It is fixed here and does not follow a collider that moves later.
        _touchPlane = engine::Plane(glm::length(up) > 1.0e-5f ? up : engine::Vec3::up, t->position());
    }
    using engine::Animator;
    _isPullingOutID = Animator::StringToHash("isPullingOut");
    _pullOutBlendID = Animator::StringToHash("pullOutBlend");
    _pullOutSpeedID = Animator::StringToHash("pullOutSpeed");
    _addToWorkAreaTriggerID = Animator::StringToHash("addToWorkAreaTrigger");
    _switchSheetTriggerID = Animator::StringToHash("switchSheetTrigger");
    _cornerPrormtTriggerID = Animator::StringToHash("cornerPromtTrigger");
    // These three are state names, not parameters; they are compared with the animator's
    // shortNameHash, so they must match the states in the controller.
    _addToWorkAreaStateID = Animator::StringToHash("pull_out_to_work_area_blend");
    _idleStateID = Animator::StringToHash("idle");
    _switchStackStateID = Animator::StringToHash("switch_sheet");
    // The curve's length doubles as the pull distance that sends a sheet, so editing the curve's
    // last key also moves that threshold.
    _pulldistance = GamesKit::AnimationCurveExtensions::Duration(distanceToPullCurve);
    // The sheets' rest places: each sheet's moving part, where it lies in the box.
    if (topSheet) {
        topSheet->SetSheetDispenser(this);
        if (topSheet->sheetTransform) _topSheetStartLocalPosition = topSheet->sheetTransform->localPosition();
    }
    _bottomSheetStartLocalPositions.clear();
    // A missing sheet still adds a zero entry, so that index i means the same sheet in both lists.
    for (const auto& sheet : bottomSheets)
        _bottomSheetStartLocalPositions.push_back(
            sheet && sheet->sheetTransform ? sheet->sheetTransform->localPosition() : engine::Vector3(0.0f));
    if (bottomSheetExtra && bottomSheetExtra->sheetTransform)
        bottomSheetExtra->sheetTransform->gameObject()->SetActive(false);
    if (shadowPivot) _shadowOrigScale = shadowPivot->localScale();
    // This comes last, once the top sheet knows its dispenser, and shows the kind at the current
    // index on the sheets and piles.
    SetStack();
}

std::shared_ptr<RollLayerBlueprint> RollingToolSheetDispenser::CurrentBlueprint() const {
    if (rollLayerBlueprints.empty()) return nullptr;
    const int count = static_cast<int>(rollLayerBlueprints.size());
    // The double modulo brings a negative index into range too: with 4 kinds, -1 becomes (-1 + 4)
    // % 4 = 3.
    return rollLayerBlueprints[static_cast<size_t>(((_topLayerBlueprintIndex % count) + count) % count)];
}

FoodType RollingToolSheetDispenser::CurrentFoodType() const {
    return topSheet ? topSheet->GetCurrentFoodType() : FoodType::None;
}

void RollingToolSheetDispenser::SetStack() {
    if (rollLayerBlueprints.empty()) return;
    const int count = static_cast<int>(rollLayerBlueprints.size());
    SetTopLayer(CurrentBlueprint());
    // Pile i shows the kind i + 1 steps after the top one, wrapping round: with 4 kinds and top
    // index 3, the first pile shows kind 0 and the second kind 1.
    for (size_t i = 0; i < stacks.size(); ++i)
        if (stacks[i])
            stacks[i]->SetLayer(
                rollLayerBlueprints[static_cast<size_t>((_topLayerBlueprintIndex + static_cast<int>(i) + 1) % count)]);
}

void RollingToolSheetDispenser::SetTopLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint) {
    // A missing blueprint or food gives None, which the sheets then display as nori.
    const FoodType type = blueprint && blueprint->foodBlueprint ? blueprint->foodBlueprint->Type : FoodType::None;
    if (topSheet) topSheet->SetActiveSheet(type);
    for (const auto& sheet : bottomSheets)
        if (sheet) sheet->SetActiveSheet(type);
    if (bottomSheetExtra) bottomSheetExtra->SetActiveSheet(type);
}

bool RollingToolSheetDispenser::IsIdle() const {
    // Without a working animator the dispenser counts as idle, so a tap is not held back waiting
    // for a state that cannot come.
    if (!topSheet || !topSheet->animator || !topSheet->animator->runtimeAnimatorController()) return true;
    return topSheet->animator->GetCurrentAnimatorStateInfo(0).shortNameHash == _idleStateID;
}

bool RollingToolSheetDispenser::IsAddingToWorkArea() const {
    if (!topSheet || !topSheet->animator || !topSheet->animator->runtimeAnimatorController()) return false;
    return topSheet->animator->GetCurrentAnimatorStateInfo(0).shortNameHash == _addToWorkAreaStateID;
}

void RollingToolSheetDispenser::SetIsPullingOut(bool pulling) {
    if (topSheet && topSheet->animator) topSheet->animator->SetBool(_isPullingOutID, pulling);
}

void RollingToolSheetDispenser::SetPullOutBlend(float pullBlend, float pullSpeed) {
    if (!topSheet || !topSheet->animator) return;
    topSheet->animator->SetFloat(_pullOutBlendID, pullBlend);
    topSheet->animator->SetFloat(_pullOutSpeedID, pullSpeed);
}

// This only starts the flight. The layer is added later, when the clip's event reaches
// AddedToWorkStation.
void RollingToolSheetDispenser::TriggerAddToWorkArea() {
    if (topSheet && topSheet->animator) topSheet->animator->SetTrigger(_addToWorkAreaTriggerID);
    if (audioController) audioController->SheetDispenserAddToWorkArea(CurrentFoodType());
}

void RollingToolSheetDispenser::TriggerSwitchSheet() {
    // Further requests are dropped until StackSwitched clears the flag, so one switch moves on by
    // one kind.
    if (_isSwitchingStack) return;
    _isSwitchingStack = true;
    if (topSheet && topSheet->animator) topSheet->animator->SetTrigger(_switchSheetTriggerID);
    for (const auto& sheet : bottomSheets)
        if (sheet && sheet->animator) sheet->animator->SetTrigger(_switchSheetTriggerID);
    if (audioController) audioController->SheetDispenserSwitch();
}

void RollingToolSheetDispenser::TriggerCornerPromt() {
    // If no check is set, the prompt is allowed to play.
    if (isRollMatCurrent && !isRollMatCurrent()) return;
    if (topSheet && topSheet->animator) topSheet->animator->SetTrigger(_cornerPrormtTriggerID);
}

void RollingToolSheetDispenser::StackSwitched() {
    // An event that arrives with no switch under way is ignored, so the index cannot advance by
    // itself.
    if (!_isSwitchingStack) return;
    // The minimum of 1 avoids a modulo by zero when there are no blueprints. With 4 kinds, index 3
    // goes on to 0.
    const int count = std::max(1, static_cast<int>(rollLayerBlueprints.size()));
    _topLayerBlueprintIndex = (_topLayerBlueprintIndex + 1) % count;
    SetStack();
    _isSwitchingStack = false;
}

void RollingToolSheetDispenser::AddedToWorkStation() {
    // The blueprint is looked up again here, so the layer is of the kind on top when the clip's
    // event arrives.
    if (rollingArea) rollingArea->AddRollLayer(CurrentBlueprint(), false);
    SetIsPullingOut(false);
    // The sheets go back to their rest places in the box, ready to be pulled again.
    if (topSheet && topSheet->sheetTransform) topSheet->sheetTransform->SetLocalPosition(_topSheetStartLocalPosition);
    for (size_t i = 0; i < bottomSheets.size() && i < _bottomSheetStartLocalPositions.size(); ++i)
        if (bottomSheets[i] && bottomSheets[i]->sheetTransform)
            bottomSheets[i]->sheetTransform->SetLocalPosition(_bottomSheetStartLocalPositions[i]);
    // This is where the busy state of a sent sheet ends, so the clip's event is needed to free the
    // mat.
    _addingToWorkArea = false;
}

void RollingToolSheetDispenser::StartWave() {
    if (rollingArea) rollingArea->StartWave();
    if (rollingTool) rollingTool->TriggerFinnishedRollJumpDown();
}

void RollingToolSheetDispenser::PressOnToolGUI(const STTouchRef& touch) {
    ToolGUI::PressOnToolGUI(touch);
    // One finger at a time: while a touch is held, a second press is left alone and not marked as
    // used.
    if (!touch || _touch) return;
    _touch = touch;
    // The pull is the dispenser's: the view does not slide with it.
    touch->Used = true;
    // Start and current positions are measured on the same plane, so their difference is the
    // finger's travel along it.
    _startTouchPos = touch->ScreenPositionOnPlane(_touchPlane);
    if (audioController) audioController->SheetDispenserTouchStart(*touch, CurrentFoodType());
}

void RollingToolSheetDispenser::Tick() {
    ToolGUI::Tick();
    if (_touch) {
        const engine::Vector3 hit = _touch->ScreenPositionOnPlane(_touchPlane);
        float pull = 0.0f;
        const float lengthSq = glm::dot(_pulloutDirection, _pulloutDirection);
        // The check avoids dividing by a direction of no length; the pull then stays 0.
        if (lengthSq >= std::numeric_limits<float>::min()) {
            const engine::Vector3 along =
                _pulloutDirection * (glm::dot(hit - _startTouchPos, _pulloutDirection) / lengthSq);
            // The pull is the signed travel along the pull direction. With (-1, 0, 0), a finger
            // moving from x = 0.30 to 0.10 pulls 0.20, while moving toward +x gives a negative
            // pull.
            pull = glm::dot(along, _pulloutDirection);
        }
        if (!std::isfinite(pull)) pull = 0.0f;
        // The curves are chained: distance gives the pull amount, and that amount gives both the
        // blend and the speed.
        const float t = distanceToPullCurve.Evaluate(pull);
        const float blend = pullOutToBlendCurve.Evaluate(t);
        const float speed = pullOutToSpeedCurve.Evaluate(t);
        // Once this touch has sent its sheet, the finger stops driving the blend, so it does not
        // disturb the flight.
        if (!_touchUsedToAddingToWorkArea) {
            SetIsPullingOut(!_touch->Tapped());
            SetPullOutBlend(blend, speed);
            if (audioController) audioController->SheetDispenserTouchUpdate(*_touch, t, CurrentFoodType());
        }
        // The pull must exceed the threshold: if the curve is 0.2 long, exactly 0.2 sends nothing.
        // The flag is set at once because the finger usually stays beyond the threshold for
        // further ticks.
        if (pull > _pulldistance && !_touchUsedToAddingToWorkArea) {
            _touchUsedToAddingToWorkArea = true;
            TriggerAddToWorkArea();
            const auto blueprint = CurrentBlueprint();
            if (rollingArea) {
                // The mat hears of the coming sheet and shifts its physics plane while the sheet
                // is still on its way; the layer itself is added by AddedToWorkStation.
                rollingArea->GoingToAddLayer(blueprint);
                rollingArea->TriggerPhysicsPlaneShift(blueprint);
            }
            if (rollingTool) rollingTool->TriggerRollback(false);
            // This keeps IsUsing true after the finger lifts, when the touch is gone but the sheet
            // has not landed yet.
            _addingToWorkArea = true;
        }
        if (_touch->Ended()) {
            if (_touch->Tapped()) {
                // A tap while the animator is busy is remembered instead of lost. It is a flag and
                // not a count, so several such taps lead to one switch.
                if (IsIdle()) TriggerSwitchSheet();
                else _shouldSwitchStack = true;
            }
            SetIsPullingOut(false);
            _touch.reset();
            // Cleared with the touch, so the next one can send a sheet of its own.
            _touchUsedToAddingToWorkArea = false;
        }
    }
    // This runs without a touch as well, so a remembered tap takes effect on the first tick that
    // finds the animator idle.
    if (_shouldSwitchStack && IsIdle()) {
        _shouldSwitchStack = false;
        TriggerSwitchSheet();
    }
}

// Gives the progress within the state, or 0 when the state is not playing, so callers read their
// curves at the start then.
float RollingToolSheetDispenser::NormalizedTimeIn(int stateId) const {
    if (!topSheet || !topSheet->animator || !topSheet->animator->runtimeAnimatorController()) return 0.0f;
    const auto& animator = *topSheet->animator;
    // Only the fraction of the current pass is kept: 2.25 becomes 0.25, and exactly 1 becomes 0.
    const auto wrap = [](float t) { return std::isfinite(t) ? t - std::floor(t) : 0.0f; };
    float t = 0.0f;
    const auto current = animator.GetCurrentAnimatorStateInfo(0);
    if (current.shortNameHash == stateId) t = wrap(current.normalizedTime);
    // During a transition the incoming state also counts, and it wins if both are the wanted one,
    // so a curve starts moving as soon as the blend begins.
    if (animator.IsInTransition(0)) {
        const auto next = animator.GetNextAnimatorStateInfo(0);
        if (next.shortNameHash == stateId) t = wrap(next.normalizedTime);
    }
    return t;
}

void RollingToolSheetDispenser::LateTick() {
    ToolGUI::LateTick();
    if (!gameObject()->activeInHierarchy()) return;
    const float t = NormalizedTimeIn(_addToWorkAreaStateID);
    // The stack's height is read every time, so the flight aims at the present top even if layers
    // change on the way.
    _topSheetTargetHeight = rollingArea ? rollingArea->GetCurrentTopHeight() : 0.0f;
    const float b = addToWorkplaceHeightCurve.Evaluate(t);
    // The clamped value scales the lift, while the raw one decides below whether the extra sheet
    // shows.
    const float c = std::clamp(b, 0.0f, 1.0f);
    if (topSheet && topSheet->sheetTransform)
        topSheet->sheetTransform->SetLocalPosition(_topSheetStartLocalPosition +
                                                   engine::Vector3(0.0f, 1.0f, 0.0f) * _topSheetTargetHeight * c);
    for (size_t i = 0; i < bottomSheets.size() && i < _bottomSheetStartLocalPositions.size(); ++i)
        if (bottomSheets[i] && bottomSheets[i]->sheetTransform)
            bottomSheets[i]->sheetTransform->SetLocalPosition(_bottomSheetStartLocalPositions[i] +
                                                              engine::Vector3(0.0f, 1.0f, 0.0f) * 0.01f * c);
    // The extra bottom sheet shows while the height curve is above 0, which means the curve must
    // start at 0 or below for it to stay hidden at rest.
    if (bottomSheetExtra && bottomSheetExtra->sheetTransform)
        bottomSheetExtra->sheetTransform->gameObject()->SetActive(b > 0.0f);
    if (shadowPivot)
        shadowPivot->SetLocalScale(_shadowOrigScale *
                                   switchStackShadowScaleCurve.Evaluate(NormalizedTimeIn(_switchStackStateID)));
}

} // namespace Maroki
