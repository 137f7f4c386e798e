// The roll mat's tool (see the header).
//
// [SECTION] set-up and touches
// [SECTION] pressure points
// [SECTION] the frame: spring, completion, rollback, finishing animation, click timer
// [SECTION] bake, rollback and reset
#include "games/sushi/tools/RollingTool.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/kit/TouchLibrary.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/rolling/HiddenRollMaterial.h"
#include "games/sushi/tools/rolling/RollFoodCreation.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace Maroki {

namespace {

// A non-finite or negative frame time counts as 0, so the tool's timers can stand still for a
// frame but cannot run backwards.
float RollToolFrameTime() {
    const float dt = FrameTimes::Current().deltaTime;
    return std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f;
}

// The frame time, at most 1/15 s: a long frame moves the roll as a short one would.
float RollToolClampedFrameTime() { return std::min(RollToolFrameTime(), 1.0f / 15.0f); }

// The time of the last key stands for the length of the curve. An empty curve lasts 0 s, which
// makes the phase it drives end at once.
float RollToolCurveDuration(const engine::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}

// The mat's four corners in the root's space: the corners of the box's face lowest along the root's
// up, in the order (least x, most z), (least x, least z), (most x, least z), (most x, most z) of
// the root's own axes.
std::vector<engine::Vector3> RollToolMatCorners(const engine::Bounds& box, const engine::Transform& root) {
    const engine::Vector3 mn = box.min(), mx = box.max();
    std::vector<engine::Vector3> local;
    // Each bit of i picks the least or the most value of one axis, so the eight values visit the
    // eight corners: i = 5 takes most x, least y and most z.
    for (int i = 0; i < 8; ++i)
        local.push_back(
            root.InverseTransformPoint({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
    // Sorting by local height and keeping four leaves the lower face, whichever way the root is
    // turned in the world.
    std::sort(local.begin(), local.end(), [](const engine::Vector3& a, const engine::Vector3& b) { return a.y < b.y; });
    local.resize(4);
    // Scores each corner by how far it lies toward the wanted side on both axes. With corners at x
    // = ±1 and z = ±2, asking for least x and most z gives (-1, 2) the score 3 and the others at
    // most 1.
    const auto at = [&](bool mostX, bool mostZ) {
        engine::Vector3 best = local.front();
        float score = -std::numeric_limits<float>::infinity();
        for (const auto& c : local) {
            const float s = (mostX ? c.x : -c.x) + (mostZ ? c.z : -c.z);
            if (s > score) {
                score = s;
                best = c;
            }
        }
        return best;
    };
    // The order walks round the mat, so neighbours in the list share an edge. DoRollAnimation
    // relies on this when it picks a point between one corner and the next.
    return {at(false, true), at(false, false), at(true, false), at(true, true)};
}

// The mat holds what lies on it still: its foods stop being simulated (the mat is not a station
// that keeps its physics always on), and move again when it lets them go.
void RollToolSetPhysics(Food* food, bool on) {
    // FinishingAnimationStep passes the last completed roll without a test, and that can be null
    // once the food has gone.
    if (!food) return;
    if (on) food->EnablePhysics();
    else food->DisablePhysics(false);
}

} // namespace

const char* ToString(RollingTool::RollStatus status) {
    switch (status) {
    case RollingTool::RollStatus::None: return "None";
    case RollingTool::RollStatus::Rolling: return "Rolling";
    case RollingTool::RollStatus::Completing: return "Completing";
    case RollingTool::RollStatus::Rollback: return "Rollback";
    case RollingTool::RollStatus::Completed: return "Completed";
    case RollingTool::RollStatus::Animating: return "Animating";
    }
    return "?";
}

// The signature GoogleTest looks up to print a value, so a failed comparison shows the status by
// name.
void PrintTo(RollingTool::RollStatus status, std::ostream* os) { *os << ToString(status); }

// [SECTION] set-up and touches

float RollingTool::Curve(const engine::AnimationCurve& curve, float t, float otherwise) const {
    // The caller's fallback stands in for a curve without keys, a non-finite time or a non-finite
    // result, so each call chooses what a missing curve means.
    if (curve.keys().empty() || !std::isfinite(t)) return otherwise;
    const float v = curve.Evaluate(t);
    return std::isfinite(v) ? v : otherwise;
}

// May run more than once: the subscription is made only when there is none yet, while the pressure
// points, ingredients and shapes start afresh each time.
void RollingTool::Init() {
    ToolEmpty::Init();
    if (!_subscribed)
        if (auto touch = DedozaZazad::Instance()) {
            touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &RollingTool::OnTouch),
                                    STTouchPriority::SUPER_STATION);
            _subscribed = true;
        }
    // Without clearing the flag TakeMat would return early and keep the earlier measurements.
    _matTaken = false;
    TakeMat();
    _startPosRot = _targetPosRot = TransformState();
    _rollIngredients.clear();
    _pressurePoints.clear();
    cylinderRollShape.Init();
    if (coneRollShape) coneRollShape->Init();
}

// The delegate points at this object, so it has to be taken off before the tool goes. It is built
// from the same object and method as in Init.
void RollingTool::Unsetup() {
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &RollingTool::OnTouch));
    _subscribed = false;
    _holdOutTouch.reset();
    _touchedFood = {};
    ToolEmpty::Unsetup();
}

