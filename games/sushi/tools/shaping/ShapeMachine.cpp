// The shape machine (see the header).
#include "games/sushi/tools/shaping/ShapeMachine.h"

#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperTool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/tools/SlicingTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Quaternion;
using engine::Vector3;

bool ShapeMachineExtruder::ButtonsIntersectsRay(const engine::Ray& ray) const {
    for (const auto& button : buttons) {
        if (!button || !button->enabled() || !button->gameObject()->activeInHierarchy()) continue;
        if (button->bounds().IntersectRay(ray)) return true;
    }
    return false;
}

namespace {
// The rotation a + t (b - a) taken the short way and normalised; t may leave 0..1 (an overshoot).
Quaternion LerpUnclampedRotation(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same turn, so flipping b when the dot product is
    // negative keeps the blend on the shorter arc.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const Quaternion q = a + (b - a) * t;
    const float n = glm::length(q);
    // Dividing by a length that is near zero or not finite would put NaN into the pose, so the
    // target pose stands in for such a blend.
    return n > 1.0e-6f && std::isfinite(n) ? q / n : b;
}
} // namespace

// Must run while the pivot still stands in its rest pose: that rotation is read here as the
// unfolded pose, and the fold is measured from it. The flag starts folded at once, without an
// animation, which matches _isShowing being false.
void ShapePanelFlagButton::Setup() {
    ShapeToolGUI::Setup();
    _showRotation = rotationPivot ? rotationPivot->localRotation() : engine::Quat::identity;
    _hideRotation = _showRotation * engine::Quat::Euler(hideRotation);
    _localRotation = _hideRotation;
    if (rotationPivot) rotationPivot->SetLocalRotation(_localRotation);
}

// Starts a move from wherever the pivot stands now, wobble and sway included, so a fold that
// interrupts an unfold does not jump. The curve is kept by address: it has to outlive the move, as
// the member curves passed by Show and Hide do.
void ShapePanelFlagButton::Animate(const engine::AnimationCurve& curve, const Quaternion& end) {
    _animationCurve = &curve;
    _animationTime = 0.0f;
    _animationDuration = curve.length();
    _animationStart = rotationPivot ? rotationPivot->localRotation() : _localRotation;
    _animationEnd = end;
}

void ShapePanelFlagButton::Show() {
    // A repeated call must not restart the curve from a half-unfolded pose.
    if (_isShowing) return;
    _isShowing = true;
    Animate(showCurve, _showRotation);
}

void ShapePanelFlagButton::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    Animate(hideCurve, _hideRotation);
    // From the first fold on this clock stays at or above 0, so Tick keeps taking the sway branch,
    // also while the flag unfolds again.
    _actionAnimationTime = 0.0f;
}

bool ShapePanelFlagButton::IsInterestedInTouch(const STTouch& touch) const {
    return _isShowing && ShapeToolGUI::IsInterestedInTouch(touch);
}

// The touch that cuts also folds the flag. Once folded, IsInterestedInTouch refuses further
// touches, so a second cut has to wait for the next Show.
void ShapePanelFlagButton::OnTouchStart(STTouch&) {
    if (shaperTool) shaperTool->CutShape();
    Hide();
}

void ShapePanelFlagButton::Tick() {
    ShapeToolGUI::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    // The frame shows the pose the animation had reached at its start; the new one shows next.
    Quaternion r = _localRotation;
    // A negative time means no move is running.
    if (_animationTime >= 0.0f) {
        _animationTime += dt;
        // A curve without keys counts as finished: weight 1 puts the flag straight into its end
        // pose.
        const float t =
            _animationCurve && _animationCurve->keyCount() > 0 ? _animationCurve->Evaluate(_animationTime) : 1.0f;
        _localRotation = LerpUnclampedRotation(_animationStart, _animationEnd, std::isfinite(t) ? t : 1.0f);
        // Checked after the pose is computed, so the frame that passes the end still sets the pose
        // for that time before the clock stops.
        if (_animationTime >= _animationDuration) _animationTime = -1.0f;
    }
    const float toward = _isPressing ? 1.0f : 0.0f;
    const float step = 10.0f * dt;
    // The press weight moves by 10 a second, so it fades in or out in 0.1 s. Within one step of
    // its goal it snaps there; otherwise it would swing around 0 or 1 and the test for a weight
    // above 0 might not turn off.
    _pressWeight =
        std::abs(toward - _pressWeight) <= step ? toward : _pressWeight + (toward > _pressWeight ? step : -step);
    // Press holds for one frame: whoever presses has to call it again before the next Tick, or the
    // wobble fades out.
    _isPressing = false;
    // Time runs at the speed of the weight and is not reset between presses, so a new press picks
    // up the wobble where the last one left it.
    _pressAnimationTime += dt * _pressWeight;
    if (_pressWeight > 0.0f)
        r = r * engine::Quat::AngleAxis(pressCurve.Evaluate(_pressAnimationTime) * _pressWeight, engine::Vec3::forward);
    // The move and press clocks have already run by now, so without a pivot just the sway's clock
    // stands still.
    if (!rotationPivot) return;
    if (_actionAnimationTime >= 0.0f) {
        _actionAnimationTime += dt;
        rotationPivot->SetLocalRotation(
            r * engine::Quat::Euler(actionRotationOffset * actionCurve.Evaluate(_actionAnimationTime)));
    } else {
        rotationPivot->SetLocalRotation(r);
    }
}

