// The pile of eaten plates (PlateStack.h): the fall, the bounce with its rattle, the ride away and
// the tray's return.
#include "games/sushi/counter/PlateStack.h"

#include "games/sushi/interface/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

using engine::Quaternion;
using engine::Vector3;
namespace Quat = engine::Quat;

float Duration(const engine::AnimationCurve& c) { return c.length(); }

// A wobble of the given amplitude (degrees) at the phase: Euler (sin, 0, cos) x amplitude.
Quaternion Wobble(float angle, float amplitude) {
    return Quat::Euler(std::sin(angle) * amplitude, 0.0f, std::cos(angle) * amplitude);
}

// Turns NaN and infinity into 0, so that a bad time or curve value does not end up in a pose or
// scale.
float PileFinite(float v) { return std::isfinite(v) ? v : 0.0f; }

} // namespace

// Records the rest poses that the ride and the return start from, so it has to run while the tray
// stands at rest. It also empties the pile, which is why AddPlateToStack calls it before adding
// anything.
void PlateStack::Setup() {
    _plateStack.clear();
    // The bounce lasts as long as the longest of these four curves, so none of them is cut short.
    // The bounce's wobble strength curve is not counted.
    _plateBounceDuration =
        std::max({Duration(curves.fallingPlateBounceCurve), Duration(curves.fallingPlateBounceRotationCurve),
                  Duration(curves.stackRattleStrenghtCurve), Duration(curves.stackRattleRotationCurve)});
    _stackClearingMovementDuration = Duration(curves.stackClearingHorizontalMovement);
    _stackClaeringPlateStart = transform() ? transform()->position() : Vector3(0);
    _stackClaeringPlateTarget = stackEndPos ? stackEndPos->position() : _stackClaeringPlateStart;
    if (stackTrayTransform) {
        _stackTrayOrigPos = stackTrayTransform->position();
        _stackTrayOrigRot = stackTrayTransform->rotation();
    }
    if (stackTrayShadowTransform) {
        _stackTrayShadowOrigPos = stackTrayShadowTransform->position();
        _stackTrayShadowOrigRot = stackTrayShadowTransform->rotation();
    }
    _setUp = true;
}

void PlateStack::Tick() { Step(engine::Time::deltaTime(), engine::Time::time()); }

void PlateStack::Step(float dt, float T) {
    if (!_setUp) Setup();
    dt = std::max(PileFinite(dt), 0.0f);
    T = PileFinite(T);
    // The fall runs before the bounce, so the frame in which a plate lands already plays the first
    // bounce step. Clearing runs first and waits while a plate is falling or bouncing, so it can
    // start at the earliest one step after the bounce ends.
    StepClearing(dt, T);
    StepFall(dt, T);
    StepBounce(dt, T);
}

// A float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and rounding never
// lifts it to 1.
float PlateStack::GetRandomyValue() {
    // 24 bits of the generator: a float in [0, 1).
    return static_cast<float>(myRandomyThingy() >> 8) * (1.0f / 16777216.0f);
}

float PlateStack::GetCurrentHeight() const {
    float h = 0.0f;
    for (const auto& plate : _plateStack)
        if (plate && plate->instanceMeshFilter && plate->instanceMeshFilter->sharedMesh())
            h += plate->instanceMeshFilter->sharedMesh()->bounds().size().y;
    return h;
}

// Takes the world bounds of the uppermost plate that has a renderer, in whatever pose it has now;
// a plate still in the air would give too great a height. An empty pile counts from its own
// position.
float PlateStack::GetStackTopHeight() const {
    for (auto it = _plateStack.rbegin(); it != _plateStack.rend(); ++it)
        if (*it && (*it)->instanceRenderer) return (*it)->instanceRenderer->bounds().max().y;
    return transform() ? transform()->position().y : 0.0f;
}

void PlateStack::SettleFallingPlate() {
    if (!_fallingPlate || !_fallingPlate->instanceTransform) return;
    // In flight the final rotation has not been stored yet, so it is stored here. During the
    // bounce StepFall has already done that at the landing, and only the pose needs restoring.
    if (_fallingPlateTime >= 0.0f) {
        _fallingPlate->rotationInPlateStack = _fallingPlateTargetRotation;
        _fallingPlate->instanceTransform->SetPositionAndRotation(_fallingPlateTargetPosition,
                                                                 _fallingPlateTargetRotation);
    } else if (_bounceTime >= 0.0f) {
        _fallingPlate->instanceTransform->SetPositionAndRotation(_fallingPlateTargetPosition,
                                                                 _fallingPlate->rotationInPlateStack);
    }
}