// Decides what a press on a food lying on the sheets means. The touch is held back until it shows
// itself: a slide starts a roll, while a long press or a tap gives the food to its dragger. Only
// one touch is held back at a time, and leaving the mat's station drops it.
void RollingTool::OnTouch(const STTouchList& touches) {
    FoodManager* foods = FoodManager::Instance();
    const bool atMat = IsSelected() && gameObject()->activeInHierarchy() && rollingArea &&
                       rollingArea->isStationCurrent && rollingArea->isStationCurrent();
    if (!foods || !atMat) {
        _holdOutTouch.reset();
        _touchedFood = {};
        return;
    }
    // Without layers there is nothing to roll, so presses on foods are then left alone here.
    if (!_touch && !_holdOutTouch && rollingArea->HaveLayers()) {
        for (const auto& touch : touches) {
            if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
            // The rice button and the dispenser come before a food that lies under the same
            // finger.
            if (IsRiceButtonTouch(*touch) || (riceButton && riceButton->IsInterestedInTouch(*touch))) continue;
            if (sheetDispenser && sheetDispenser->IsUsingTouch(touch.get())) continue;
            Food* food = foods->Physics().TouchToFood(*touch, FoodManager::grabbingRadius);
            if (!food || food->dragger || !food->IsDraggable() || !food->gameObject()) continue;
            // Sets the same flag the loop tests above, so the press counts as taken while its
            // meaning is still open.
            touch->Used = true;
            _holdOutTouch = touch;
            _touchedFood = engine::Ref<Food>(std::static_pointer_cast<Food>(food->shared_from_this()));
            break;
        }
    }
    if (!_holdOutTouch) return;
    // Local copies, because the branches below clear the members before the touch and the food are
    // handed on.
    const STTouchRef touch = _holdOutTouch;
    const engine::Ref<Food> food = _touchedFood.Lock();
    // The food's dragger takes the food with the touch (nothing when the food has gone meanwhile).
    const auto letDraggerTake = [&] {
        _holdOutTouch.reset();
        _touchedFood = {};
        if (food && food->gameObject() && !food->dragger && foods->draggers) foods->draggers->Grab(*food, touch);
    };
    // Tested before the other cases, so a touch that has slid is passed on as a roll even if it
    // has also outlasted the tap time or ended.
    if (touch->Slided()) {
        _holdOutTouch.reset();
        _touchedFood = {};
        OnTouchPassedFromElsewhere(touch, RollToolFrameTime());
    } else if (!touch->Ended() && !touch->IsInTapTime()) {
        letDraggerTake();
    } else if (touch->Ended()) {
        // Only a real release that was a tap takes the food; a touch that ended in another way is
        // simply dropped.
        if (touch->State == STTouchState::Release && touch->Tapped()) letDraggerTake();
        _holdOutTouch.reset();
        _touchedFood = {};
    }
}

// Measures the mat once and keeps the results. Init, Tick and the touch entry points all call it,
// so a root that is not there yet at Init is picked up later; until then it returns without
// setting the flag.
void RollingTool::TakeMat() {
    engine::Transform* root = rollRoot();
    if (_matTaken || !root) return;
    _matTaken = true;
    // The resting pose of the mat. Roll positions are expressed in this frame, and Reset puts the
    // root back to it.
    _origPosRot = TransformState(root->position(), root->rotation());
    if (rollingArea) {
        if (const auto& collider = rollingArea->touchCollider) {
            // The box is read before the collider is switched off. From then on RayHitsTouchBounds
            // and GetTouchDelta work with this stored copy.
            _touchBounds = collider->bounds();
            collider->SetEnabled(false);
        }
        _rollerBounds = rollingArea->GetRollBounds();
        _rollerCorners = RollToolMatCorners(_rollerBounds, *root);
        // Extents are half sizes, so they are doubled: extents of 0.6 by 0.4 make a box of 1.2 by
        // 0.8.
        _roller2DBox = {2.0f * _rollerBounds.extents.x, 2.0f * _rollerBounds.extents.y};
    }
    // The same surface twice: in world space for projecting fingers onto it, and in the root's own
    // space for the shapes and the hiding quad.
    _surfacePlane = RollingUtils::MakePlane(root->up(), root->position());
    _surfaceLocalPlane = RollingUtils::MakePlane(engine::Vec3::up, engine::Vec3::zero);
    const auto& c = rollToolCurves;
    // Where several curves run together the longest one sets the duration, so none is cut off:
    // curves of 0.3 s and 0.5 s give 0.5 s.
    _rollClickFinnishDuration = std::max(RollToolCurveDuration(c.rollClickFinnishedScaleCurve),
                                         RollToolCurveDuration(c.rollClickFinnishedRotationCurve));
    _rollFinnishedAnimationDuration = std::max(
        {RollToolCurveDuration(c.rollFinniehedMoveRotationCurve), c.rollFinniehedMoveRotationOffsetCurve.Duration(),
         RollToolCurveDuration(c.rollFinniehedMovePositionCurve), RollToolCurveDuration(c.rollFinniehedMoveJumpCurve)});
    _pressureStartDuration = RollToolCurveDuration(c.pressureStart);
    _pressureReleaseDuration = RollToolCurveDuration(c.pressureRelease);
    _rollAnimationDuration = RollToolCurveDuration(c.rollAnimationCurve);
}

engine::Transform* RollingTool::rollRoot() const {
    return rollingArea && rollingArea->rollRoot ? rollingArea->rollRoot.get() : nullptr;
}

// Falls back to the cylinder when no shape is chosen or no cone is set, so callers need no null
// test.
IRollShape& RollingTool::GetCurrentShape() {
    if (_currentRollShape == RollShape::Cone && coneRollShape) return *coneRollShape;
    return cylinderRollShape;
}

// Has to choose exactly as the overload above: the completion rates are read through this one
// while the roll is moved through the other.
const IRollShape& RollingTool::GetCurrentShape() const {
    if (_currentRollShape == RollShape::Cone && coneRollShape) return *coneRollShape;
    return cylinderRollShape;
}

// A non-finite rate counts as 0, a roll not yet begun, so that the threshold tests in SpringStep
// and OnTouchEnd get a plain number.
float RollingTool::RateOf(const engine::Vector3& localPos) const {
    const float rate = GetCurrentShape().GetCompletionRate(_rollingData, localPos);
    return std::isfinite(rate) ? rate : 0.0f;
}

float RollingTool::GetLimitLevel() const {
    const float rate = GetCurrentShape().GetCompletionRate(_rollingData);
    return engine::Mathf::Clamp01(rate - 0.9f) / 0.1f;
}

// The pointer does not keep the food alive. It is null once the food is gone, so fetch it again at
// each use and do not store it.
Food* RollingTool::lastCompletedRoll() const { return _lastCompletedRoll.Lock().get(); }

// Compares identity, not position: it is true only for the touch that OnTouchStart handed to the
// button.
bool RollingTool::IsRiceButtonTouch(const STTouch& touch) const {
    return riceButton && riceButton->touch.get() == &touch;
}

bool RollingTool::RayHitsTouchBounds(const STTouch& touch) const { return _touchBounds.IntersectRay(touch.ToRay()); }

engine::Vector3 RollingTool::StartOnSurface(const STTouch& touch) const {
    // Where the finger is now: a slide from a food starts its roll where the slide is told, and
    // its travel counts from there.
    return touch.ScreenPositionOnPlane(_surfacePlane);
}

