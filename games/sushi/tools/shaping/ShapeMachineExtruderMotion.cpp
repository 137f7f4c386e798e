// The extruder's mouth and body motion (see the header).
#include "games/sushi/tools/shaping/ShapeMachineExtruderMotion.h"

#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Animates the mouth and the body from timers and springs advanced once per station frame. A timer
// below zero is not running, and each phase hands over to the next by clearing its own timer and
// setting the next to zero. The mouth must update before the body in a frame: it reports its twist
// and scale movement and any shape change, and the body turns these into an offset and rotation.
// Both hold the last pose of a phase in fields, so the phase that follows, or one that interrupts
// it, starts from there.
float ClampToUnit(float v) { return std::clamp(v, 0.0f, 1.0f); }
// A control's value in 0..1 (none, or not a number: `fallback`).
float ControlValue(const ShapePropertyInfo* info, float fallback) {
    if (!info || !std::isfinite(info->value)) return fallback;
    return info->value;
}
} // namespace

// The damped share is capped at 1, so a long frame can cancel the old speed but not reverse it.
// With factor 1000, damp 300 and dt 0.02 the share would be 6 and is cut to 1: the new speed is 20
// times the gap, and the value covers 0.4 of the gap.
void StepExtruderSpring(float& value, float& speed, float target, float factor, float damp, float maxSpeed, float dt) {
    speed = speed - speed * std::min(damp * dt, 1.0f) + factor * dt * (target - value);
    // Clamping before the move limits one step to maxSpeed * dt, for example 0.24 for the twist at
    // 12 and dt 0.02.
    speed = std::clamp(speed, -maxSpeed, maxSpeed);
    value += dt * speed;
}

// Must run while the parts stand in their rest poses, because later scales, turns and shifts are
// built on what is read here. A missing part keeps its field's present value. The springs wait for
// the first station update, when the controls can be read.
void ShapeMachineExtruderMouth::Setup() {
    if (rotationGroup) _startRotation = rotationGroup->localRotation();
    if (scaleGroup) _startScale = scaleGroup->localScale();
    if (nozzleTransform) _nozzleStartPosition = nozzleTransform->localPosition();
    if (translationGroup) _startPosition = translationGroup->localPosition();
    if (screwTransform) _screwStartScale = screwTransform->localScale();
    if (shapeNozzleTransform) _shapeNozzleStartScale = shapeNozzleTransform->localScale();
    // The first retract multiplies its curve by this size, so it has to begin at the nozzle's real
    // rest scale.
    _shapeNozzleAppearScale = _shapeNozzleStartScale.x;
    _loadTime = _releaseTime = _retractTime = _appearTime = -1.0f;
    _setUp = false;
}

// The size reached by a cancelled appear is kept, so that the retract can fade it out instead of
// jumping. A retract already running goes on and picks up the newest shape at its end.
void ShapeMachineExtruderMouth::OnShapeChanged() {
    _appearTime = -1.0f;
    if (_retractTime < 0.0f) _retractTime = 0.0f;
}

// With no shape selected the nozzle keeps its old mesh, though the shown shape is recorded as
// none.
void ShapeMachineExtruderMouth::ShowShape(const ShaperTool& tool) {
    _shownShape = tool.GetSelectedShape();
    if (shapeNozzleFilter && _shownShape) shapeNozzleFilter->SetSharedMesh(_shownShape->extrusionMesh);
}