void PlateStack::AddPlateToStack(const engine::Ref<PresentationPlate>& plate,
                                 std::vector<Meal::FoodStackRef> foodstacks) {
    if (!plate || !plate->IsComplete()) {
        engine::Debug::LogWarning("[PlateStack] A plate without its object, transform or renderer is not stacked");
        return;
    }
    if (!_setUp) Setup();
    // A plate still on its way lands where it was going before the next one falls on it.
    SettleFallingPlate();
    _fallingPlate = plate;
    _foodStacksOnPlate = std::move(foodstacks);
    auto t = plate->instanceTransform;
    _fallingPlateStartPosition = t->position();
    _fallingPlateStartRotation = t->rotation();
    // The plate is levelled for a moment to measure how far its pivot lies above its lowest point,
    // then turned back. With the pivot at 1.0 and the lowest point at 0.9 the lift is 0.1, and on
    // a pile top at 0.5 the pivot comes to rest at 0.6.
    t->SetRotation(Quat::identity);
    const float lift = _fallingPlateStartPosition.y - plate->instanceRenderer->bounds().min().y;
    t->SetRotation(_fallingPlateStartRotation);
    // Has to be read before the plate joins the pile, or the new plate would be measured as its
    // own support.
    const float top = GetStackTopHeight();
    const Vector3 stackPos = transform() ? transform()->position() : Vector3(0);
    _fallingPlateTargetPosition = {stackPos.x, top + lift, stackPos.z};
    plate->heightInPlateStack = top + lift;
    const Vector3 up = engine::Vec3::up;
    // From the fourth plate on, a plate keeps its own heading, is set upright and gets a random
    // turn. The first three line up with the tray.
    if (_plateStack.size() >= 3) {
        // Spreads the random value evenly around zero: 0 gives -RANDOM_ROTATION, 0.5 gives no
        // turn, and values near 1 come close to +RANDOM_ROTATION.
        const float angle = -RANDOM_ROTATION + GetRandomyValue() * 2.0f * RANDOM_ROTATION;
        const Vector3 plateUp = _fallingPlateStartRotation * up;
        _fallingPlateTargetRotation =
            Quat::AngleAxis(angle, up) * Quat::FromToRotation(plateUp, up) * _fallingPlateStartRotation;
    } else {
        const Quaternion tray = stackTrayTransform ? stackTrayTransform->rotation() : Quat::identity;
        const Vector3 plateForward = _fallingPlateStartRotation * engine::Vec3::forward;
        const Vector3 trayForward = tray * engine::Vec3::forward;
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN, hence the clamp. The nearer of the tray's two directions wins: a plate 120 degrees
        // from the front is only 60 from the back, so its target is the tray turned by 180.
        const float toFront = std::acos(std::clamp(glm::dot(plateForward, trayForward), -1.0f, 1.0f));
        const float toBack = std::acos(std::clamp(glm::dot(plateForward, -trayForward), -1.0f, 1.0f));
        _fallingPlateTargetRotation = toFront > toBack ? Quat::AngleAxis(180.0f, up) * tray : tray;
    }
    // A time of 0 or more marks the phase as running and -1 as off. Starting the fall also ends a
    // bounce that the previous plate had not finished.
    _fallingPlateTime = 0.0f;
    _bounceTime = -1.0f;
    _fallingSpeed = engine::Time::deltaTime() * 18.0f;
    _fallingPlateStartDistance = glm::distance(_fallingPlateStartPosition, _fallingPlateTargetPosition);
    // The plate counts as part of the pile while it is still falling, so size-based choices and
    // ClearStack already include it.
    _plateStack.push_back(plate);
}