// Converts through the stored resting pose and not the root's present one, so the result does not
// depend on where the root is at the moment.
engine::Vector3 RollingTool::LocalPointOnSurface(const STTouch& touch) const {
    return _origPosRot.InverseTransformPoint(touch.ScreenPositionOnPlane(_surfacePlane));
}

// A touch the dispenser is working with is refused even when it is over the mat. Apart from that,
// either the mat's touch box or the rice button is enough.
bool RollingTool::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    TakeMat();
    if (!gameObject()->activeInHierarchy()) return false;
    if (sheetDispenser && sheetDispenser->IsUsingTouch(&touch)) return false;
    return RayHitsTouchBounds(touch) || (riceButton && riceButton->IsInterestedInTouch(touch));
}

bool RollingTool::IsInterestedInMultiTouch(const STTouch& touch) {
    return ToolEmpty::IsInterestedInMultiTouch(touch) && gameObject()->activeInHierarchy();
}

RollingTool::RollShape RollingTool::ChooseShape(const engine::Vector3& worldPoint) const {
    // A cone only where one can be rolled; the corner test is against the mat's box.
    engine::Transform* root = rollRoot();
    if (!coneRollShape || !root) return RollShape::Cylinder;
    // Brings a point outside the mat to the nearest point of its box before the corner test. In a
    // box from -1 to 1, x = 3 and z = 2 become the corner at 1 and 1, so a finger beside a corner
    // can still start a cone.
    const engine::Vector3 nearest = glm::clamp(worldPoint, _rollerBounds.min(), _rollerBounds.max());
    return RollingUtils::IsCorner(root->InverseTransformPoint(nearest), _rollerCorners) ? RollShape::Cone
                                                                                        : RollShape::Cylinder;
}

// Gathers parallel lists in which one index means the same layer throughout; Reset depends on
// that. A layer lacking its filter or blueprint is therefore left out of every list, never out of
// just one.
RollingDataContainer RollingTool::GetRollingData(const std::vector<engine::Ref<RollLayerObject>>& layers) const {
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<engine::Ref<engine::MeshFilter>> filters;
    std::vector<engine::Ref<engine::Mesh>> meshes;
    std::vector<TransformState> poses;
    std::vector<MeshValues> values;
    for (const auto& layer : layers) {
        if (!layer || !layer->layerFilter || !layer->rollLayerBlueprint) continue;
        renderers.push_back(layer->layerRenderer);
        filters.push_back(layer->layerFilter);
        meshes.push_back(layer->GetMesh());
        values.push_back(layer->rollLayerBlueprint->GetMeshValues());
        // The pose before any rolling, kept so that Reset can bring the sheet back to its place.
        auto t = layer->layerFilter->transform();
        poses.push_back(TransformState(t->localPosition(), t->localRotation()));
    }
    return RollingDataContainer(rollingArea ? rollingArea->rollRoot : nullptr, _origPosRot,
                                rollingArea ? rollingArea->GetRollBounds() : engine::Bounds(), _rollerCorners,
                                std::move(renderers), std::move(filters), std::move(meshes), _surfacePlane,
                                _surfaceLocalPlane, std::move(poses), std::move(values));
}

// Collects the foods inside the mat's box, hangs them under the roll root and stops their physics,
// so that from here the roll alone moves them. ResetRollIngredients is the counterpart that lets
// them go.
void RollingTool::GetRollIngredients() {
    _rollIngredients.clear();
    FoodManager* foods = FoodManager::Instance();
    engine::Transform* root = rollRoot();
    if (!foods || !root) return;
    const engine::Vector3 at = root->position();
    // The query's list is the physics' own: copied before the foods move under the root.
    const std::vector<Food*> inside = foods->Physics().OverlapBoxToFood({at.x, at.y}, _roller2DBox);
    for (Food* food : inside) {
        // An entry without a game object has no transform to hang under the root.
        if (!food || !food->gameObject()) continue;
        food->transform()->SetParent(rollingArea->rollRoot, true);
        RollToolSetPhysics(food, false);
        _rollIngredients.emplace_back(engine::Ref<Food>(std::static_pointer_cast<Food>(food->shared_from_this())));
    }
}

// Gives the foods back to the common food parent, or to no parent when there is none, and starts
// their physics again. Foods that have gone are passed over. The list ends empty, so a second call
// does nothing.
void RollingTool::ResetRollIngredients() {
    for (auto& ingredient : _rollIngredients) {
        Food* food = ingredient.food.get();
        if (!food || !food->gameObject()) continue;
        FoodManager* foods = FoodManager::Instance();
        food->transform()->SetParent(foods && foods->foodParent ? foods->foodParent : nullptr, true);
        RollToolSetPhysics(food, true);
    }
    _rollIngredients.clear();
}

// Sorts a new touch: the rice button takes it entirely, otherwise the first free finger becomes
// the roll touch and may start a roll. Any finger that did not go to the button also adds a
// pressure point, so further fingers press on the sheet without steering it.
void RollingTool::OnTouchStart(STTouch& touch) {
    TakeMat();
    // Any touch puts the next idle hint off by a full countdown.
    _rollAnimationCountDown = ROLL_TOOL_ANIMATION_COUNTDOWN;
    if (riceButton && !riceButton->touch && riceButton->IsInterestedInTouch(touch) &&
        !(sheetDispenser && sheetDispenser->IsUsingTouch(&touch))) {
        // The touch arrives as a plain reference. Looking it up among the held touches finds the
        // shared one, which can be kept after this call.
        for (const auto& held : HeldTouches())
            if (held.get() == &touch) riceButton->touch = held;
        riceButton->OnTouchStart(touch);
        if (audioController) audioController->RiceButtonTouch(touch);
        return;
    }
    if (!_touch && !(rollingArea && rollingArea->IsUsing())) {
        for (const auto& held : HeldTouches())
            if (held.get() == &touch) _touch = held;
        _rollClickTime = 0.0f;
        // A finger that comes down in another phase, such as a rollback, becomes the roll touch
        // but starts no roll.
        if (_rollStatus == RollStatus::None && rollingArea && rollingArea->HaveLayers() && rollRoot()) {
            _rollStatus = RollStatus::Rolling;
            // The collected meshes and poses are reused from roll to roll until the stack of
            // layers changes.
            if (rollingArea->LayersChanged() || !_hasRollingData) {
                _rollingData = GetRollingData(rollingArea->GetRollLayers());
                _hasRollingData = true;
            }
            // The shape's RollStart below is given these foods, so they have to be gathered first.
            GetRollIngredients();
            const engine::Vector3 p = StartOnSurface(touch);
            // All points of the spring start at the same place, so the first frame has no pull and
            // the roll does not jump.
            _touchStartPos = _targetSpringPos = _targetRollPos = _rollPos = _anchoredRollPos =
                _origPosRot.InverseTransformPoint(p);
            _rollSpringVelocity = engine::Vec3::zero;
            // Must come before GetCurrentShape is used below, since that reads the shape chosen
            // here.
            _currentRollShape = ChooseShape(p);
            if (!GetCurrentShape().RollStart(_rollingData, _rollIngredients, _pressurePoints, _rollPos)) {
                // No roll can start here (the mat's very middle): nothing rolls.
                _rollStatus = RollStatus::None;
                _currentRollShape = RollShape::None;
                ResetRollIngredients();
            } else {
                ShowHiddenRoll(true);
                // Remembers whether the finger came down on the mat itself: this decides the start
                // sound, and OnTouchEnd also uses it for the end sound.
                _havePlayerTouchStart = RayHitsTouchBounds(touch);
                if (_havePlayerTouchStart && audioController) audioController->RollingTouchStart(touch);
            }
        }
        if (_rollStatus == RollStatus::Rolling && rollRoot())
            _touchStartPos = rollRoot()->InverseTransformPoint(StartOnSurface(touch));
    }
    AddRollingPressure(touch);
}