const char* ToString(ShapeMachineExtruder::ShapeMachineState state) {
    using S = ShapeMachineExtruder::ShapeMachineState;
    switch (state) {
    case S::None: return "None";
    case S::Idle: return "Idle";
    case S::Sleeping: return "Sleeping";
    case S::Happy: return "Happy";
    case S::Extruding: return "Extruding";
    case S::Extruded: return "Extruded";
    case S::NoFood: return "NoFood";
    case S::Blink: return "Blink";
    case S::Wink: return "Wink";
    }
    // Reached by a value outside the enum, for example one cast from an integer.
    return "?";
}

void ShapeMachineExtruder::Setup() {
    ShapeToolGUI::Setup();
    mouth.Setup();
    body.Setup();
    eyes.Setup();
    lights.Setup();
}

void ShapeMachineExtruder::Tick() {
    ShapeToolGUI::Tick();
    // The mood is settled before the eyes advance below, so they tick with the state chosen in
    // this same frame.
    if (_atStation) OnStationUpdate();
    // With eyes, the flag unfolds as they open after waking.
    if (eyes.Tick(FrameTimes::Current().deltaTime) && noFoodIndication) noFoodIndication->Show();
}

void ShapeMachineExtruder::SetState(ShapeMachineState state) {
    // DecideState asks for a state every station frame. Without this return the state's clocks
    // would restart each time and the hold of Happy and Wink would not run out.
    if (state == _state) return;
    // Waking to food (not to ask for it): the flag unfolds a moment later.
    using S = ShapeMachineState;
    // Leaving None counts as waking too, so a machine that finds food at its first look wakes like
    // one that slept.
    const bool waking = (_state == S::Sleeping || _state == S::None) && state != S::NoFood && state != S::Sleeping;
    // With eyes the flag is left to Tick, which shows it when the eyes report that they have
    // opened. Without them the wait is timed by _wakeTime, and falling asleep or asking for food
    // cancels it.
    if (waking && eyes.eyes.empty()) _wakeTime = 0.0f;
    else if (state == S::Sleeping || state == S::NoFood) _wakeTime = -1.0f;
    buttonLamps.SetState(waking && lights.materials.empty(), state == S::Sleeping);
    // Eyes and lights are told both the old and the new state, so these calls have to come before
    // _state is overwritten.
    eyes.SetState(static_cast<int>(_state), static_cast<int>(state));
    lights.SetState(static_cast<int>(_state), static_cast<int>(state));
    _state = state;
    // Two clocks start here: _stateTime adds up frames spent at the station and drives the lights,
    // while _startStateTime is a point in time that DecideState measures the mood hold from.
    _stateTime = 0.0f;
    _startStateTime = FrameTimes::Current().time;
}

void ShapeMachineExtruder::OnStationUpdate() {
    // Both links are needed: DecideState and the calls below use them without checking again.
    if (!shapeMachine || !shaperTool) return;
    mouth.OnStationUpdate(*shaperTool, &body);
    body.OnStationUpdate(*shaperTool);
    buttonLamps.OnStationUpdate(_state == ShapeMachineState::Idle, FrameTimes::Current().deltaTime);
    using S = ShapeMachineState;
    const float now = FrameTimes::Current().time;
    // This call refreshes or prunes the box list; GetFoodCount further down just reads that list's
    // size, so it has to come later.
    const bool hasFood = shapeMachine->HasFood();
    if (noFoodIndication && noFoodIndication->IsShowing() && !hasFood) noFoodIndication->Hide();
    if (_wakeTime >= 0.0f) {
        _wakeTime += FrameTimes::Current().deltaTime;
        // The wait is set in DecideState, later in the frame, so counting starts one frame after
        // waking. With frames of 0.04 s it reads 0.04, 0.08, then 0.12, and the flag shows on the
        // third.
        if (_wakeTime > kFlagAfterWake) {
            _wakeTime = -1.0f;
            if (noFoodIndication && hasFood) noFoodIndication->Show();
        }
    }
    const int count = shapeMachine->GetFoodCount();
    // Any change of the count matters, a fall too: going from 3 foods to 2 makes an idle machine
    // Happy, and going from 5 to 6 makes it Wink.
    if (count != _foodPieces) {
        lights.OnFoodCountChanged();
        if (count > 0 && _state == S::Idle) SetState(count > kWinkFoodCount ? S::Wink : S::Happy);
        // Remembered in every state, so food that arrives during extrusion does not set off a late
        // Happy once the machine is idle.
        _foodPieces = count;
    }
    if (_state != S::None) _stateTime += FrameTimes::Current().deltaTime;
    // Decided after the time was added, so a state entered in this frame reaches the lights with a
    // time of 0.
    DecideState();
    const float dt = FrameTimes::Current().deltaTime;
    eyes.OnStationUpdate(static_cast<int>(_state), now, dt, shapeMachine->GetLastInteractionTime());
    const ShapeMachineExtruderLights::WakeSteps steps =
        lights.OnStationUpdate(static_cast<int>(_state), _stateTime, dt);
    if (steps.openEyes) eyes.OpenEyes();
    if (steps.secondButton) buttonLamps.TurnOnOne(1);
    if (steps.allButtons) buttonLamps.TurnOn();
}