void ShapeMachineExtruderMouth::OnStationUpdate(const ShaperTool& tool, ShapeMachineExtruderBody* body) {
    const FrameTimes& times = FrameTimes::Current();
    // Springs use the clamped, smoothed time to stay steady; curve timers and plain easing use the
    // raw frame time.
    const float dt = times.clampedSmoothDeltaTime;
    const float frame = times.deltaTime;
    const float twistControl = ControlValue(tool.GetTwistInfo(), 0.5f);
    const float g = ClampToUnit(ControlValue(tool.GetGirthInfo(), 0.5f));
    // At the default limits a girth of 0.5 gives 0.75 + 0.55 * 0.5 = 1.025.
    const float girthTarget = nozzleMinScale + (nozzleMaxScale - nozzleMinScale) * g;
    if (!_setUp) {
        // The springs start where the controls stand, so that entering the station does not swing;
        // the nozzle shows the shape selected then.
        _setUp = true;
        ShowShape(tool);
        // Marking the selection as seen keeps the first frame from being taken for a shape change.
        _seenShape = tool.GetSelectedShape();
        _springTwistValue = twistControl;
        _scaleLerpedTarget = _scaleAnimationValue = _scaleYAnimationValue = girthTarget;
        _springTwistSpeed = _scaleAnimationSpeed = _scaleYAnimationSpeed = 0.0f;
    }

    // Twist: the rotation group turns from -90 degrees at none to +90 at full.
    const float oldTwist = _springTwistValue;
    StepExtruderSpring(_springTwistValue, _springTwistSpeed, twistControl, nozzleTwistAnimationSpringFactor,
                       nozzleTwistAnimationSpringDamp, kTwistMaxSpeed, dt);
    // A spring value of 0.75 turns the group 45 degrees from rest. The value is not clamped, so an
    // overshoot may pass 90 degrees.
    if (rotationGroup)
        rotationGroup->SetLocalRotation(
            _startRotation * engine::Quat::AngleAxis(_springTwistValue * 180.0f - 90.0f, engine::Vec3::forward));
    // The report is the movement within this frame, full at 0.1 or more: a step of 0.03 reports
    // 0.3. It is sent even when nothing moves, which keeps the body's twist reaction held.
    if (body) body->ReactToTwist(std::clamp((_springTwistValue - oldTwist) / 0.1f, -1.0f, 1.0f));

    // Girth: a smoothed target, a bouncing spring across and a second, softer one along.
    _scaleLerpedTarget += (girthTarget - _scaleLerpedTarget) * ClampToUnit(frame * 10.0f);
    StepExtruderSpring(_scaleAnimationValue, _scaleAnimationSpeed, _scaleLerpedTarget, nozzleScaleAnimationSpringFactor,
                       nozzleScaleAnimationSpringDamp, nozzleScaleAnimationSpringMaxSpeed, dt);
    // Sorting the two limits keeps the range valid even if the minimum is set above the maximum.
    const float lo = std::min(nozzleMinScale, nozzleMaxScale), hi = std::max(nozzleMinScale, nozzleMaxScale);
    if (_scaleAnimationValue < lo || _scaleAnimationValue > hi) {
        const float limit = _scaleAnimationValue < lo ? lo : hi;
        const float over = _scaleAnimationValue;
        // Past a limit the value is reflected by half the excess and the speed turned back: 1.34
        // against 1.3 becomes 1.28, and with dt 0.02 the speed becomes -2. A zero dt would divide
        // by zero, so the speed is then zero.
        _scaleAnimationValue = limit + 0.5f * (limit - over);
        _scaleAnimationSpeed = dt > 0.0f ? (limit - over) / dt : 0.0f;
    }
    StepExtruderSpring(_scaleYAnimationValue, _scaleYAnimationSpeed, _scaleLerpedTarget,
                       nozzleScaleYAnimationSpringFactor, nozzleScaleYAnimationSpringDamp, 5.0f, dt);
    // Keeps the length positive and bounded. Clearing the speed stops the spring from pushing on
    // past the bound.
    if (_scaleYAnimationValue < 0.01f) {
        _scaleYAnimationValue = 0.1f;
        _scaleYAnimationSpeed = 0.0f;
    } else if (_scaleYAnimationValue > 4.0f) {
        _scaleYAnimationValue = 4.0f;
        _scaleYAnimationSpeed = 0.0f;
    }

    // The squeeze while shaping, and its fading once the shaping ends.
    Vector3 squeeze{0.0f};
    // Shaping that resumes during a release waits for the release to finish before a new load
    // starts.
    if (_loadTime < 0.0f && _releaseTime < 0.0f && tool.IsShaping()) _loadTime = 0.0f;
    if (_loadTime >= 0.0f) {
        _loadTime += frame;
        _loadScale = loadScaleCurve.EvaluateXXY(loadTimeCurve.Evaluate(_loadTime));
        squeeze = _loadScale;
        // The load still applies on the frame where shaping ends; its last squeeze stays in the
        // field as the amount the release scales down.
        if (!tool.IsShaping()) {
            _loadTime = -1.0f;
            _releaseTime = 0.0f;
        }
    } else if (_releaseTime >= 0.0f) {
        _releaseTime += frame;
        squeeze = _loadScale * releaseScaleCurve.EvaluateXXY(releaseTimeCurve.Evaluate(_releaseTime));
        if (_releaseTime > releaseTimeCurve.length()) _releaseTime = -1.0f;
    }

    // A new shape: draw in, change the nozzle, come back out.
    if (tool.GetSelectedShape() != _seenShape) {
        // The seen shape is the last selection noticed, while the shown shape is the one on the
        // nozzle; they differ until the retract ends. Telling the body here starts its lean in the
        // same frame, as it updates later.
        _seenShape = tool.GetSelectedShape();
        OnShapeChanged();
        if (body) body->OnShapeChanged();
    }
    Vector3 change{0.0f};
    if (_retractTime >= 0.0f) {
        _retractTime += frame;
        const float duration = retractTimeCurve.length();
        const float t = retractTimeCurve.Evaluate(_retractTime);
        // Whatever an interrupted appear left fades out linearly: 0.05 s into a 0.2 s retract,
        // 0.75 of it remains. A zero duration leaves none and ends the retract at once.
        const float fade = duration > 0.0f ? 1.0f - ClampToUnit(_retractTime / duration) : 0.0f;
        _changeScale = retractScaleCurve.EvaluateXXY(t) + _appearScale * fade;
        // Scaling by the size last reached lets a nozzle caught half grown shrink from there.
        // Without a curve it vanishes immediately.
        _shapeNozzleRetractFactor = shapeNozzleRetractScaleCurve.keys().empty()
                                        ? 0.0f
                                        : shapeNozzleRetractScaleCurve.Evaluate(t) * _shapeNozzleAppearScale;
        change = _changeScale;
        if (shapeNozzleTransform)
            shapeNozzleTransform->SetLocalScale(
                {_shapeNozzleRetractFactor, _shapeNozzleRetractFactor, _shapeNozzleStartScale.z});
        // The selection is read only now, so several changes during one retract load one mesh at
        // most, and going back to the shown shape loads none. The appear begins advancing next
        // frame.
        if (_retractTime >= duration) {
            _retractTime = -1.0f;
            _appearTime = 0.0f;
            if (tool.GetSelectedShape() != _shownShape) ShowShape(tool);
        }
    } else if (_appearTime >= 0.0f) {
        _appearTime += frame;
        const float t = appearTimeCurve.Evaluate(_appearTime);
        const Vector3 f = appearScaleCurve.EvaluateXXY(t);
        // The drawn-in size stays fixed during the appear and the curve gives the share of it
        // still left, per axis.
        _appearScale = _changeScale * f;
        change = _appearScale;
        const float grow = shapeNozzleAppearScaleCurve.keys().empty() ? 0.0f : shapeNozzleAppearScaleCurve.Evaluate(t);
        // The curve gives the share of the shrinking still left: with rest 1, retracted size 0 and
        // a curve value of 0.25 the nozzle stands at 0.75. Without a curve it is at rest size at
        // once.
        _shapeNozzleAppearScale =
            _shapeNozzleStartScale.x + (_shapeNozzleRetractFactor - _shapeNozzleStartScale.x) * grow;
        // Ending on exact rest values leaves nothing for the next retract to fade, and runs before
        // the scale is set so that the nozzle lands on them.
        if (_appearTime >= appearTimeCurve.length()) {
            _appearTime = -1.0f;
            _appearScale = Vector3(0.0f);
            _shapeNozzleAppearScale = _shapeNozzleStartScale.x;
        }
        if (shapeNozzleTransform)
            shapeNozzleTransform->SetLocalScale(
                {_shapeNozzleAppearScale, _shapeNozzleAppearScale, _shapeNozzleStartScale.z});
    }
    squeeze += change;

    // The mouth never narrows under its least scale across; the screw thickens with the girth.
    if (scaleGroup) {
        // Read before it is overwritten, since the reaction below needs the width applied last
        // frame.
        const float oldX = scaleGroup->localScale().x;
        // The floor is an absolute local scale, not a share of the rest scale: 0.8 with a squeeze
        // of -0.2 gives 0.6 and is raised to 0.75. The length has no floor here.
        const Vector3 scale{std::max(_startScale.x * _scaleAnimationValue + squeeze.x, kLeastScale),
                            std::max(_startScale.y * _scaleAnimationValue + squeeze.y, kLeastScale),
                            _startScale.z * _scaleYAnimationValue + squeeze.z};
        scaleGroup->SetLocalScale(scale);
        // Growth reports a negative speed: going from 1.00 to 1.02 gives -0.2. Nothing is sent
        // once the old width equals the target exactly, which lets the body's scale reaction run
        // out.
        if (body && oldX != _scaleLerpedTarget * _startScale.x)
            body->ReactToScale(std::clamp((oldX - scale.x) / 0.1f, -1.0f, 1.0f));
    }
    if (screwTransform) {
        // From 0.9 of the rest thickness at no girth to 1.05 at full.
        const float across = 0.9f + 0.15f * g;
        screwTransform->SetLocalScale({across * _screwStartScale.x, across * _screwStartScale.x, _screwStartScale.z});
    }

    // The nozzle slides forward as the girth grows; the mouth draws in as the twist lessens.
    const float girthShift = 0.01f - 0.02f * g;
    if (nozzleTransform) {
        // The shift along local z runs from 0.01 at no girth through zero at the middle to -0.01
        // at full.
        const Vector3 target = _nozzleStartPosition + Vector3(0.0f, 0.0f, girthShift);
        const Vector3 at = nozzleTransform->localPosition();
        nozzleTransform->SetLocalPosition(at + (target - at) * ClampToUnit(frame * 10.0f));
    }
    const float twistBracket = twistControl < 0.0f ? -0.14f : 0.14f * ClampToUnit(twistControl) - 0.14f;
    // With both controls at 0.5 the target is 0 - 0.07 = -0.07. Full girth without twist would
    // give -0.15, which the floor holds at -0.14.
    const float offsetTarget = std::max(girthShift + twistBracket, -0.14f);
    StepExtruderSpring(_nozzleOffsetAnimationValue, _nozzleOffsetAnimationSpeed, offsetTarget,
                       nozzleOffsetAnimationSpringFactor, nozzleOffsetAnimationSpringDamp, 1.0f, dt);
    // The stop lies a little beyond the target's floor, leaving the spring 0.02 of overshoot
    // there.
    if (std::fabs(_nozzleOffsetAnimationValue) > 0.16f) {
        _nozzleOffsetAnimationValue = std::copysign(0.16f, _nozzleOffsetAnimationValue);
        _nozzleOffsetAnimationSpeed = 0.0f;
    }
    if (translationGroup)
        translationGroup->SetLocalPosition(_startPosition + Vector3(0.0f, 0.0f, _nozzleOffsetAnimationValue));
}