// Turns the finger's travel since the start into travel of the roll. The direction is kept, but
// the length is replaced by the progress curve and scaled by the completion curve: a travel for
// which the first gives 0.6 and the second 0.5 moves the target by 0.3. Without curves the travel
// is passed on as it is.
engine::Vector3 RollingTool::GetTouchDelta(const STTouch& touch) const {
    const engine::Vector3 onSurface = touch.ScreenPositionOnPlane(_surfacePlane);
    // A finger beyond the touch box counts as being at its edge, so dragging further out adds
    // nothing.
    const engine::Vector3 p = glm::clamp(onSurface, _touchBounds.min(), _touchBounds.max());
    const engine::Vector3 d = _origPosRot.InverseTransformPoint(p) - _touchStartPos;
    const float rate = GetCurrentShape().GetCompletionRate(_rollingData);
    const float length = glm::length(d);
    return RollingUtils::Normalized(d) * Curve(rollToolCurves.rollingProgressionCompletionCurve, rate, 1.0f) *
           Curve(rollToolCurves.rollingProgressCurve, length, length);
}

void RollingTool::OnTouchUpdate(STTouch& touch) {
    if (IsRiceButtonTouch(touch)) {
        riceButton->OnTouchUpdate(touch);
        if (audioController) audioController->RiceButtonUpdate();
        return;
    }
    // Only the target moves here. The roll itself follows in SpringStep, so its motion does not
    // depend on how often touches are reported.
    if (_touch.get() == &touch && _rollStatus == RollStatus::Rolling)
        _targetRollPos = _anchoredRollPos + GetTouchDelta(touch);
}

// The release settles the roll: it is completed from the click rate on, or when the finger was
// pulling on past it, and otherwise it rolls back. The touch is forgotten either way, and its
// pressure is left to fade.
void RollingTool::OnTouchEnd(STTouch& touch) {
    if (IsRiceButtonTouch(touch)) {
        riceButton->OnTouchEnd(touch);
        riceButton->touch.reset();
        if (audioController) audioController->RiceButtonTouchEnd(touch);
    }
    if (_touch.get() == &touch) {
        if (_rollStatus == RollStatus::Rolling) {
            const float rate = RateOf(_rollPos);
            if (rate >= ROLL_CLICK || _rollClickTime > 0.0f || _isPulling) {
                _rollStatus = RollStatus::Completing;
            } else {
                _rollStatus = RollStatus::Rollback;
                // A roll that has barely begun goes back silently; the sound needs more than a
                // fifth of the way.
                if (rate > 0.2f && audioController) audioController->Unroll();
            }
            if ((rate > 0.0f || _havePlayerTouchStart) && audioController) audioController->RollingTouchEnd(touch);
            _havePlayerTouchStart = false;
        }
        _touch.reset();
    }
    RemoveRollingPressure(touch, false);
}

void RollingTool::Deselect() {
    // The foods stay under the roll until the rollback has brought them back.
    _rollIngredients.clear();
    TriggerRollback(false);
}

// The start hint belongs to the first visit alone, while the countdown to the first idle hint is
// set anew on every visit.
void RollingTool::RollingToolStationStart() {
    ++stationStarts;
    if (_firstTimeOpen) {
        if (doStartHint && rollingArea) rollingArea->TriggerStartHint();
        _firstTimeOpen = false;
    }
    _rollAnimationCountDown = ROLL_TOOL_FIRST_HINT_COUNTDOWN;
}

// A food arriving in the middle of a roll was not gathered when the roll began, so the roll is
// undone. The roll made last is exempt.
void RollingTool::FoodAddedToTheScene(Food& food) {
    if (_rollStatus == RollStatus::Rolling && &food != lastCompletedRoll()) TriggerRollback(false);
}

// Clears the way for rice: a roll under way is undone, and a finished one is sent to the tray
// without waiting for its animation.
void RollingTool::RiceButtonTouchStart() {
    TriggerRollback(false);
    TriggerFinnishedRollJumpDown();
}

// [SECTION] pressure points

RollingPressurePoint* RollingTool::GetPressurePoint(const STTouch* touch) {
    // Points whose finger has left carry no touch and are not found, so removing the same touch
    // twice is harmless.
    for (auto& point : _pressurePoints)
        if (point.touch && point.touch.get() == touch) return &point;
    return nullptr;
}

void RollingTool::AddRollingPressure(STTouch& touch) {
    RollingPressurePoint point;
    for (const auto& held : HeldTouches())
        if (held.get() == &touch) point.touch = held;
    // A point without a touch would look as if its finger had already left, so a touch that is not
    // held adds none.
    if (!point.touch) return;
    point.startTime = touch.StartTime;
    _pressurePoints.push_back(point);
}