// Picks the mood by priority: running work first, then the happy moment after it, then the hold,
// and last what the box holds.
void ShapeMachineExtruder::DecideState() {
    using S = ShapeMachineState;
    const float now = FrameTimes::Current().time;
    const bool hasFood = shapeMachine->HasFood();
    if (shaperTool->IsShaping()) {
        SetState(shaperTool->HasFullyExtruded() ? S::Extruded : S::Extruding);
        return;
    }
    // This stamps the current time as the state's start, so the next line returns at once. The end
    // of a log therefore shows Happy for the full hold, even over an empty box.
    if (_state == S::Extruding || _state == S::Extruded) SetState(S::Happy);
    if ((_state == S::Happy || _state == S::Wink) && now - _startStateTime < kMoodHoldTime) return;
    // A step asked for food since the body last settled (the window covers a step in the frame
    // after this face looked).
    const bool askedForFood =
        shapeMachine->IsShaping() || now - shapeMachine->GetLastInteractionTime() < ShaperTool::kShapingWindow;
    SetState(hasFood ? S::Idle : askedForFood ? S::NoFood : S::Sleeping);
}

namespace {

float MachineNow() { return FrameTimes::Current().time; }
float MachineDelta() { return FrameTimes::Current().deltaTime; }

// The lock is dropped on return, so the pointer keeps nothing alive. Ask again at each use instead
// of storing it; it is null when the instance has no food on the table.
Food* TableFoodOf(const FoodInstance& instance) { return instance.sceneFood.Lock().get(); }

// Searches the master behaviours on each call. The first tool manager decides, and the answer is
// null when it has no slicing tool, so callers must check.
SlicingTool* MachineKnife() {
    for (const auto& m : Root::MasterBehaviours())
        if (auto* tools = dynamic_cast<ToolManager*>(m.get()))
            return dynamic_cast<SlicingTool*>(tools->ToolTypeToTool(ToolType::Slicer));
    return nullptr;
}

// The closest point of the box to p.
Vector3 ClosestPointOfBounds(const engine::Bounds& b, const Vector3& p) { return glm::clamp(p, b.min(), b.max()); }

} // namespace

void ShapeMachine::Setup() {
    ShapeToolGUI::Setup();
    // World pose at rest. LateTick writes each vibrating pose as an offset from it, so the shaking
    // cannot add up into a drift.
    if (vibrationPivot) {
        _vibrationStartPosition = vibrationPivot->position();
        _vibrationStartRotation = vibrationPivot->rotation();
    }
    // Taken once: FindFood tests foods against this stored box, while GetBoxFoods reads the
    // collider's box afresh at each scan.
    if (suctionCollider) _suctionBounds = suctionCollider->bounds();
    // The hole's pose in the body's space, at rest. Tick needs this fixed relation to carry a
    // point from the hole into the moved body.
    if (bodyPivot && suctionHole)
        _holeLocalToBodyTRS = bodyPivot->worldToLocalMatrix() * suctionHole->localToWorldMatrix();
}

void ShapeMachine::LateSetup() {
    ShapeToolGUI::LateSetup();
    auto effects = ParticleEffectsManager::Current();
    ParticleFx* fx = effects ? effects->GetParticleFx(EffectType::ShapeMachineNoFoodSmoke) : nullptr;
    _noFoodParticles = fx ? fx->GetParticleSystem() : nullptr;
    if (!_noFoodParticles) return;
    // The untouched rates are kept because LateTick writes scaled ones into the system. Scaling
    // the live values instead would multiply the factor again in every frame.
    const auto& rate = _noFoodParticles->emission().rateOverTime;
    _noFoodRateMin = rate.constantMin;
    _noFoodRateMax = rate.constantMax;
    _noFoodRateMultiplier = rate.curveMultiplier;
}

