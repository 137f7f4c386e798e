// The set pieces' steps (see the header).
#include "games/sushi/stations/Decorations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Steps the scenery frame by frame: a door, a stretching wall, turning, swaying, pulsing and
// scrolling pieces, and a gust of wind. The door, the wall and the wind run as timed routines
// whose progress goes from 0 to past 1, and starting one takes its first step at once. The door
// and the wall also note the frame they started in, so that Update does not step them twice in it.
// The simpler pieces just advance a phase or offset by the frame's time and write the result to a
// transform or material.
float UnitClamp(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The share of a routine's step: a step past the end at once when the duration is none.
float StepOf(float dt, float duration) { return duration > 0.0f ? dt / duration : 2.0f; }

// Heading about the world's up axis, in [0, 360).
float Yaw(const engine::Quaternion& q) {
    const engine::Vector3 f = q * engine::Vector3(0.0f, 0.0f, 1.0f);
    float yaw = std::atan2(f.x, f.z) * 57.29578f;
    if (yaw < 0.0f) yaw += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which is folded to 0 to keep
    // the range half open.
    return yaw >= 360.0f ? 0.0f : yaw;
}

// Signed difference from a to b in (-180, 180].
float SignedDelta(float a, float b) {
    // The remainder keeps the sign of b - a and may lie up to a turn away, so one correction is
    // enough. From 350 to 10 it is -340, which becomes 20.
    float d = std::fmod(b - a, 360.0f);
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; flipping one makes the blend take the
    // shorter way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}

} // namespace

// [SECTION] Door -----------------------------------------------------------------------------------

void BackgroundDoor::Awake() {
    _doorOpen = false;
    if (door) door->SetLocalRotation(engine::Quat::identity);
}

void BackgroundDoor::OpenCloseDoor(bool open, bool animate) {
    // Dropping the curve ends a swing in progress; otherwise the next Update would overwrite a
    // door that was just snapped into place.
    _curve = nullptr;
    _doorOpen = open;
    if (animate) {
        _doorInMotion = true;
        // The curve's value is the open amount in both directions, so a closing curve has to end
        // at 0 for the door to finish shut.
        _curve = open ? &openCurve : &closeCurve;
        _duration = open ? openDuration : closeDuration;
        _t = 0.0f;
        _from = door ? door->localRotation() : engine::Quat::identity;
        if (playDoorSound) playDoorSound(open);
        _startFrame = engine::Time::frameCount();
        Step(); // the routine's first step is taken at once
        return;
    }
    const float amount = open ? 1.0f : 0.0f;
    _doorOpenAmount = amount;
    _doorInMotion = false;
    if (door) door->SetLocalRotation(engine::Quat::Euler(0.0f, amount * openAngle, 0.0f));
}

void BackgroundDoor::Update() {
    if (_startFrame != engine::Time::frameCount()) Step();
}

void BackgroundDoor::Step() {
    if (!_curve) return;
    _t += StepOf(engine::Time::deltaTime(), _duration);
    const float a = _curve->Evaluate(_t);
    _doorOpenAmount = a;
    // The weight reaches 1 after a fifth of the duration, easing the door from wherever it stood
    // onto the curve. At _t = 0.1 it is half way there, so reversing in mid-swing causes no jump.
    if (door)
        door->SetLocalRotation(Nlerp(_from, engine::Quat::Euler(0.0f, a * openAngle, 0.0f), UnitClamp(5.0f * _t)));
    if (_t > 1.0f) {
        _curve = nullptr;
        _doorInMotion = false;
    }
}

// [SECTION] Wall -----------------------------------------------------------------------------------

float MagicBackgroundWall::TileX() const {
    auto* self = const_cast<MagicBackgroundWall*>(this);
    auto material = self->wallRenderer ? self->wallRenderer->material() : nullptr;
    return material ? material->mainTextureScale().x : _wallDefaultTileX;
}

void MagicBackgroundWall::Awake() {
    if (leftJoint) _leftStartPos = leftJoint->localPosition();
    if (rightJoint) _rightStartPos = rightJoint->localPosition();
    if (auto material = wallRenderer ? wallRenderer->material() : nullptr)
        _wallDefaultTileX = material->mainTextureScale().x;
}

void MagicBackgroundWall::ExtendWall(bool extend, bool animate) {
    // Asking for the present state does nothing, even without animation, so a stretch already
    // under way keeps its own pace.
    if (extend == _isWallExtended) return;
    _isWallExtended = extend;
    const float amount = extend ? extendAmount : 0.0f;
    // The move starts from where the joints are now, while its targets come from the positions
    // saved in Awake, so interrupted moves neither jump nor drift.
    _fromLeft = leftJoint ? leftJoint->localPosition() : _leftStartPos;
    _fromRight = rightJoint ? rightJoint->localPosition() : _rightStartPos;
    _fromTile = TileX();
    _toLeft = _leftStartPos + engine::Vector3(amount, 0.0f, 0.0f);
    _toRight = _rightStartPos - engine::Vector3(amount, 0.0f, 0.0f);
    // With a default of 4, an amount of 2 and a tileWidth of 0.5, the extended wall tiles 5 times.
    _toTile = extend ? _wallDefaultTileX + amount * tileWidth : _wallDefaultTileX;
    // Only an animated retreat waits; a delay of 0 turns negative on the first step with any time
    // in it, and the move begins in that step.
    _delay = animate && !extend ? 0.1f : 0.0f;
    // Starting at 1 samples the curve's end at once, so a jump uses the same Step as an animated
    // move.
    _t = animate ? 0.0f : 1.0f;
    _running = true;
    _startFrame = engine::Time::frameCount();
    Step(); // the routine's first step is taken at once
}

void MagicBackgroundWall::Update() {
    if (_running && _startFrame != engine::Time::frameCount()) Step();
}

void MagicBackgroundWall::Step() {
    const float dt = engine::Time::deltaTime();
    // Counting stops once the delay is below zero, and the step that crosses zero already moves
    // the wall. With steps of 0.04 s, 0.1 goes to 0.06, 0.02 and -0.02, so the third step is the
    // first to move.
    if (_delay >= 0.0f) _delay -= dt;
    if (_delay < 0.0f) _t += StepOf(dt, extendDuration);
    const float a = UnitClamp(extendCurve.Evaluate(_t));
    if (leftJoint) leftJoint->SetLocalPosition(_fromLeft + (_toLeft - _fromLeft) * a);
    if (rightJoint) rightJoint->SetLocalPosition(_fromRight + (_toRight - _fromRight) * a);
    if (auto material = wallRenderer ? wallRenderer->material() : nullptr)
        material->SetMainTextureScale({_fromTile + (_toTile - _fromTile) * a, 1.0f});
    if (_t > 1.0f) _running = false;
}

// [SECTION] Turning --------------------------------------------------------------------------------

void RotateObjects::Start() { _originalRotation = transform()->rotation(); }

void RotateObjects::Update() {
    auto t = transform();
    // The heading is read before the turn so that the two sides of this step can be compared
    // below.
    const float before = Yaw(t->rotation());
    t->SetLocalRotation(t->localRotation() * engine::Quat::Euler(rotationAxis * speed * engine::Time::deltaTime()));
    if (!_finishRotation) return;
    const float origin = Yaw(_originalRotation);
    const float b = SignedDelta(origin, before);
    const float a = SignedDelta(origin, Yaw(t->rotation()));
    // A change of sign means this step passed the original heading, as from -3 to 2 degrees. The
    // sign also flips on the far side, as from 179 to -179, and the 90 degree limit rules that
    // out.
    if (std::abs(b) < 90.0f && (b >= 0.0f) != (a >= 0.0f)) {
        // The step usually overshoots, so the exact original rotation is put back before the
        // component switches itself off.
        t->SetRotation(_originalRotation);
        SetEnabled(false);
    }
}

// [SECTION] Swaying and pulsing --------------------------------------------------------------------

void SinRotateObject::Start() {
    if (randomStartTime) _sinTime = engine::Random::Range(0.0f, 10.0f);
}

void SinRotateObject::Update() {
    _sinTime += engine::Time::deltaTime() * moveSpeed;
    // The angle is set outright, swinging around zero by up to rotationMagnitude times each axis
    // component.
    transform()->SetLocalRotation(engine::Quat::Euler(rotateInAxis * rotationMagnitude * std::sin(_sinTime)));
}

void SinRotateObjectInAxis::Start() {
    _initRot = transform()->localRotation();
    if (randomStartTime) {
        _axisSinTime.x = engine::Random::Range(0.0f, 10.0f);
        _axisSinTime.y = engine::Random::Range(0.0f, 10.0f);
        _axisSinTime.z = engine::Random::Range(0.0f, 10.0f);
    }
}

void SinRotateObjectInAxis::Update() {
    _axisSinTime += engine::Time::deltaTime() * axisSpeed * speedMultiplyer;
    const engine::Vector3 sway{std::sin(_axisSinTime.x) * axisMagintude.x, std::sin(_axisSinTime.y) * axisMagintude.y,
                               std::sin(_axisSinTime.z) * axisMagintude.z};
    // The sway is applied afresh to the rotation saved in Start, so it never accumulates.
    transform()->SetLocalRotation(_initRot * engine::Quat::Euler(sway));
}

float SinUpdateMaterialFloat::ValueAt(engine::Vector2 minMax, float phase) {
    // Maps the sine's -1 to 1 onto the range: for 2 to 6, phase 0 gives 4 and the peaks give 6 and
    // 2.
    return minMax.x + (minMax.y - minMax.x) * (std::sin(phase) + 1.0f) * 0.5f;
}

void SinUpdateMaterialFloat::Start() {
    if (!renderer && renderers.empty()) SetEnabled(false);
}

void SinUpdateMaterialFloat::Update() {
    _sinTime += engine::Time::deltaTime() * speed;
    const float v = ValueAt(minMaxValues, _sinTime);
    if (renderer)
        if (auto m = renderer->material()) m->SetFloat(propertyName, v);
    for (auto& r : renderers)
        if (auto m = r ? r->material() : nullptr) m->SetFloat(propertyName, v);
}

float ScrollTexture::Wrap(float offset) {
    // Takes off one whole unit, which a repeating texture does not show: 1.02 becomes 0.02 and
    // -1.02 becomes -0.02. Only one unit goes per call, so a step should stay within 1.
    if (std::abs(offset) > 1.0f) offset += offset >= 0.0f ? -1.0f : 1.0f;
    return offset;
}

void ScrollTexture::Start() {
    if (!rend) SetEnabled(false);
}

void ScrollTexture::Update() {
    const float dt = engine::Time::deltaTime();
    _timeX = Wrap(_timeX + dt * scrollSpeed.x);
    _timeY = Wrap(_timeY + dt * scrollSpeed.y);
    if (auto m = rend ? rend->material() : nullptr) m->SetMainTextureOffset({_timeX, _timeY});
}

void SetRenderQueue::Start() {
    if (auto r = gameObject()->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->SetRenderQueue(renderQueue);
}

// [SECTION] Wind -----------------------------------------------------------------------------------

void WindTrail::Start() {
    // A gust ends at its start mirrored in x: from (-8, 1, 3) it blows to (8, 1, 3).
    _endPos = {-startPos.x, startPos.y, startPos.z};
    // Must be read before BeginGust, which writes this width back to the trail.
    _trailWidth = trail ? trail->widthMultiplier() : 1.0f;
    transform()->SetPosition(startPos);
    BeginGust();
    _loopWait = engine::Random::Range(loopInterval.x, loopInterval.y);
}

void WindTrail::BeginGust() {
    if (trail) {
        // The old points go before the width returns, or the last gust's streak would show again.
        trail->Clear();
        trail->SetWidthMultiplier(_trailWidth);
    }
    // One random shift in height and depth serves both ends, so each gust stays parallel to the
    // line between them.
    const float dy = engine::Random::Range(-spred.y, spred.y);
    const float dz = engine::Random::Range(-spred.x, spred.x);
    _from = startPos + engine::Vector3(0.0f, dy, dz);
    _to = _endPos + engine::Vector3(0.0f, dy, dz);
    _gustDuration = engine::Random::Range(windDuration.x, windDuration.y);
    _pause = engine::Random::Range(windRepeatWaitTime.x, windRepeatWaitTime.y);
    _wave = 0.0f;
    _gustT = 0.0f;
    StepGust(engine::Time::deltaTime()); // the first step is taken at once
}

void WindTrail::StepGust(float dt) {
    _gustT += StepOf(dt, _gustDuration);
    _wave += dt * sinSpeed;
    transform()->SetPosition(_from + (_to - _from) * UnitClamp(_gustT) +
                             engine::Vector3(0.0f, std::sin(_wave) * sinMagnitude, 0.0f));
    if (_gustT > 1.0f) {
        // A negative progress marks the lull; Update then counts down the pause drawn in
        // BeginGust. Zero width hides what is left of the trail.
        _gustT = -1.0f;
        if (trail) trail->SetWidthMultiplier(0.0f);
    }
}

void WindTrail::StepLoop(float dt) {
    // Negative progress means waiting between loops. When the wait runs out, the first step of the
    // loop is taken in the same frame.
    if (_loopT < 0.0f) {
        _loopWait -= dt;
        if (_loopWait > 0.0f) return;
        _loopT = 0.0f;
    }
    _loopT += StepOf(dt, loopDuration);
    // A curve that runs from 0 to 1 gives one full turn, ending at the angle it began with.
    transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, loopCurve.Evaluate(_loopT) * -360.0f));
    if (_loopT > 1.0f) {
        _loopT = -1.0f;
        _loopWait = engine::Random::Range(loopInterval.x, loopInterval.y);
    }
}

void WindTrail::Update() {
    const float dt = engine::Time::deltaTime();
    if (_gustT >= 0.0f) StepGust(dt);
    else if ((_pause -= dt) <= 0.0f) BeginGust();
    // Loops keep their own clock, so they run during gusts and lulls alike.
    StepLoop(dt);
}

// A component added to this file needs its own line here to be registered.
void RegisterDecorations() {
    engine::TypeRegistry::Register<BackgroundDoor>();
    engine::TypeRegistry::Register<MagicBackgroundWall>();
    engine::TypeRegistry::Register<RotateObjects>();
    engine::TypeRegistry::Register<SinRotateObject>();
    engine::TypeRegistry::Register<SinRotateObjectInAxis>();
    engine::TypeRegistry::Register<SinUpdateMaterialFloat>();
    engine::TypeRegistry::Register<ScrollTexture>();
    engine::TypeRegistry::Register<WindTrail>();
    engine::TypeRegistry::Register<SetRenderQueue>();
}

} // namespace Maroki