// Does not erase the point. It marks the finger as gone, and UpdatePressurePoints plays the ending
// and then removes it.
void RollingTool::RemoveRollingPressure(const STTouch& touch, bool skippEnding) {
    RollingPressurePoint* point = GetPressurePoint(&touch);
    if (!point) return;
    point->touch.reset();
    point->endTime = engine::Time::time();
    point->tapped = touch.Tapped();
    point->skippEnding = skippEnding;
}

void RollingTool::UpdatePressurePoints() {
    if (!_hasRollingData) return;
    const float now = engine::Time::time();
    // Runs backwards because points are erased on the way, which shifts only the ones already
    // handled.
    for (int i = static_cast<int>(_pressurePoints.size()) - 1; i >= 0; --i) {
        RollingPressurePoint& point = _pressurePoints[static_cast<size_t>(i)];
        // Once the finger has left, the point stays where it was last and fades there.
        if (point.touch)
            point.localPressurePoint =
                _origPosRot.InverseTransformPoint(point.touch->ScreenPositionOnPlane(_rollingData.surfacePlane));
        point.pressure = 1.0f;
        // A tap runs through the press twice as fast: a press curve of 0.2 s is over after 0.1 s.
        const float t = (now - point.startTime) * (point.tapped ? 2.0f : 1.0f);
        if (t <= _pressureStartDuration) {
            point.pressure = Curve(rollToolCurves.pressureStart, t, 1.0f);
        } else if (!point.startDone) {
            point.startDone = true;
            // The release counts from the end of the press, so a finger that left early still gets
            // its whole press before the fade. If it leaves later, RemoveRollingPressure sets the
            // time again.
            point.endTime = now;
        }
        // Nothing fades while the finger is still down or the press is still playing.
        if (point.touch || !point.startDone) continue;
        const float t2 = now - point.endTime;
        if (t2 >= _pressureReleaseDuration) {
            _pressurePoints.erase(_pressurePoints.begin() + i);
        } else if (point.skippEnding) {
            // The short ending used by a rollback falls in a straight line over 0.4 s: after 0.1 s
            // the pressure is 0.75. It is removed sooner if the release duration is shorter.
            point.pressure = 1.0f - t2 / 0.4f;
            if (point.pressure <= 0.0f) _pressurePoints.erase(_pressurePoints.begin() + i);
        } else {
            point.pressure = Curve(rollToolCurves.pressureRelease, t2, 0.0f);
        }
    }
}

// [SECTION] the frame: spring, completion, rollback, finishing animation, click timer

void RollingTool::SpringStep() {
    // The roll follows the finger in two stages. An anchor moves toward the finger's target at a
    // limited speed, and the roll hangs on that anchor by a damped spring. The click zone, the
    // start and the end of the roll act on the anchor only.
    const float dt = RollToolClampedFrameTime();
    const float dist = glm::length(_targetRollPos - _targetSpringPos);
    const engine::Vector3 dir = RollingUtils::Normalized(_targetRollPos - _targetSpringPos);
    // The step never passes the target: at a speed of 2 and a frame of 0.02 s it is 0.04, but a
    // target 0.01 away is met exactly.
    const engine::Vector3 candidate = _targetSpringPos + dir * std::min(rollSpeed * dt, dist);
    const engine::Vector3 before = _targetSpringPos;
    // Worked out anew each frame; OnTouchEnd reads it to complete a roll released while the finger
    // is pulling on.
    _isPulling = false;
    bool snap = false;
    const float targetRate = RateOf(_targetRollPos);
    const float candidateRate = RateOf(candidate);
    // Pulling on is moving forward in the zone toward a target further on; an anchor that the
    // finger draws back goes back with it, even while the target is still in the zone (else it
    // would stay stuck ahead of the finger).
    if (candidateRate > ROLL_CLICK && candidateRate <= targetRate && candidateRate >= RateOf(_targetSpringPos)) {
        // In the click zone and pulling on: the anchor holds at its edge.
        _isPulling = true;
        if (targetRate >= ROLL_CLICK_REALSEASE) {
            // Holding counts only once the roll has caught up with the anchor, to within 0.05.
            if (glm::length(_rollPos - _targetSpringPos) < 0.05f) _rollClickTime += RollToolFrameTime();
            if (_rollClickTime > ROLL_CLICK_HOLD_TIME) {
                // After the hold the anchor breaks out of the zone at up to five times the normal
                // speed, though still not past the target.
                _targetSpringPos += dir * std::min(5.0f * rollSpeed * dt, dist);
                // Starts the click animation once. The reset flag keeps it from starting again
                // until the anchor leaves the hold.
                if (_rollClickFinnishTime < 0.0f && !_rollClickFinnishReset) _rollClickFinnishTime = 0.0f;
                snap = true;
            }
        } else {
            // The target is not far enough beyond the zone, so the hold has to be built up from
            // zero again.
            _rollClickTime = 0.0f;
        }
    } else {
        _rollClickTime = 0.0f;
        // Moving freely again makes the click ready for its next use.
        if (_rollClickFinnishReset) {
            _rollClickFinnishReset = false;
            _rollClickFinnishTime = -1.0f;
        }
        _targetSpringPos = candidate;
    }
    const float rs = RateOf(_targetSpringPos);
    // A negative rate lies behind the start, so the anchor keeps its place from before this frame.
    if (rs < 0.0f) {
        _targetSpringPos = before;
    } else if (rs >= 1.0f) {
        // At the end the anchor is pinned to the shape's end position and gives way by at most 0.1
        // in the pulling direction. The curve sets how much by the distance still pulled: a weight
        // of 0.5 gives 0.05.
        const engine::Vector3 end = GetCurrentShape().GetEndPos(_rollingData, _targetSpringPos);
        const float w = engine::Mathf::Clamp01(
            Curve(rollToolCurves.rollPullDistanceCurve, glm::length(_targetSpringPos - _targetRollPos), 0.0f));
        _targetSpringPos = end + dir * 0.1f * w;
    }
    engine::Vector3 v = _rollSpringVelocity;
    if (snap) {
        // The share of the old velocity lost in this frame, held at 1 so that a long frame stops
        // the old motion and does not reverse it. The snap uses its own fixed drag and strength in
        // place of the tool's settings.
        const float k = std::min(15.0f * dt, 1.0f);
        v = v * (1.0f - k) + (_targetSpringPos - _rollPos) * 200.0f * dt;
    } else {
        const float k = std::min(rollSpringDrag * dt, 1.0f);
        v = v * (1.0f - k) + (_targetSpringPos - _rollPos) * rollSpingStrenght * dt;
    }
    // A non-finite velocity would carry over into the position and every later frame, so the
    // spring starts again from rest.
    if (!RollingUtils::IsFinite(v)) v = engine::Vec3::zero;
    _rollSpringVelocity = v;
    engine::Vector3 step = v * dt;
    const float stepLength = glm::length(step);
    // Shortens an extreme step to 50 units and keeps its direction.
    if (stepLength > 50.0f) step *= 50.0f / stepLength;
    _rollPos += step;
    GetCurrentShape().RollTouchUpdate(_rollingData, _rollIngredients, _pressurePoints, _rollPos);
    // The loop is refreshed only while the anchor is past the start of the roll.
    if (rs > 0.0f && audioController) audioController->RollingTouchUpdate(glm::length(v));
}