// Answers a reference to the member list, which the next call may prune or refill. With limitCalls
// false the scan runs whatever the time since the last one.
const std::vector<Food*>& ShapeMachine::GetBoxFoods(bool limitCalls) {
    const float now = MachineNow();
    if (limitCalls && now - _lastFoodListTime < kBoxScanInterval) {
        // Between scans a listed food may have gone (taken in, thrown away, its station left):
        // only those still alive are answered, and a gone one is never touched.
        std::size_t kept = 0;
        // Packs the survivors to the front in their old order. Of three foods with the second
        // gone, the third moves to slot 1 and both lists shrink to 2.
        for (std::size_t i = 0; i < _foodsInBox.size(); ++i) {
            const std::shared_ptr<engine::Object> alive = _foodsInBoxAlive[i].lock();
            if (!alive || alive->IsDestroyed()) continue;
            _foodsInBox[kept] = _foodsInBox[i];
            _foodsInBoxAlive[kept] = _foodsInBoxAlive[i];
            ++kept;
        }
        _foodsInBox.resize(kept);
        _foodsInBoxAlive.resize(kept);
        return _foodsInBox;
    }
    // Stamped before the early return below, so a failed scan also waits out the interval.
    // FindFood compares the foods' creation times with it.
    _lastFoodListTime = now;
    _foodsInBox.clear();
    _foodsInBoxAlive.clear();
    FoodManager* foods = FoodManager::Instance();
    if (!foods || !suctionCollider) return _foodsInBox;
    const engine::Bounds box = suctionCollider->bounds();
    // The query takes full sides where the bounds hold half ones, hence the doubling: extents of
    // 1.5 by 1 ask for a box of 3 by 2. The find below lists a food once even if the query answers
    // it twice, so the list's size counts foods.
    for (Food* food :
         foods->Physics().OverlapBoxToFood({box.center.x, box.center.y}, {2.0f * box.extents.x, 2.0f * box.extents.y}))
        if (food && std::find(_foodsInBox.begin(), _foodsInBox.end(), food) == _foodsInBox.end()) {
            _foodsInBox.push_back(food);
            // Both lists grow together, since pruning pairs them by index.
            _foodsInBoxAlive.push_back(food->weak_from_this());
        }
    return _foodsInBox;
}

bool ShapeMachine::HasFood() {
    _foodOnBoxCount = static_cast<int>(GetBoxFoods(true).size());
    return _foodOnBoxCount > 0;
}

// Being fried is compared as yes or no, not by degree: factors 0.2 and 0.9 mix, 0 and 0.2 do not.
bool ShapeMachine::CanMixShape(const FoodInstance& candidate, const FoodInstance& base) {
    return candidate.blueprint == base.blueprint && candidate.hasSkin == base.hasSkin &&
           (candidate.friedFactor > 0.0f) == (base.friedFactor > 0.0f);
}

void ShapeMachine::FindFood(const std::shared_ptr<FoodInstance>& preference) {
    // For 0.01 s after a forced release nothing is taken, so a step in the same frame does not
    // draw a food straight back in.
    if (MachineNow() - _releaseFoodTime < 0.01f) return;
    const std::vector<Food*>& listed = GetBoxFoods(true);
    const Vector3 hole = suctionPivot ? suctionPivot->position() : _suctionBounds.center;
    Food* winner = nullptr;
    float best = 0.0f;
    for (Food* food : listed) {
        // A food created at or after the scan's time waits for the next scan, and one still
        // gliding to its place is left to arrive.
        if (!food || !food->foodInstance || food->creationTime >= _lastFoodListTime || !food->polygonCollider ||
            food->IsLerping() || food->IsLerpingGraphics())
            continue;
        if (food->foodInstance == _foodInstance) continue;
        const engine::Bounds b = food->polygonCollider->bounds();
        const Vector3 mn = _suctionBounds.min(), mx = _suctionBounds.max();
        if (!(b.center.x > mn.x && b.center.x < mx.x && b.center.y > mn.y)) continue;
        // Measured to the nearest point of the food's box, so a large food reaching over the hole
        // counts as distance 0 although its middle is far off.
        float distance = glm::length(ClosestPointOfBounds(b, hole) - hole);
        if (preference && food->foodInstance->blueprint == preference->blueprint) {
            if (food->foodInstance == preference) continue;
            // Its own kind wins nearly regardless of distance: one 2 units away counts as 0.002
            // and beats another kind at 0.01.
            distance *= 0.001f;
        }
        if (!winner || distance < best) {
            winner = food;
            best = distance;
        }
    }
    if (!winner) return;
    std::shared_ptr<FoodInstance> instance = winner->foodInstance;
    if (preference) {
        // Just the winner is tested. If it does not mix, the fed food stays and farther foods are
        // not tried.
        if (!CanMixShape(*instance, *preference)) return;
        std::shared_ptr<FoodInstance> released;
        // The old food has to leave before OnFoodShape overwrites _foodInstance, or nothing would
        // be left here to destroy it by.
        ReleaseFood(released, true);
        if (released)
            if (FoodManager* foods = FoodManager::Instance()) foods->DestroyFoodInstance(released, true);
    }
    // A finger still dragging the food has to let go first, because from now on Tick sets its
    // position.
    if (FoodManager* foods = FoodManager::Instance())
        if (foods->draggers) foods->draggers->ReleaseFood(*winner);
    OnFoodShape(instance);
}