// No rest pose is recorded, unlike in the mouth: the update writes its offset and rotation as the
// body group's whole local pose.
void ShapeMachineExtruderBody::Setup() {
    _scale = Reaction{};
    _twist = Reaction{};
    _retractTime = _appearTime = _impactTime = _loadTime = _releaseTime = -1.0f;
    _changeOffset = _changeRotation = _appearOffset = _appearRotation = Vector3(0.0f);
    _loadOffset = _loadRotation = Vector3(0.0f);
    _impactFactor = 0.0f;
}

// The spring back's last offset and turn are kept, because the new lean fades them out.
void ShapeMachineExtruderBody::OnShapeChanged() {
    _appearTime = -1.0f;
    if (_retractTime < 0.0f) _retractTime = 0.0f;
}

void ShapeMachineExtruderBody::OnCollision(bool hasContact, engine::Vector2 point, engine::Vector2 relativeVelocity,
                                           float bodyX) {
    // One bump plays to its end before another can start, so a burst of contacts does not restart
    // the rock.
    if (_impactTime >= 0.0f) return;
    if (hasContact && std::isfinite(point.x) && std::isfinite(relativeVelocity.x) &&
        std::isfinite(relativeVelocity.y)) {
        // The speed curve is keyed by the squared speed: a velocity of (3, 4) looks up 25.
        const float speed2 = glm::dot(relativeVelocity, relativeVelocity);
        const float a = foodImpactSpeedCurve.Evaluate(speed2);
        const float side = point.x < bodyX ? -1.0f : 1.0f;
        // The sign carries the side: a speed value of 0.5 and a distance value of 0.8 give -0.4
        // for a contact left of the body.
        _impactFactor = a * side * foodImpactDistanceCurve.Evaluate(std::fabs(point.x - bodyX));
        if (!std::isfinite(_impactFactor)) _impactFactor = 0.0f;
    }
    _impactTime = 0.0f;
}