void PlateStack::StepFall(float dt, float T) {
    if (_fallingPlateTime < 0.0f || !_fallingPlate || !_fallingPlate->instanceTransform) return;
    auto t = _fallingPlate->instanceTransform;
    _fallingPlateTime += dt;
    _fallingSpeed += dt * PLATE_FALL_ACCELERATION;
    Vector3 pos = t->position();
    const Vector3 toTarget = _fallingPlateTargetPosition - pos;
    const float left = glm::length(toTarget);
    const float step = dt * _fallingSpeed;
    // When the step would reach or pass the target the plate is put exactly on it, which prevents
    // overshoot and a division by a zero distance.
    pos = left <= step || left <= 0.0f ? _fallingPlateTargetPosition : pos + toTarget / left * step;
    t->SetPosition(pos);
    const float d = glm::distance(pos, _fallingPlateTargetPosition);
    // The share of the way covered: with a start distance of 2 and 0.5 left it is 0.75. A plate
    // that starts on its target counts as arrived.
    const float progress =
        _fallingPlateStartDistance > 0.0f ? std::clamp(1.0f - d / _fallingPlateStartDistance, 0.0f, 1.0f) : 1.0f;
    const float amplitude = curves.fallingPlateWobbelingStart.Evaluate(_fallingPlateTime) *
                            curves.fallingPlateWobbelingStrenght.Evaluate(progress) * WOBBLE_ANGLE;
    if (d >= 0.01f) {
        t->SetRotation(Wobble(T * WOBBLE_FREQUENCY, amplitude) *
                       Quat::Slerp(_fallingPlateStartRotation, _fallingPlateTargetRotation, progress));
        return;
    }
    // Less than 0.01 from the target counts as landed, and the rest is snapped away. The stored
    // rotation becomes the base for later rattles and for the ride.
    _fallingPlateTime = -1.0f;
    _bounceTime = 0.0f;
    _fallingPlate->rotationInPlateStack = _fallingPlateTargetRotation;
    t->SetPositionAndRotation(_fallingPlateTargetPosition, _fallingPlateTargetRotation);
    PlayLandingSound(*_fallingPlate);
}

void PlateStack::PlayLandingSound(const PresentationPlate& plate) const {
    auto hub = AudioHub::restaurant();
    if (!hub) return;
    // The first plate touches down on the tray; a later one drops onto the plates below it. Wood
    // knocks, anything else is porcelain.
    const bool wood = plate.plateType == PresentationPlate::PlateType::Wood;
    // Compared by address, since the landing plate is already in the pile: it is the first one
    // only if it is also the bottom entry.
    const bool first = !_plateStack.empty() && _plateStack.front().get() == &plate;
    const auto& p = hub->presentation;
    if (first) PlaySound(wood ? p.plateStackTouchDownWood : p.plateStackTouchDownPorcelain);
    else PlaySound(wood ? p.plateWoodStackDropPlate : p.platePorcelainStackDropPlate);
}

void PlateStack::StepBounce(float dt, float T) {
    if (_bounceTime < 0.0f || !_fallingPlate || !_fallingPlate->instanceTransform) return;
    _bounceTime += dt;
    // The curve is scaled by the length of the fall, so a plate from higher up bounces higher: a
    // curve value of 0.1 after a fall of 2 lifts it 0.2.
    const float height = curves.fallingPlateBounceCurve.Evaluate(_bounceTime) * _fallingPlateStartDistance;
    const float amplitude = curves.fallingPlateBounceWobbelingStrenght.Evaluate(_bounceTime) * WOBBLE_ANGLE;
    const Quaternion turn = Quat::AngleAxis(
        curves.fallingPlateBounceRotationCurve.Evaluate(_bounceTime) * BOUNCE_ROTATION, engine::Vec3::up);
    const Quaternion rotation = (Wobble(T * WOBBLE_FREQUENCY, amplitude) * turn) * _fallingPlateTargetRotation;
    _fallingPlate->instanceTransform->SetPositionAndRotation(_fallingPlateTargetPosition + engine::Vec3::up * height,
                                                             rotation);
    // Must come before the block below, because Rattle reads the bounce time to see that the
    // bounce has ended and to store the final turns.
    Rattle(T);
    if (_bounceTime >= _plateBounceDuration) {
        _fallingPlate->rotationInPlateStack = rotation;
        _bounceTime = -1.0f;
        // Letting go of the plate is what allows a waiting StepClearing to begin.
        _fallingPlate = nullptr;
    }
}