void ShapeMachine::OnFoodShape(const std::shared_ptr<FoodInstance>& food) {
    _foodInstance = food;
    // Stays 0 when there is no table food to measure; ReleaseFood then counts the food as used up
    // and lets it go at once.
    _foodMaxLength = 0.0f;
    if (Food* table = food ? TableFoodOf(*food) : nullptr) {
        engine::Transform& t = *table->transform();
        _extrudeStartAnimationTime = 0.0f;
        _extrudeTargetAnimation = kExtrudeTargetAnimation;
        _foodStartPosition = t.position();
        _foodStartRotation = t.rotation();
        // RestoreFood undoes this and the disabled interactions; a food handed back without it
        // would keep falling through the body.
        if (collider && table->polygonCollider) engine::Physics2D::IgnoreCollision(table->polygonCollider, collider);
        table->DisableInteractions();
        // Held by the hole: its body (kinematic now) stays where the hole puts it, and still
        // meets a finger.
        if (table->body) {
            table->body->SetVelocity({0.0f, 0.0f});
            table->body->SetAngularVelocity(0.0f);
        }
        // Its look stays the table's: the machine's masked look wants a mask of the machine's
        // window drawn first, and without one it would hide the food at once.
        // The longest side of its look.
        const Vector3 size = food->displayMesh ? food->displayMesh->bounds().size() : Vector3(0.0f);
        // Picks the longest side: z if it beats both others, else the longer of x and y, with x on
        // a tie. A size of (1, 3, 2) gives axis 1, the y side.
        const int axis = size.z > std::max(size.x, size.y) ? 2 : (size.x < size.y ? 1 : 0);
        _upAxis = Vector3(0.0f);
        _upAxis[axis] = 1.0f;
        const Vector3 worldUpAxis = t.rotation() * _upAxis;
        // First a pose that faces world forward with the long side kept as near to its present
        // direction as that allows.
        Quaternion turn = engine::Quat::LookRotation(engine::Vec3::forward, worldUpAxis) *
                          engine::Quat::FromToRotation(_upAxis, engine::Vec3::up);
        // The long side is then stood upright, pointing up or down by where it already leans, so
        // it is not flipped end over end.
        const float sign = worldUpAxis.y >= 0.0f ? 1.0f : -1.0f;
        turn = engine::Quat::FromToRotation(turn * _upAxis, engine::Vec3::up * sign) * turn;
        _foodTargetRotation = turn;
        const float longest = std::max({size.x, size.y, size.z});
        // Measured through the transform so that scale counts: a longest side of 2 at a scale of
        // 0.5 gives a length of 1.
        _foodMaxLength = glm::length(t.TransformPoint({longest, 0.0f, 0.0f}) - t.position());
        if (!std::isfinite(_foodMaxLength)) _foodMaxLength = 0.0f;
    }
    _foodExtrudedLength = 0.0f;
}

std::shared_ptr<FoodInstance> ShapeMachine::Shape(float strength) {
    // Stamped before food is looked for, so a step that finds none still counts as asking and
    // DecideState can show NoFood.
    _lastInteractionTime = MachineNow();
    if (!_foodInstance) FindFood(nullptr);
    if (!_foodInstance) {
        if (promptRice) promptRice();
        // Shaping without extruding: LateTick reads this pair as smoke and a weaker vibration.
        _isShaping = true;
        return nullptr;
    }
    _isShaping = _isExtruding = true;
    // A strength that is zero, negative or not finite consumes nothing, yet the food is still
    // answered. The sum stops at the food's length: 0.95 + 0.1 of a length of 1 gives 1.
    if (std::isfinite(strength) && strength > 0.0f)
        _foodExtrudedLength = std::min(_foodExtrudedLength + strength, _foodMaxLength);
    if (FoodManager* foods = FoodManager::Instance())
        if (particlesPivot)
            foods->SpawnFoodParticlesAt(_foodInstance, particlesPivot->position(), particlesPivot->rotation(),
                                        EffectType::ShapeMachineShredFood);
    return _foodInstance;
}