// The flag lasts for one body update, so a caller must report every frame to hold the reaction. A
// speed that is not finite counts as zero.
void ShapeMachineExtruderBody::ReactToScale(float velocity) {
    _scale.detector = true;
    _scale.target = std::isfinite(velocity) ? std::clamp(velocity, -1.0f, 1.0f) : 0.0f;
}

void ShapeMachineExtruderBody::ReactToTwist(float velocity) {
    _twist.detector = true;
    _twist.target = std::isfinite(velocity) ? std::clamp(velocity, -1.0f, 1.0f) : 0.0f;
}

// A reaction starts when reports begin, is held while they continue and plays out once they stop.
// Reports that resume before its end carry on with the running timer instead of restarting it.
bool ShapeMachineExtruderBody::Step(Reaction& r, const engine::AnimationCurve& time,
                                    const Vector3AnimationCurve& offset, const Vector3AnimationCurve& rotation,
                                    Vector3& outOffset, Quaternion& outRotation) {
    const float dt = FrameTimes::Current().deltaTime;
    const float duration = time.length();
    if (r.detector != r.lastDetector) {
        if (!r.detector) {
            // Let go: the reaction plays on from where its time curve stands to its end.
            if (r.timer >= 0.0f && duration > 0.0f) r.timer = std::fmod(r.timer, duration);
        } else if (r.timer < 0.0f) {
            r.timer = 0.0f;
        }
    }
    bool ran = false;
    if (r.timer >= 0.0f) {
        r.timer += dt;
        // Only a released reaction can end; while held, the timer runs on past the duration. The
        // ending frame adds nothing and counts as not run.
        if (!r.detector && r.timer > duration) {
            r.timer = -1.0f;
        } else {
            ran = true;
            // The speed eases towards the report and is kept when the reaction ends, so the next
            // one starts from it.
            r.speed += (r.target - r.speed) * ClampToUnit(dt * 10.0f);
            const float h = time.Evaluate(r.timer);
            outOffset += offset.Evaluate(h, r.speed);
            outRotation = outRotation * engine::Quat::Euler(rotation.Evaluate(h, r.speed));
        }
    }
    // The flag has to be remembered before it is cleared, or the next update could not tell a
    // start from a release.
    r.lastDetector = r.detector;
    r.detector = false;
    return ran;
}