void PlateStack::Rattle(float T) {
    const float strength = curves.stackRattleStrenghtCurve.Evaluate(_bounceTime);
    const float turn = curves.stackRattleRotationCurve.Evaluate(_bounceTime);
    SetRandomy(static_cast<int>(_plateStack.size()));
    const bool ended = _bounceTime >= _plateBounceDuration;
    const int n = static_cast<int>(_plateStack.size());
    // The newest plate is the top entry, so the loop starts just below it and k counts the
    // distance from the impact: in a pile of four, plates 2, 1 and 0 get k = 0, 1 and 2.
    for (int i = n - 2, k = 0; i >= 0; --i, ++k) {
        const auto& plate = _plateStack[static_cast<size_t>(i)];
        if (!plate || plate == _fallingPlate || !plate->instanceTransform) continue;
        const float falloff = curves.stackRattleFalloff.Evaluate(static_cast<float>(k));
        const float phase = GetRandomyValue();
        const float amplitude = strength * falloff * RATTLE_ANGLE;
        // The two lowest plates wobble but never turn, which keeps the foot of the pile in line.
        const float angle = i <= 1 ? 0.0f : turn * falloff * RATTLE_ROTATION;
        const Quaternion yaw = Quat::AngleAxis(angle, engine::Vec3::up);
        // Built from the stored rotation instead of the current one, so the frames do not add up.
        // Only the turn is stored at the end; the wobble is left out.
        plate->instanceTransform->SetRotation(Wobble(T * WOBBLE_FREQUENCY + phase, amplitude) *
                                              (yaw * plate->rotationInPlateStack));
        if (ended) plate->rotationInPlateStack = yaw * plate->rotationInPlateStack;
    }
}

// Only starts the clock, and StepClearing does the moving. An empty pile starts no ride.
void PlateStack::ClearStack() {
    if (!_plateStack.empty()) _stackClearingMovementTime = 0.0f;
    auto hub = AudioHub::restaurant();
    if (hub) PlaySound(hub->serving.servingTrayOut);
}

// Without the atServingStation hook nothing is heard, just as when it answers false.
void PlateStack::PlaySound(const engine::Ref<SAEffect>& effect) const {
    if (!effect || !atServingStation || !atServingStation()) return;
    AudioManager::PlayEffect(effect, transform() ? transform()->position() : Vector3(0), -1.0f, -1.0f);
}

void PlateStack::TrayPose(float h, float lift, float phase, float wobbleStrength, float dt, float T) {
    const float amplitude = CLEAR_STACK_ANGLE * wobbleStrength;
    const Quaternion yaw = Quat::AngleAxis(dt * 10.0f, engine::Vec3::up);
    const Vector3 from = _stackTrayOrigPos + Vector3(0, lift, 0);
    const Vector3 to = _stackClaeringPlateTarget + Vector3(0, lift, 0);
    SetTrayPosition(from + (to - from) * h,
                    (Wobble(T * WOBBLE_FREQUENCY + phase, amplitude) * yaw) * _stackTrayOrigRot);
}