void ShapeMachine::Tick() {
    ShapeToolGUI::Tick();
    if (!_foodInstance) return;
    const float dt = MachineDelta();
    // Pays out the extra owed by OnCreateSmallShape at one unit of length a second, so 0.1 takes
    // about 0.1 s.
    if (_foodExtrudedExtra > 0.0f) {
        _foodExtrudedExtra -= dt;
        _foodExtrudedLength += dt;
    }
    _foodExtrudedLength = std::min(_foodExtrudedLength, _foodMaxLength);
    float p = _foodMaxLength > 0.0f ? _foodExtrudedLength / _foodMaxLength : 0.0f;
    if (!std::isfinite(p)) p = 0.0f;
    if (_extrudeStartAnimationTime >= 0.0f) {
        // The start time is added to the progress itself and stays there while the food is held. A
        // fresh food thus dips in by 0.1 before any of it is consumed, and a used-up one stands at
        // 1.1.
        _extrudeStartAnimationTime = std::min(_extrudeStartAnimationTime + dt, _extrudeTargetAnimation);
        p += _extrudeStartAnimationTime;
    }
    Food* table = TableFoodOf(*_foodInstance);
    if (!table || !suctionPivot) return;
    const AnimationCurveHub* curves = FoodManager::Instance() ? FoodManager::Instance()->curves.get() : nullptr;
    const float d = curves ? curves->shapeMachine.suctionFoodVerticalDisplacementCurve.Evaluate(p) : 1.0f;
    // Runs from -0.5 to 0.5, so the target moves from half a unit above the suction pivot at p = 0
    // to half a unit below it at p = 1.
    const float sink = p < 0.0f ? -0.5f : std::min(p, 1.0f) - 0.5f;
    const Vector3 target = suctionPivot->position() - suctionPivot->up() * sink;
    // The curve's value d blends from where the food lay to the target; without curves d is 1 and
    // the food sits on the target at once.
    Vector3 point = _foodStartPosition + d * (target - _foodStartPosition);
    const Quaternion spun = engine::Quat::AngleAxis(p * 1440.0f, _upAxis);
    const Quaternion rotation =
        engine::Quat::Slerp(_foodStartRotation, _foodTargetRotation * spun, std::clamp(2.0f * p, 0.0f, 1.0f));
    Quaternion bodyTurn{1.0f, 0.0f, 0.0f, 0.0f};
    if (suctionHole && bodyPivot) {
        // Into the hole's space as it was at set-up, then out through the body's pose now: the food
        // follows the vibrating body.
        const Vector3 inHole = suctionHole->InverseTransformPoint(point);
        point = bodyPivot->TransformPoint(engine::MultiplyPoint3x4(_holeLocalToBodyTRS, inHole));
        bodyTurn = bodyPivot->localRotation();
    }
    if (std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z))
        table->transform()->SetPositionAndRotation(point, bodyTurn * rotation);
}

float ShapeMachine::ReleaseFood(std::shared_ptr<FoodInstance>& released, bool force) {
    released = nullptr;
    if (!_foodInstance) return 0.0f;
    if (_foodExtrudedLength >= _foodMaxLength || force) {
        released = _foodInstance;
        _foodInstance = nullptr;
        return 0.0f;
    }
    // At least 0.01, so 0 stays reserved for a food let go or none held: with 0.005 left the
    // answer is 0.01.
    return std::max(_foodMaxLength - _foodExtrudedLength, 0.01f);
}

// The fed food is passed as the preference and a changed pointer is the answer. With nothing fed
// the preference is null, so a food of any kind may be taken and that also answers true.
bool ShapeMachine::ReleaseFoodAndCheckIfSimilarIsInBox() {
    const std::shared_ptr<FoodInstance> before = _foodInstance;
    FindFood(_foodInstance);
    return _foodInstance != before;
}

void ShapeMachine::OnCreateSmallShape(float length) {
    // A log shorter than 0.1 costs extra food, which Tick consumes over the next frames. Several
    // short logs add up, and a used-up food owes nothing.
    if (length < 0.1f && _foodExtrudedLength < _foodMaxLength) _foodExtrudedExtra += 0.1f;
}

void ShapeMachine::RestoreFood(Food& food) {
    food.EnableInteractions();
    if (collider && food.polygonCollider) engine::Physics2D::IgnoreCollision(food.polygonCollider, collider, false);
}