void ShapeMachineExtruderBody::OnStationUpdate(const ShaperTool& tool) {
    const float frame = FrameTimes::Current().deltaTime;
    Vector3 offset{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Turns are multiplied in the order of the blocks below, so moving a block changes the final
    // pose.
    const auto turn = [&rotation](const Vector3& euler) { rotation = rotation * engine::Quat::Euler(euler); };
    // Both reactions are stepped into variables first; calling them inside the later condition
    // would skip the second whenever the first ran.
    const bool scaled =
        Step(_scale, scaleChangeTimeCurve, scaleChangeOffsetCurve, scaleChangeRotationCurve, offset, rotation);
    const bool twisted =
        Step(_twist, twistChangeTimeCurve, twistChangeOffsetCurve, twistChangeRotationCurve, offset, rotation);

    // A new shape: lean with the mouth drawing in (from where a spring back left it), then spring back.
    if (_retractTime >= 0.0f) {
        _retractTime += frame;
        const float duration = shapeChangeRetractTimeCurve.length();
        const float t = shapeChangeRetractTimeCurve.Evaluate(_retractTime);
        const float fade = duration > 0.0f ? 1.0f - ClampToUnit(_retractTime / duration) : 0.0f;
        // A lean that interrupts a spring back starts from the pose reached, whose remainder fades
        // to zero over the retract.
        _changeOffset = shapeChangeRetractOffsetCurve.Evaluate(t) + _appearOffset * fade;
        _changeRotation = shapeChangeRetractRotationCurve.Evaluate(t) + _appearRotation * fade;
        offset += _changeOffset;
        turn(_changeRotation);
        if (_retractTime >= duration) {
            _retractTime = -1.0f;
            _appearTime = 0.0f;
        }
    } else if (_appearTime >= 0.0f) {
        _appearTime += frame;
        const float t = shapeChangeAppearTimeCurve.Evaluate(_appearTime);
        // The lean's final offset and turn stay fixed here, and the curves give the share left on
        // each axis.
        _appearOffset = _changeOffset * shapeChangeAppearOffsetCurve.Evaluate(t);
        _appearRotation = _changeRotation * shapeChangeAppearRotationCurve.Evaluate(t);
        offset += _appearOffset;
        turn(_appearRotation);
        if (_appearTime >= shapeChangeAppearTimeCurve.length()) {
            _appearTime = -1.0f;
            _appearOffset = _appearRotation = Vector3(0.0f);
        }
    }

    // A food's bump.
    if (_impactTime >= 0.0f) {
        _impactTime += frame * kFoodImpactAnimationSpeed;
        const float t = foodImpactTimeCurve.Evaluate(_impactTime);
        offset += foodImpactOffsetCurve.Evaluate(t);
        Vector3 r = foodImpactRotationCurve.Evaluate(t);
        // Only the z turn depends on the contact's side and strength; the offset and the other
        // turns play in full.
        r.z *= _impactFactor;
        turn(r);
        if (_impactTime >= foodImpactTimeCurve.length()) _impactTime = -1.0f;
    }

    // The strain while shaping, harder the thicker the girth, and its letting go.
    if (_loadTime < 0.0f && _releaseTime < 0.0f && tool.IsShaping()) {
        _loadTime = 0.0f;
        // Taken once as the strain starts, so turning the girth while shaping does not change it:
        // 0.5 gives 0.85, within a range of 0.5 to 1.2.
        _loadStrength = 0.5f + 0.7f * ClampToUnit(ControlValue(tool.GetGirthInfo(), 0.5f));
    }
    if (_loadTime >= 0.0f) {
        _loadTime += frame;
        const float t = loadTimeCurve.Evaluate(_loadTime);
        _loadOffset = loadOffsetCurve.Evaluate(t, _loadStrength);
        _loadRotation = loadRotationCurve.Evaluate(t, _loadStrength);
        offset += _loadOffset;
        turn(_loadRotation);
        // The strain's last offset and turn stay in their fields as the base that the release
        // scales down.
        if (!tool.IsShaping()) {
            _loadTime = -1.0f;
            _releaseTime = 0.0f;
        }
    } else if (_releaseTime >= 0.0f) {
        _releaseTime += frame;
        const float t = releaseTimeCurve.Evaluate(_releaseTime);
        offset += _loadOffset * releaseOffsetCurve.Evaluate(t, _loadStrength);
        turn(_loadRotation * releaseRotationCurve.Evaluate(t, _loadStrength));
        if (_releaseTime >= releaseTimeCurve.length()) _releaseTime = -1.0f;
    }

    // The mouth reports its turn every frame, so the body takes its pose every frame at the station.
    if ((scaled || twisted) && bodyGroup) {
        // The lean, bump and strain are applied only along with a running reaction, so the body
        // depends on the mouth's twist report each frame.
        bodyGroup->SetLocalPosition(offset);
        bodyGroup->SetLocalRotation(rotation);
    }
}

void ShapeMachineCollisionDetector::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!body) return;
    // Without a centre set, the detector's own position decides which side a contact is on.
    const float x = bodyCentre ? bodyCentre->position().x : transform()->position().x;
    if (collision.contactCount() > 0) {
        // The first contact stands for the whole collision, even when there are several.
        const engine::ContactPoint2D& c = collision.GetContact(0);
        body->OnCollision(true, c.point(), c.relativeVelocity(), x);
    } else {
        // The zero vectors are placeholders; the false flag keeps them from being read.
        body->OnCollision(false, engine::Vector2(0.0f), engine::Vector2(0.0f), x);
    }
}

} // namespace Maroki