// Carries the finished food from where it was made to its resting pose. A missing position or
// rotation curve counts as 1, which puts the food at its target at once, and a missing jump curve
// as 0, which leaves out the hop.
void RollingTool::FinishingAnimationStep(float deltaTime) {
    _rollFinnishedTime += deltaTime;
    const float t = _rollFinnishedTime;
    const auto& c = rollToolCurves;
    const float b = Curve(c.rollFinniehedMovePositionCurve, t, 1.0f);
    const float r = Curve(c.rollFinniehedMoveRotationCurve, t, 1.0f);
    const float j = Curve(c.rollFinniehedMoveJumpCurve, t, 0.0f);
    const engine::Vector3 e = c.rollFinniehedMoveRotationOffsetCurve.Evaluate(t);
    if (Food* food = lastCompletedRoll()) {
        // The blend is not clamped, so a curve value of 1.1 carries the food a tenth past the
        // target. The jump is added along the mat's normal.
        const engine::Vector3 position =
            _startPosRot.position + (_targetPosRot.position - _startPosRot.position) * b + _surfacePlane.normal * j;
        // The rotation's components blend unclamped (the curve may overshoot), then normalise.
        const engine::Quaternion& a = _startPosRot.rotation;
        engine::Quaternion to = _targetPosRot.rotation;
        // A quaternion and its negative are the same rotation; flipping the sign makes the blend
        // take the shorter way round.
        if (glm::dot(a, to) < 0.0f) to = -to;
        engine::Quaternion blend(a.w + (to.w - a.w) * r, a.x + (to.x - a.x) * r, a.y + (to.y - a.y) * r,
                                 a.z + (to.z - a.z) * r);
        const float length = glm::length(blend);
        // A blend of almost no length has no direction to normalise, so the target rotation is
        // used.
        blend = length > 1e-6f ? blend / length : to;
        // The offset is multiplied on the right, so it turns the food about its own axes and not
        // the world's.
        food->transform()->SetPositionAndRotation(
            position, blend * engine::Quat::Euler(RollingUtils::IsFinite(e) ? e : engine::Vec3::zero));
        // The body goes along, so the food stays where it lands when its physics comes back.
        if (food->body) food->body->SetPosition({position.x, position.y});
    }
    // The last pose is written before physics comes back. The mat becomes free even when the food
    // has vanished during the animation, since the status does not depend on it.
    if (t >= _rollFinnishedAnimationDuration) {
        RollToolSetPhysics(lastCompletedRoll(), true);
        _rollFinnishedTime = -1.0f;
        _rollStatus = RollStatus::None;
    }
}

// One frame in a fixed order: pressures first, as the shapes read them, then the step for the
// present status, the finishing animation, the click timer and last the hiding quad, which has to
// see where the roll has got to.
void RollingTool::Tick() {
    TakeMat();
    UpdatePressurePoints();
    const float dt = RollToolFrameTime();
    const float clamped = RollToolClampedFrameTime();
    switch (_rollStatus) {
    case RollStatus::None:
        if (doIdleHints) {
            _rollAnimationCountDown -= dt;
            if (_rollAnimationCountDown < 0.0f) {
                _rollAnimationCountDown = ROLL_TOOL_ANIMATION_COUNTDOWN;
                // The countdown runs on with sheets on the mat as well, but the hint is given only
                // when the mat is empty.
                if (rollingArea && !rollingArea->HaveLayers()) rollingArea->TriggerLayerHint();
            }
        }
        break;
    case RollStatus::Rolling: SpringStep(); break;
    case RollStatus::Completing:
        // The shape reports when it is fully rolled up; only then is the food made.
        if (GetCurrentShape().RollCompletingUpdate(_rollingData, _rollIngredients, _pressurePoints, clamped))
            Bake(nullptr);
        break;
    case RollStatus::Rollback:
        if (GetCurrentShape().RollRollbackUpdate(_rollingData, _rollIngredients, _pressurePoints, clamped)) {
            _rollStatus = RollStatus::None;
            Reset();
        }
        break;
    case RollStatus::Completed: break;
    case RollStatus::Animating: {
        _rollAnimationTime += clamped;
        // Unlike the finishing animation, this blend is clamped, so the shown roll stays between
        // its start and end.
        const float b = engine::Mathf::Clamp01(Curve(rollToolCurves.rollAnimationCurve, _rollAnimationTime, 1.0f));
        _rollPos = _rollAnimationStart + (_rollAnimationEnd - _rollAnimationStart) * b;
        GetCurrentShape().RollTouchUpdate(_rollingData, _rollIngredients, _pressurePoints, _rollPos);
        if (_rollAnimationTime > _rollAnimationDuration) {
            _rollStatus = RollStatus::None;
            _rollAnimationTime = -1.0f;
            Reset();
        }
        break;
    }
    }
    // Runs beside the status step. Bake sets the time to 0, so the animation takes its first step
    // in the very frame the roll is completed.
    if (_rollFinnishedTime >= 0.0f) FinishingAnimationStep(dt);
    if (_rollClickFinnishTime >= 0.0f) {
        _rollClickFinnishTime += dt;
        if (_rollClickFinnishTime >= _rollClickFinnishDuration) {
            _rollClickFinnishTime = -1.0f;
            // Marks the click as played, which stops SpringStep from starting it again while the
            // hold goes on.
            _rollClickFinnishReset = true;
        }
    }
    // The timer uses -1 for no click; the shapes get 0 in that case.
    if (_hasRollingData) _rollingData.clickFinnishTime = std::max(_rollClickFinnishTime, 0.0f);
    MoveHidingQuad();
    // A roll touch whose end did not reach the tool ends here.
    if (_touch && _touch->State == STTouchState::Release) {
        // A copy keeps the touch alive through the call, because OnTouchEnd clears the member.
        STTouchRef touch = _touch;
        _OnTouchEnd(touch, dt);
    }
}