std::shared_ptr<FoodInstance> ShapeMachine::ReleaseSuctionedFood(bool force) {
    if (!_foodInstance) return nullptr;
    Food* table = TableFoodOf(*_foodInstance);
    if (!table) return nullptr;
    // A forced release goes ahead while a log is shaping, and its time stamp makes FindFood pause.
    if (force) _releaseFoodTime = MachineNow();
    else if (shaperTool && shaperTool->shapeMesh && shaperTool->shapeMesh->IsShaping()) return nullptr;

    engine::Transform& t = *table->transform();
    const Vector3 posBefore = t.position();
    const Quaternion rotBefore = t.rotation();
    const Vector3 scaleBefore = t.localScale();
    // Turned to face world forward, keeping its up, before the cut. The old pose was saved above
    // so that the look can glide back from it.
    t.SetRotation(engine::Quat::LookRotation(engine::Vec3::forward, t.up()));
    std::shared_ptr<FoodInstance> fed = _foodInstance;
    std::shared_ptr<FoodInstance> rest;
    const Vector3 hole = suctionHole ? suctionHole->position() : (suctionPivot ? suctionPivot->position() : posBefore);
    if (SlicingTool* knife = MachineKnife()) {
        // Has to follow the turn above, so that the instance carries the straightened pose into
        // the cut.
        fed->UpdateTRS(t);
        // The cut is a level line of 10 units, 5 to either side of the hole.
        rest = knife->ShortenFood(fed, hole + Vector3(5.0f, 0.0f, 0.0f), hole - Vector3(5.0f, 0.0f, 0.0f));
    }
    Food* restTable = rest ? TableFoodOf(*rest) : nullptr;
    if (restTable) restTable->transform()->SetRotation(rotBefore);

    // Cleared before the tool is asked to finish its log, and also when the knife leaves nothing:
    // past this point the machine is empty whatever is answered.
    _foodInstance = nullptr;
    if (shaperTool && shaperTool->CanCreateFullFoodInstance()) shaperTool->CreateFullFoodInstance();
    _extrudeStartAnimationTime = -1.0f;
    _foodExtrudedExtra = 0.0f;

    if (!restTable) return nullptr;
    RestoreFood(*restTable);
    engine::Transform& r = *restTable->transform();
    r.SetRotation(engine::Quat::LookRotation(engine::Vec3::forward, r.up()));
    // The food itself already stands in its final pose; its look starts from the pose before the
    // cut, so nothing is seen to jump.
    restTable->LerpGraphicsIntoScene(posBefore, rotBefore, scaleBefore, nullptr);
    if (FoodManager* foods = FoodManager::Instance())
        if (particlesPivot)
            foods->SpawnFoodParticlesAt(rest, particlesPivot->position(), particlesPivot->rotation(),
                                        EffectType::ShapeMachineShredFood);
    return rest;
}

bool ShapeMachine::RaycastFood(const STTouch& touch) const {
    if (!_foodInstance) return false;
    const engine::Ray ray = touch.ToRay();
    if (shaperTool && shaperTool->shapeMachineExtruder && shaperTool->shapeMachineExtruder->ButtonsIntersectsRay(ray))
        return false;
    return _foodInstance->GetCombinedBounds(false).IntersectRay(ray);
}

void ShapeMachine::LateTick() {
    ShapeToolGUI::LateTick();
    const float dt = MachineDelta();
    if (_noFoodParticles) {
        engine::ParticleSystem& smoke = *_noFoodParticles;
        if (_isShaping && !_foodInstance) {
            if (particlesPivot) smoke.transform()->SetPosition(particlesPivot->position());
            if (!smoke.isPlaying()) {
                smoke.gameObject()->SetActive(true);
                smoke.main().loop = true;
                smoke.Play();
            }
            const ShapePropertyInfo* speed =
                shaperTool ? shaperTool->GetShapePropertyInfo(ShapeProperty::ExtrusionSpeed) : nullptr;
            // The speed property, 0 to 1, scales the smoke from 0.5 to 2: a value of 0.5 gives
            // 1.25, and a missing property counts as 0.
            const float factor = 0.5f + 1.5f * std::clamp(speed ? speed->value : 0.0f, 0.0f, 1.0f);
            auto& rate = smoke.emission().rateOverTime;
            rate.constantMin = _noFoodRateMin * factor;
            rate.constantMax = _noFoodRateMax * factor;
            rate.curveMultiplier = _noFoodRateMultiplier * factor;
        } else if (smoke.main().loop && smoke.isPlaying()) {
            smoke.Emit(engine::Random::Range(2, 4));
            smoke.main().loop = false;
            smoke.Stop();
        }
    }
    if (vibrationPivot) {
        // Uses the weight of the previous frame. At weight 0 the clock goes back to 0, so the next
        // vibration starts at the beginning of its curves.
        _vibrationTime = _vibrationWeight == 0.0f ? 0.0f : _vibrationTime + dt * _vibrationWeight;
        // Moves a weight by 10 a second without passing its goal, so a full change takes 0.1 s.
        auto towards = [dt](float v, float target) {
            const float step = dt * 10.0f;
            return v < target ? std::min(v + step, target) : std::max(v - step, target);
        };
        _extrudingWeight = towards(_extrudingWeight, _isExtruding ? 1.0f : 0.0f);
        _vibrationWeight = towards(_vibrationWeight, _isShaping ? 1.0f : 0.0f);
        // Half strength for steps that find no food, rising to full while food is extruded.
        const float w = std::clamp(0.5f + 0.5f * _extrudingWeight, 0.0f, 1.0f);
        // Still when idle: the curves' rest (at time 0) is the pose the pivot was set up in.
        const float weight = _vibrationWeight > 0.0f ? w : 0.0f;
        vibrationPivot->SetPositionAndRotation(
            _vibrationStartPosition + weight * vibrationTranslationCurve.Evaluate(_vibrationTime),
            _vibrationStartRotation * engine::Quat::Euler(weight * vibrationRotationCurve.Evaluate(_vibrationTime)));
    }
    // Cleared last, after smoke and vibration have read them. Shape has to run again in the next
    // frame to keep both going.
    _isShaping = _isExtruding = false;
}