void PlateStack::StepClearing(float dt, float T) {
    if (_stackClearingMovementTime >= 0.0f && !_fallingPlate) {
        _stackClearingMovementTime += dt;
        const float t = _stackClearingMovementTime;
        const float lift = curves.stackClearingVerticalMovement.Evaluate(t) * CLEAR_STACK_HOVER_HEIGHT;
        SetRandomy(static_cast<int>(_plateStack.size()));
        const Quaternion yaw = Quat::AngleAxis(dt * 10.0f, engine::Vec3::up);
        const Vector3 start = _stackClaeringPlateStart, end = _stackClaeringPlateTarget;
        for (size_t i = 0; i < _plateStack.size(); ++i) {
            const float stagger =
                std::clamp(curves.stackClearingStaggering.Evaluate(t), 0.0f, 1.0f) * CLEAR_STACK_STAGGER;
            // Each plate lags behind the one below it, so the pile leaves from the bottom up. With
            // a stagger of 0.02 at t = 0.5, plate 3 reads the curves at 0.44; the floor of 0 holds
            // a plate at the start until its turn.
            const float tp = std::max(t - stagger * static_cast<float>(i), 0.0f);
            const float h = curves.stackClearingHorizontalMovement.Evaluate(tp);
            // Drawn before the null check, so a missing plate still uses up its value and the
            // plates above it keep theirs.
            const float phase = GetRandomyValue();
            // The sign enters both the amplitude and the angle: it cancels in the sine part and
            // stays in the cosine part, so for equal phases odd plates mirror only the z tilt of
            // even ones.
            const float s = i % 2 == 0 ? 1.0f : -1.0f;
            const float amplitude = s * CLEAR_STACK_ANGLE * curves.stackClearingWobelingStrenght.Evaluate(tp);
            const float angle = s * (T * WOBBLE_FREQUENCY + phase);
            const auto& plate = _plateStack[i];
            if (!plate || !plate->instanceTransform) continue;
            plate->instanceTransform->SetPositionAndRotation(
                {start.x + (end.x - start.x) * h, plate->heightInPlateStack + lift, start.z + (end.z - start.z) * h},
                (Wobble(angle, amplitude) * yaw) * plate->rotationInPlateStack);
        }
        TrayPose(curves.stackClearingHorizontalMovement.Evaluate(t), lift, GetRandomyValue(),
                 curves.stackClearingWobelingStrenght.Evaluate(t), dt, T);
        // The extra 0.01 s per plate gives the lagging ones time to arrive: five plates add 0.05
        // s. The return starts in this same step, as the block below checks its clock next.
        if (t >= _stackClearingMovementDuration + static_cast<float>(_plateStack.size()) * 0.01f) {
            _stackClearingMovementTime = -1.0f;
            ClearStack_Internal();
            _stackTrayReturnMovementTime = 0.0f;
            if (auto hub = AudioHub::restaurant()) PlaySound(hub->serving.servingTrayIn);
        }
    }
    if (_stackTrayReturnMovementTime >= 0.0f) {
        _stackTrayReturnMovementTime += dt;
        // The return plays the ride's curves backwards: with a duration of 2 and 0.5 s gone they
        // are read at 1.5.
        const float tr = _stackClearingMovementDuration - _stackTrayReturnMovementTime;
        const float lift = curves.stackClearingVerticalMovement.Evaluate(tr) * 0.1f;
        TrayPose(curves.stackClearingHorizontalMovement.Evaluate(tr), lift, GetRandomyValue(),
                 curves.stackClearingWobelingStrenght.Evaluate(tr), dt, T);
        if (_stackTrayReturnMovementTime >= _stackClearingMovementDuration) _stackTrayReturnMovementTime = -1.0f;
    }
}

void PlateStack::SetTrayPosition(const Vector3& position, const Quaternion& rotation) {
    if (stackTrayTransform) stackTrayTransform->SetPositionAndRotation(position, rotation);
    if (!stackTrayShadowTransform) return;
    // The shadow follows the tray sideways only and keeps its own height and rotation, so it stays
    // on its surface while the tray lifts.
    stackTrayShadowTransform->SetPositionAndRotation({position.x, _stackTrayShadowOrigPos.y, position.z},
                                                     _stackTrayShadowOrigRot);
    // Subtracting the gap at rest makes the size curve start at 0. With the tray at 1.0 and the
    // shadow at 0.9 the gap is 0.1, and a tray raised to 1.25 reads the curve at 0.25. A curve
    // without keys leaves the scale at 1.
    const float rest = _stackTrayOrigPos.y - _stackTrayShadowOrigPos.y;
    const float size =
        curves.stackTrayShadowSize.keyCount() > 0
            ? curves.stackTrayShadowSize.Evaluate(std::fabs(position.y - _stackTrayShadowOrigPos.y) - rest)
            : 1.0f;
    stackTrayShadowTransform->SetLocalScale(engine::Vec3::one * PileFinite(size));
}

void PlateStack::ClearStack_Internal() {
    // The foods go before the plates and from the top down, so those hanging below a bottom food
    // are destroyed before the one that carries them.
    for (auto it = _foodStacksOnPlate.rbegin(); it != _foodStacksOnPlate.rend(); ++it) {
        if (!*it) continue;
        (*it)->RemoveParent();
        auto& foods = (*it)->platingFoodStack;
        for (auto f = foods.rbegin(); f != foods.rend(); ++f) {
            if (!*f) continue;
            if (destroyFood) destroyFood(*f);
            else engine::Object::DestroyImmediate(*f);
        }
        // Stacks are shared, so emptying the list keeps other holders from reaching the destroyed
        // foods.
        foods.clear();
    }
    _foodStacksOnPlate.clear();
    for (auto it = _plateStack.rbegin(); it != _plateStack.rend(); ++it)
        if (*it && (*it)->gameObject()) engine::Object::Destroy((*it)->gameObject());
    _plateStack.clear();
    // With no falling plate StepFall and StepBounce both return at once, so nothing touches the
    // destroyed plates afterwards.
    _fallingPlate = nullptr;
    _fallingPlateTime = -1.0f;
}

} // namespace Maroki