// Places the quad that covers the foods in front of the roll, and the hidden roll drawn along with
// it. It reads the shape's state after this frame's step and does nothing when no roll is under
// way.
void RollingTool::MoveHidingQuad() {
    if (_rollStatus == RollStatus::None || !_hasRollingData || !rollingArea || !_rollingData.rollingRoot) return;
    // The roll's frame in the roll root's space, from the shape that rolls: it looks along the
    // rolling direction with the mat's up. P is the roll's pivot, Q where the quad stands before it.
    const engine::Vector3 n = _surfaceLocalPlane.normal;
    // A direction of zero length has no look rotation, so the frame stays unturned.
    const auto lookAlong = [&](const engine::Vector3& direction) {
        return glm::dot(direction, direction) > 0.0f ? engine::Quat::LookRotation(direction, n)
                                                     : engine::Quat::identity;
    };
    engine::Quaternion look, pivotLook;
    engine::Vector3 pivot, front;
    float sx = 1.0f, h = 1.0f;
    if (_currentRollShape == RollShape::Cone && coneRollShape) {
        const ConeRollShape& cone = *coneRollShape;
        look = lookAlong(cone.rollingLocalDirection);
        engine::Vector3 surfaceOffset;
        pivot = cone.CalculatePivotOffset(_rollingData, surfaceOffset);
        front = cone.coneCenterLocalPos + cone.rollingLocalAxis * 0.45f + cone.rollingLocalDirection * 0.3f;
        // Tells on which side of the pivot the cone's centre lies, so that the tilt of 7.5 degrees
        // goes the matching way.
        const bool rightOfPivot = glm::dot(cone.coneCenterLocalPos - pivot, look * engine::Vec3::right) >= 0.0f;
        pivotLook = look * engine::Quat::AngleAxis(rightOfPivot ? -7.5f : 7.5f, engine::Vec3::up);
        sx = 1.5f;
    } else {
        const engine::Vector3 direction = cylinderRollShape.rollingLocalDirection;
        look = pivotLook = lookAlong(direction);
        pivot = cylinderRollShape.centerLocalPos;
        front = pivot + direction * 0.3f;
        // Away means along the root's positive z. A roll going any other way gets a quad 1.5 times
        // as wide and twice as high.
        const bool away = direction.z > 0.0f;
        sx = away ? 1.0f : 1.5f;
        h = away ? 1.0f : 2.0f;
    }
    const auto& root = _rollingData.rollingRoot;
    if (auto quad = rollingArea->rollHidingFoodQuad) {
        const engine::Quaternion rotation =
            root->rotation() * look * engine::Quat::AngleAxis(-90.0f, engine::Vec3::right);
        // Turned with the quad, the -0.15 on its own y axis points forward along the rolling
        // direction, so it adds to the distance already in front.
        const engine::Vector3 w = root->TransformPoint(front) + rotation * engine::Vector3(0.0f, -0.15f, 0.0f);
        quad->SetRotation(rotation);
        // Only x and y follow the roll; the quad keeps its own depth.
        quad->SetPosition({w.x, w.y, quad->position().z});
        float rate = GetCurrentShape().GetCompletionRate(_rollingData);
        // A roll complete from the start shows no quad while the finger has only just come down.
        if (rate == 1.0f) rate = _touch && engine::Time::time() - _touch->StartTime < 0.1f ? 0.0f : 1.0f;
        // The quad opens in height as the roll grows: a rate of 0.3 gives no height, 0.4 half and
        // 0.5 the full height.
        quad->SetLocalScale({sx, h * engine::Mathf::Clamp01((rate - 0.3f) / 0.2f), 1.0f});
    }
    // The hidden roll: its parent on the pivot, the renderer on the mat's roll root, the sheet
    // stretched along the roll's axis through the pivot.
    if (auto parent = rollingArea->rollHidingFoodRollParent)
        parent->SetPositionAndRotation(root->TransformPoint(pivot), root->rotation() * pivotLook);
    if (auto renderer = rollingArea->rollHidingFoodRollRenderer) {
        if (rollingArea->rollRoot)
            renderer->transform()->SetPositionAndRotation(rollingArea->rollRoot->position(),
                                                          rollingArea->rollRoot->rotation());
        if (auto material = renderer->material())
            HiddenRollMaterial::SetDeformation(*material, HiddenRollMaterial::Deformation(pivot, pivotLook), pivot);
    }
}

// Shows the first sheet in the hidden roll as a roll starts, or nothing.
void RollingTool::ShowHiddenRoll(bool show) {
    if (!rollingArea) return;
    auto filter = rollingArea->rollHidingFoodRoll;
    if (!filter) return;
    // Without a first sheet there is nothing to draw, so asking to show ends the same way as
    // hiding: no mesh and the object switched off.
    const bool any = show && _hasRollingData && !_rollingData.meshes.empty() && _rollingData.meshes[0];
    filter->SetMesh(any ? _rollingData.meshes[0] : engine::Ref<engine::Mesh>());
    filter->gameObject()->SetActive(any);
}

// [SECTION] bake, rollback and reset

void RollingTool::TriggerRollback(bool releaseFoodPieces) {
    // Counts every request, including those that find nothing to roll back.
    ++rollbackRequests;
    // With no roll, or with one already made into a food, there is nothing to unroll.
    if (_rollStatus != RollStatus::None && _rollStatus != RollStatus::Completed) {
        _rollStatus = RollStatus::Rollback;
        // Has to come before the touch is cleared, since the pressure point is found through it.
        // The point takes the short ending.
        if (_touch) RemoveRollingPressure(*_touch, true);
        _touch.reset();
        if (audioController) audioController->Unroll();
    }
    // Lets the foods go at once; otherwise they stay with the roll until Reset runs at the end of
    // the rollback.
    if (releaseFoodPieces) ResetRollIngredients();
}