void ShapeMachine::OnTouchStart(STTouch&) {
    if (!shaperTool) return;
    const ShapePropertyInfo* girth = shaperTool->GetGirthInfo();
    const ShapePropertyInfo* twist = shaperTool->GetTwistInfo();
    // The starting values are kept apart from the dragged ones so that OnTouchEnd can put them
    // back.
    _startingGirth = _girth = girth ? girth->value : 0.0f;
    _startingTwist = _twist = twist ? twist->value : 0.0f;
    // The drag works like the extrusion lever: it sounds like it.
    if (shaperTool->audioController) shaperTool->audioController->ExtrudingStart();
}

void ShapeMachine::OnTouchUpdate(STTouch& touch) {
    if (!shaperTool) return;
    // Runs on each touch update, so a finger held still goes on extruding.
    const bool extruded = shaperTool->Shape(1.0f);
    if (shaperTool->audioController) shaperTool->audioController->ExtrudingUpdate(extruded, 0.5f);
    const engine::Vector2 moved = touch.DIPos() - STTouch::ComputeDIPos(engine::Vector3(touch.PrevPosition, 0.0f));
    if (std::isfinite(moved.x) && std::isfinite(moved.y)) {
        // One unit of finger travel is 0.01: a girth of 0.5 dragged up by 30 becomes 0.8. The
        // clamp acts on the running value, so travel past an end is dropped and turning back takes
        // effect at once.
        _girth = std::clamp(_girth + 0.01f * moved.y, 0.0f, 1.0f);
        _twist = std::clamp(_twist + 0.01f * moved.x, 0.0f, 1.0f);
    }
    shaperTool->SetShapeProperty(ShapeProperty::Girth, _girth);
    shaperTool->SetShapeProperty(ShapeProperty::Twist, _twist);
}

void ShapeMachine::OnTouchEnd(STTouch&) {
    if (!shaperTool) return;
    shaperTool->SetShapeProperty(ShapeProperty::Girth, _startingGirth);
    shaperTool->SetShapeProperty(ShapeProperty::Twist, _startingTwist);
    // The drag works like the extrusion lever beside it: its end ends the log.
    shaperTool->PerformAction(ShapeProperty::ExtrudeShape, STTouchState::Release);
}

void ShapeMachine::CheckPiecesToReturnToTray() {
    FoodManager* foods = FoodManager::Instance();
    // The cheap count comes first and spares the forced scan below on a table that is not crowded.
    if (!foods || static_cast<int>(foods->sceneFoods.size()) < kCrowdedTableFoods) return;
    const std::vector<Food*>& inBox = GetBoxFoods(false);
    Food* oldest = nullptr;
    int outside = 0;
    for (const auto& ref : foods->sceneFoods) {
        Food* food = ref.get();
        if (!food || std::find(inBox.begin(), inBox.end(), food) != inBox.end()) continue;
        // The fed food is neither counted nor sent away, since Tick is still moving it.
        if (_foodInstance && food->foodInstance == _foodInstance) continue;
        ++outside;
        // On equal times the food found first stays the choice. One call moves at most one food,
        // so a crowded table empties over several calls.
        if (!oldest || food->GetActiveTime() > oldest->GetActiveTime()) oldest = food;
    }
    if (outside >= kCrowdedOutsideFoods && oldest) foods->MoveSceneFoodToTray(*oldest, true, TrayPlateType::Temporal);
}

} // namespace Maroki