// Ends the finishing animation early and sends the finished food to the tray. Without a finished
// food it does nothing, so it can be called at any time.
void RollingTool::TriggerFinnishedRollJumpDown() {
    Food* food = lastCompletedRoll();
    if (!food) return;
    // Bake switched the physics off for the animation, and the step that would switch it on again
    // is skipped here.
    if (!food->HasPhysics()) food->EnablePhysics();
    _rollFinnishedTime = -1.0f;
    // The status normally ends with the animation, which has just been stopped, so it has to be
    // ended here or no new roll could start.
    if (_rollStatus == RollStatus::Completed) _rollStatus = RollStatus::None;
    // Forgotten before the move, so a call that comes in meanwhile no longer finds this food.
    _lastCompletedRoll = engine::WeakRef<Food>();
    if (FoodManager* foods = FoodManager::Instance()) {
        foods->MoveSceneFoodToTray(*food, false);
        if (foods->tray) foods->tray->Open(true, false);
    }
}

// Makes the food out of the rolled sheets. The order matters: the shape is baked first, the food
// is then created from the rolling data, the ingredients and the current shape, and Reset comes
// last because it flattens the sheets and clears the others.
void RollingTool::Bake(const RollConfiguration* rollConfiguration) {
    _touch.reset();
    _rollStatus = RollStatus::Completed;
    // The shape's offset shifts the resting position of the finished food further down.
    const engine::Vector3 offset = GetCurrentShape().Bake(_rollingData, _rollIngredients);
    _rollFinnishedTime = 0.0f;
    if (rollingArea && rollingArea->rollAreaPivot) rollingArea->PlaySmoke(rollingArea->rollAreaPivot->position());
    RollFoodCreation creation;
    creation.rollingArea = rollingArea;
    creation.rollingData = &_rollingData;
    creation.rollIngredients = &_rollIngredients;
    creation.coneRollShape = _currentRollShape == RollShape::Cone ? coneRollShape : nullptr;
    creation.origPosRot = _origPosRot;
    engine::Ref<Food> food = CreateRollFood(creation, rollConfiguration);
    _lastCompletedRoll = food;
    if (food) {
        // Until the finishing animation ends, that animation alone moves the food.
        RollToolSetPhysics(food.get(), false);
        auto t = food->transform();
        _startPosRot = TransformState(t->position(), t->rotation(), t->localScale());
        if (rollingArea && rollingArea->rollEndRotation) {
            const auto& end = rollingArea->rollEndRotation;
            _targetPosRot = TransformState(end->position() + offset, end->rotation());
        } else {
            // Without a resting pose the food stays where it was made, and only the jump and the
            // added rotation show.
            _targetPosRot = _startPosRot;
        }
    } else {
        // Nothing to carry: the mat is free again.
        _rollFinnishedTime = -1.0f;
        _rollStatus = RollStatus::None;
    }
    if (audioController) audioController->RollingFinished();
    Reset();
}

// Puts the mat back as it was before the roll: shapes, foods, sheets and root. It leaves the
// status and the touch alone, so each caller sets those itself.
void RollingTool::Reset() {
    _currentRollShape = RollShape::None;
    ShowHiddenRoll(false);
    // Both shapes are reset whichever of them rolled, so neither keeps anything for the next roll.
    cylinderRollShape.Reset(_rollingData, _rollIngredients);
    if (coneRollShape) coneRollShape->Reset(_rollingData, _rollIngredients);
    // The foods leave the root before its pose is restored below; otherwise that would carry them
    // along.
    ResetRollIngredients();
    if (!_hasRollingData) return;
    for (size_t i = 0; i < _rollingData.meshFilters.size(); ++i) {
        const auto& filter = _rollingData.meshFilters[i];
        if (filter && i < _rollingData.meshesOrigPosRot.size())
            filter->transform()->SetLocalPosition(_rollingData.meshesOrigPosRot[i].position);
        if (i < _rollingData.meshes.size() && i < _rollingData.meshesOrigValues.size() && _rollingData.meshes[i]) {
            // Rolling bends the sheet's own mesh, so the flat vertices and normals kept from the
            // blueprint are written back. Either list may be missing and is then left out.
            const MeshValues& flat = _rollingData.meshesOrigValues[i];
            if (flat.vertices) _rollingData.meshes[i]->SetVertices(*flat.vertices);
            if (flat.normals) _rollingData.meshes[i]->SetNormals(*flat.normals);
        }
    }
    if (_rollingData.rollingRoot)
        _rollingData.rollingRoot->SetPositionAndRotation(_origPosRot.position, _origPosRot.rotation);
}

// Shows a roll without a finger, from a random point on the mat's edge, always as a cylinder.
// Unlike OnTouchStart it gathers no foods. Tick moves the roll from start to end and then resets
// the mat.
void RollingTool::DoRollAnimation() {
    // Needs a free mat and all four corners, since any of the four edges may be picked.
    if (_rollStatus != RollStatus::None || !rollingArea || _rollerCorners.size() < 4) return;
    if (rollingArea->LayersChanged() || !_hasRollingData) {
        _rollingData = GetRollingData(rollingArea->GetRollLayers());
        _hasRollingData = true;
    }
    const int a = std::uniform_int_distribution<int>(0, 3)(_random);
    const float u = std::uniform_real_distribution<float>(0.0f, 1.0f)(_random);
    // A point on the edge from corner a to the next one; the remainder joins corner 3 to corner 0.
    // With u = 0.5 it is the middle of that edge.
    const engine::Vector3 p =
        _rollerCorners[static_cast<size_t>(a)] +
        (_rollerCorners[static_cast<size_t>((a + 1) % 4)] - _rollerCorners[static_cast<size_t>(a)]) * u;
    // Moves the point outward from the root, so the roll begins beyond the edge: (1, 0, 0.4)
    // becomes (1.5, 0, 0.6).
    const engine::Vector3 start = p * 1.5f;
    _touchStartPos = _targetSpringPos = _rollPos = _anchoredRollPos = start;
    _currentRollShape = RollShape::Cylinder;
    if (!cylinderRollShape.RollStart(_rollingData, _rollIngredients, _pressurePoints, start)) {
        _currentRollShape = RollShape::None;
        return;
    }
    // Set only after the shape has accepted the start, so a refused start leaves the status at
    // None.
    _rollStatus = RollStatus::Animating;
    _rollAnimationStart = start;
    _rollAnimationEnd = cylinderRollShape.GetEndPos(_rollingData, start);
    _rollAnimationTime = 0.0f;
}

} // namespace Maroki
