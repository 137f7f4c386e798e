// The condiments (see the header).
#include "games/sushi/food/Condiments.h"

#include "games/sushi/base/Finite.h"
#include "games/sushi/food/CondimentsTray.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Materials.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchState;

namespace {

// The share is not clamped, so a curve that overshoots to 1.1 turns a tenth past b. A share that
// is not finite gives a back unchanged, which keeps a bad curve value out of the pose.
Quaternion SlerpPast(const Quaternion& a, const Quaternion& b, float t) {
    if (!std::isfinite(t)) return a;
    return glm::normalize(glm::slerp(a, b, t));
}

// The time of the last key; an empty curve counts as zero seconds long.
float CurveEnd(const AnimationCurve& c) { return c.keys().empty() ? 0.0f : c.keys().back().time; }

// sign(t) * (a + (b - a) * min(|t|, 1)), sign +1 for t >= 0.
float SignedLerp(float a, float b, float t) {
    // The sign goes on the whole result: SignedLerp(0, 30, -0.5) gives -15, and any t beyond 1 or
    // -1 stays at b or -b. With a other than 0 the result would jump between -a and a where t
    // crosses zero.
    const float s = t >= 0.0f ? 1.0f : -1.0f;
    return s * (a + (b - a) * std::min(std::abs(t), 1.0f));
}

Vector3 FiniteOr(const Vector3& v, const Vector3& otherwise) { return IsFinite(v) ? v : otherwise; }

AnimationCurve Smooth(std::vector<Keyframe> keys) {
    return AnimationCurve(std::move(keys), engine::CurveInterpolation::Smooth);
}

} // namespace

// A time curve, when there is one, sets the length alone; otherwise the longest axis does, so the
// built-in lift lasts 0.25 s.
float Vector3Curve::Duration() const {
    return time.keys().empty() ? std::max({CurveEnd(x), CurveEnd(y), CurveEnd(z)}) : CurveEnd(time);
}

bool Vector3Curve::Take(const NormalizedVector3AnimationCurve& authored) {
    const float length = CurveEnd(authored.timeCurve);
    // All or nothing: without at least two time keys and a finite length above zero, the curve
    // already held stays whole. Once the time curve passes, x, y and z are taken as they are, even
    // when empty.
    if (authored.timeCurve.keys().size() < 2 || !std::isfinite(length) || length <= 0.0f) return false;
    time = authored.timeCurve;
    x = authored.x;
    y = authored.y;
    z = authored.z;
    return true;
}

// [SECTION] Set-up and the resting pose ----------------------------------------------------------------

void CondimentBottle::Setup() {
    MasterBehaviour::Setup();
    if (!moveRotatePivot) moveRotatePivot = transform();
    // Must come after the line above, since the scale pivot falls back on the pivot that was just
    // settled.
    if (!scalePivot) scalePivot = moveRotatePivot;
    // Poses are kept in the parent's space: the tray rides along with the view.
    _position = _originalPosition = moveRotatePivot->localPosition();
    _rotation = _originalRotation = moveRotatePivot->localRotation();
    _scale = _originalScale = scalePivot->localScale();
    _prevPos = _position;
    _scalePivotOriginalRotation = _scalePivotRotation = scalePivot->localRotation();
    // Kept in the scale pivot's own space, so the spawn point follows the bottle as it tips and
    // stretches. Without a spout it lies half a unit up that pivot's y axis.
    _outputLocalToScalePosition =
        spout ? scalePivot->InverseTransformPoint(spout->position()) : Vector3(0.0f, 0.5f, 0.0f);
    // The lift: up a little and a fifth bigger; the shake: tipped over to its shaken pose, a
    // squash and a stretch; the fly back with a hop, and a bounce where it lands.
    _pickUpAnimationCurve.x = Smooth({{0.0f, 0.0f}, {0.25f, 0.12f}});
    // The axes of this curve are not a position. OnTouchUpdate reads x as the height of the lift,
    // y as the share of growth in width and depth, and z as the share of growth in height, which
    // overshoots to 1.1 before it settles.
    _pickUpAnimationCurve.y = Smooth({{0.0f, 0.0f}, {0.25f, 1.0f}});
    _pickUpAnimationCurve.z = Smooth({{0.0f, 0.0f}, {0.18f, 1.1f}, {0.25f, 1.0f}});
    _pickUpRotationCurve.x = Smooth({{0.0f, 0.0f}, {0.25f, 1.0f}});
    // Here x is the blend towards the shaken pose, y is added to the width and depth, and z to the
    // height. The signs of y and z oppose each other, so at 0.2 s the bottle is 0.08 wider and
    // 0.06 lower.
    _shakeAnimationCurve.x = Smooth({{0.0f, 0.0f}, {0.12f, 1.0f}, {0.3f, 1.0f}, {0.42f, 0.0f}});
    _shakeAnimationCurve.y = Smooth({{0.0f, 0.0f}, {0.2f, 0.08f}, {0.27f, -0.05f}, {0.42f, 0.0f}});
    _shakeAnimationCurve.z = Smooth({{0.0f, 0.0f}, {0.2f, -0.06f}, {0.27f, 0.08f}, {0.42f, 0.0f}});
    // For the fly back, x, y and z are the shares of the way home for place, rotation and scale;
    // each has to end at 1 for the bottle to arrive.
    _releaseAnimationCurve.x = Smooth({{0.0f, 0.0f}, {0.35f, 1.0f}});
    _releaseAnimationCurve.y = Smooth({{0.0f, 0.0f}, {0.3f, 1.0f}});
    _releaseAnimationCurve.z = Smooth({{0.0f, 0.0f}, {0.35f, 1.0f}});
    // Read with the share of the flight from 0 to 1, not with seconds. The hop is highest halfway
    // and back to 0 at the end, so it does not lift the landing place.
    _releaseHeightAnimationCurve = Smooth({{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.0f}});
    // Also read by share of the flight. The value at 1 is used again by the bounce, as the size of
    // its squash and stretch.
    _releaseScaleCurveX = _releaseScaleCurveY = Smooth({{0.0f, 0.0f}, {0.5f, 0.06f}, {1.0f, 0.15f}});
    // In the bounce, x is a small hop along the bottle's own up, while y and z scale the width and
    // the height in opposite directions.
    _releaseBounceAnimationCurve.x =
        Smooth({{0.0f, 0.0f}, {0.1f, 0.05f}, {0.22f, 0.0f}, {0.32f, 0.015f}, {0.45f, 0.0f}});
    _releaseBounceAnimationCurve.y =
        Smooth({{0.0f, 0.0f}, {0.08f, -0.6f}, {0.2f, 0.4f}, {0.32f, -0.15f}, {0.45f, 0.0f}});
    _releaseBounceAnimationCurve.z =
        Smooth({{0.0f, 0.0f}, {0.08f, 0.6f}, {0.2f, -0.4f}, {0.32f, 0.15f}, {0.45f, 0.0f}});
    // Read by share of the bounce, like the release height, and multiplied by an angle in Tick.
    _releaseBounceRotAnimationCurve = Smooth({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.65f, -0.5f}, {1.0f, 0.0f}});
    if (!curves)
        if (FoodManager* foods = FoodManager::Instance(); foods && foods->curves) curves = &foods->curves->condiments;
    if (curves) {
        // The game's own motions where they are authored; the durations are theirs.
        auto take = [](AnimationCurve& to, const AnimationCurve& from) {
            // An empty authored curve leaves the built-in one, so each motion falls back by
            // itself.
            if (!from.keys().empty()) to = from;
        };
        _pickUpAnimationCurve.Take(curves->pickUpCondimentCurve);
        _pickUpRotationCurve.Take(curves->pickUpCondimentRotCurve);
        _shakeAnimationCurve.Take(curves->shakeCondimentCurve);
        _releaseAnimationCurve.Take(curves->releaseCondimentCurve);
        _releaseBounceAnimationCurve.Take(curves->releaseCondimentBounceCurve);
        take(_releaseHeightAnimationCurve, curves->releaseCondimentHeightCurve);
        take(_releaseBounceRotAnimationCurve, curves->releaseCondimentBounceRotationCurve);
        // A missing y borrows x, so the two scale curves are replaced together or not at all.
        if (!curves->releaseCondimentScaleCurve.x.keys().empty()) {
            _releaseScaleCurveX = curves->releaseCondimentScaleCurve.x;
            _releaseScaleCurveY = curves->releaseCondimentScaleCurve.y.keys().empty()
                                      ? curves->releaseCondimentScaleCurve.x
                                      : curves->releaseCondimentScaleCurve.y;
        }
    }
    // Measured only after the authored curves are in, because they may be longer or shorter than
    // the built-in ones.
    _pickUpAnimationDuration = _pickUpAnimationCurve.Duration();
    _shakeAnimationDuration = _shakeAnimationCurve.Duration();
    _releaseAnimationDuration = _releaseAnimationCurve.Duration();
    _releaseBounceAnimationDuration = _releaseBounceAnimationCurve.Duration();
    // Its own stream: the game's shared draws stay as they were.
    _random.Seed(0x5EA50u + static_cast<uint32_t>(condiment.type));
    // Seconds the finger must stay still before the bottle shakes by itself. The seed depends on
    // the type alone, so bottles of one type draw the same row of waits.
    _detectNoMotion = _random.Range(1.9f, 2.1f);
}

void CondimentBottle::Unsetup() {
    // The touch is dropped without OnTouchEnd, so no fly back starts and no sound plays.
    _touch.reset();
    tray = nullptr;
    sounds = nullptr;
    onUsed = nullptr;
    MasterBehaviour::Unsetup();
}

void CondimentBottle::UpdatePosition(const Vector3& position) {
    transform()->SetPosition(position);
    // The new place also becomes the resting place, to which a later release returns. Moving the
    // previous position along keeps the jump out of the velocity that Tick measures.
    if (moveRotatePivot) _position = _originalPosition = _prevPos = moveRotatePivot->localPosition();
}

Vector3 CondimentBottle::GetParticlesSpawnPosition() const {
    return scalePivot ? scalePivot->TransformPoint(_outputLocalToScalePosition) : transform()->position();
}

Quaternion CondimentBottle::GetParticlesSpawnRotation() const {
    return moveRotatePivot ? moveRotatePivot->rotation() : transform()->rotation();
}

// [SECTION] Touches ----------------------------------------------------------------------------------

void CondimentBottle::ReleaseTouch() {
    // Has to run before the reset, because OnTouchEnd starts the fly back only while the touch is
    // still held. With no touch it merely puts the layer back.
    OnTouchEnd(_touch.get());
    _touch.reset();
}

void CondimentBottle::TouchTick() {
    if (!_touch) return;
    if (_touch->State == STTouchState::Press) {
        OnTouchStart(*_touch);
    } else if (_touch->State == STTouchState::Hold) {
        OnTouchUpdate(*_touch);
    } else {
        // Any state other than press or hold ends the touch, and the reset makes later ticks
        // return at once.
        OnTouchEnd(_touch.get());
        _touch.reset();
    }
}

Vector3 CondimentBottle::TouchToPosition(const STTouch& touch) const {
    if (tray) return tray->TouchToTrayPos(touch);
    return moveRotatePivot ? moveRotatePivot->position() : transform()->position();
}

void CondimentBottle::DoPickUpAnimation() {
    // The lift starts from the resting pose, not from wherever a fly back had brought the bottle.
    _pickUpAnimationTime = 0.0f;
    _pickUpAnimationStartPos = _originalPosition;
    _pickUpAnimationStartRot = _originalRotation;
    _pickUpAnimationStartScale = _originalScale;
}

int CondimentBottle::GetLayer() const { return gameObject()->layer(); }

void CondimentBottle::OnLayerChange(int targetLayer) {
    if (targetLayer < 0 || targetLayer == GetLayer()) return;
    const Vector3 p = transform()->position();
    Vector3 moved = p;
    TrayManager* trays = tray ? tray->trayManager : nullptr;
    const auto from = trays ? trays->GetTrayCamera(GetLayer()) : nullptr;
    const auto to = trays ? trays->GetTrayCamera(targetLayer) : nullptr;
    if (from && to) {
        // Each layer can have its own camera, so the place is carried over through screen
        // coordinates: the bottle stays at the same spot on the screen, at the same depth from the
        // camera, while its world position changes.
        const Vector3 screen = from->WorldToScreenPoint(p);
        const Vector3 there = to->ScreenToWorldPoint(screen);
        if (IsFinite(there)) moved = there;
    }
    if (moved != p) {
        // The poses are kept in the parent's space.
        const auto parent = moveRotatePivot ? moveRotatePivot->parent() : nullptr;
        // A difference between two points is turned and scaled but not shifted, hence the vector
        // transform and not the point one.
        const Vector3 shift = parent ? parent->InverseTransformVector(moved - p) : moved - p;
        _position += shift;
        // Shifted together with the position, otherwise Tick would take the change of camera for a
        // fast movement.
        _prevPos += shift;
        transform()->SetPosition(moved);
    }
    SceneObjectExtensions::SetLayerRecursively(*gameObject(), targetLayer);
}

void CondimentBottle::OnTouchStart(STTouch& touch) {
    // Held, it is drawn over the tray's rows.
    OnLayerChange(engine::LayerMask::NameToLayer(TrayManager::kOverlayLayer));
    // The bounce tilts the scale pivot, and a held bottle's pose does not write that rotation.
    // Caught in mid-bounce, the bottle would keep the tilt for the whole hold without this.
    if (_releaseAnimationTime >= 0.0f || _releaseBounceAnimationTime >= 0.0f) {
        _scalePivotRotation = _scalePivotOriginalRotation;
        if (scalePivot) scalePivot->SetLocalRotation(_scalePivotOriginalRotation);
    }
    // A new lift starts from the resting pose at once.
    _releaseAnimationTime = -1.0f;
    // A negative time means not running. Tick then stops writing the fly back's pose over the held
    // one.
    _releaseBounceAnimationTime = -1.0f;
    _lerpedPositionLerp = engine::Quat::identity;
    DoPickUpAnimation();
    _position = _originalPosition;
    _velocity = _lerpedVelocity = Vector3(0.0f);
    if (onUsed) onUsed(condiment.type);
    if (sounds) sounds->LiftCondiment(condiment.type, touch.Position.x);
    // The smoothed finger starts at the real one, so the first update sees no jump that could pass
    // for a shake.
    _prevTouchWorldPos = touch.Position;
    _prevTouchWorldDelta = Vector2(0.0f);
    // OnTouchUpdate takes this off the height before anything else, so an offset left from the
    // last hold would pull the new one down.
    _heightOffset = 0.0f;
    _isPendingToShake = _isPendingToNonMotionShake = false;
    _shakeAnimationTime = -1.0f;
}

void CondimentBottle::Shake() {
    if (_shakeAnimationTime < 0.0f) {
        _shakeAnimationTime = 0.0f;
        // A shake from holding still plays half as fast again: the built-in 0.42 s passes in 0.28
        // s.
        _shakeAnimationSpeed = _isPendingToNonMotionShake ? 1.5f : 1.0f;
        _isPendingToShake = _isPendingToNonMotionShake = false;
    } else {
        // A flag and not a count, so however many turns come during a shake, one more follows it.
        _isPendingToShake = true;
    }
}

void CondimentBottle::OnTouchUpdate(STTouch& touch) {
    const float dt = FrameTimes::Current().deltaTime;
    // Written as a negation so that NaN is caught too; a paused frame leaves the held pose as it
    // is.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    const Vector3 world = TouchToPosition(touch);
    const engine::Transform* parent = moveRotatePivot ? moveRotatePivot->parent().get() : nullptr;
    const Vector3 target = FiniteOr(parent ? parent->InverseTransformPoint(world) : world, _originalPosition);
    _pickUpAnimationTime += dt;
    // The share of the lift done. Without a duration it reads as 2, which counts as finished.
    const float p = _pickUpAnimationDuration > 0.0f ? _pickUpAnimationTime / _pickUpAnimationDuration : 2.0f;

    // The finger, smoothed; a turn from moving down to moving up, or holding still, shakes.
    const float k = std::clamp(dt * 30.0f, 0.0f, 1.0f);
    // At 60 frames a second k is 0.5, so the smoothed finger covers half the gap each frame; from
    // 1/30 s on it covers all of it.
    const Vector2 m = _prevTouchWorldPos + (touch.Position - _prevTouchWorldPos) * k;
    const float dy = m.y - _prevTouchWorldPos.y;
    // No shake begins until the lift is over.
    if (p > 1.0f) {
        // The wait runs down only while the finger is still and no shake is playing. A running
        // shake draws a new wait below, so a finger held still gives separate shakes with a pause
        // between them.
        if (_shakeAnimationTime < 0.0f && glm::length(m - _prevTouchWorldPos) < 0.1f) {
            _detectNoMotion -= dt;
            if (_detectNoMotion < 0.0f) _isPendingToShake = _isPendingToNonMotionShake = true;
        } else {
            _detectNoMotion = _random.Range(1.9f, 2.1f);
        }
        // Only neighbouring frames are compared: a dy of -3 followed by 2 shakes, but a frame with
        // no vertical movement in between clears the turn.
        if (_isPendingToShake || (dy > 0.01f && _prevTouchWorldDelta.y < -0.0001f)) Shake();
    }
    _prevTouchWorldDelta.y = dy;
    _prevTouchWorldPos = m;

    // A damped spring towards the finger; a long frame counts as 1/15 s.
    const Vector3 c = _pickUpAnimationCurve.Evaluate(_pickUpAnimationTime);
    const float d = std::min(dt, 1.0f / 15.0f);
    const float e = std::min(d * 20.0f, 1.0f);
    // The lift's height is taken off before the spring works and put back after it. Otherwise the
    // spring would pull against the lift, and the height would be added anew each frame.
    _position.y -= _heightOffset;
    // At 1/60 s the pull is 5 per unit of distance and two thirds of the old velocity remain; from
    // 1/20 s on none of it does.
    _velocity = (target - _position) * d * 300.0f + _velocity * (1.0f - e);
    // The squared length is compared with 300 squared, so the root is taken only when the speed
    // must be cut to 300.
    if (glm::dot(_velocity, _velocity) > 90000.0f) _velocity = glm::normalize(_velocity) * 300.0f;
    _position += _velocity * d;
    _position.y += c.x;
    _heightOffset = c.x;

    Vector3 s{0.0f};
    if (_shakeAnimationTime >= 0.0f) {
        const float old = _shakeAnimationTime;
        _shakeAnimationTime += dt * _shakeAnimationSpeed;
        s = _shakeAnimationCurve.Evaluate(_shakeAnimationTime);
        const float at = 0.65f * _shakeAnimationDuration;
        // Tests for crossing the moment, not for being at it, so a shake sprays once whatever the
        // frame rate. With the built-in curve the moment is 0.273 s, and a step from 0.25 to 0.283
        // passes it.
        if (old < at && at <= _shakeAnimationTime) {
            ++_shakesEmitted;
            // Over the tray the spray is drawn on the bottle's own layer, with the tray's view.
            if (tray)
                tray->Emit(*this, 1,
                           tray->IsScreenPositionOverTray(touch.Position, -1.0f) ? gameObject()->layer() : -1);
            if (sounds) sounds->ShakeCondiment(condiment.type, touch.Position.x);
        }
        // Frees the shake, so that a pending one can start on the next update.
        if (_shakeAnimationTime >= _shakeAnimationDuration) _shakeAnimationTime = -1.0f;
    }

    const Vector3 start = _pickUpAnimationStartScale;
    const Vector3 full = _originalScale * 1.2f;
    // Full size is 1.2 times the resting scale. When the built-in height share peaks at 1.1, the
    // bottle stands 1.22 times its resting height for a moment.
    _scale = {start.x + (full.x - start.x) * c.y, start.y + (full.y - start.y) * c.z,
              start.z + (full.z - start.z) * c.y};
    _scale += Vector3(s.y, s.z, s.y);

    // Tipped as it is lifted, leaning towards the screen's edges and into its motion.
    const Quaternion q1 = SlerpPast(engine::Quat::identity, engine::Quat::Euler(pickUpRotation),
                                    _pickUpRotationCurve.Evaluate(_pickUpAnimationTime).x);
    // Stands in for the screen size when there is no tray camera to ask.
    float w = 1280.0f, hgt = 720.0f;
    if (tray && tray->trayCamera) {
        w = static_cast<float>(tray->trayCamera->pixelWidth());
        hgt = static_cast<float>(tray->trayCamera->pixelHeight());
    }
    // At x = 960 on a screen 1280 wide the finger is halfway to the right edge, which gives 15
    // degrees; the left side gives the same with a minus.
    const float h = SignedLerp(0.0f, 30.0f, (touch.Position.x - w / 2.0f) / std::max(1.0f, w / 2.0f));
    const float v = SignedLerp(0.0f, 60.0f, -(touch.Position.y - hgt / 2.0f) / std::max(1.0f, hgt / 2.0f));
    // The lean fades in over the second half of the lift: none at p = 0.5, half at 0.75, all from
    // 1 on.
    const Quaternion qt = engine::Quat::Slerp(engine::Quat::identity, engine::Quat::Euler(h, h, v),
                                              std::clamp((p - 0.5f) * 2.0f, 0.0f, 1.0f));
    _lerpedPositionLerp = engine::Quat::Slerp(_lerpedPositionLerp, qt, std::clamp(dt * 50.0f, 0.0f, 1.0f));
    _lerpedVelocity += (_velocity - _lerpedVelocity) * std::clamp(dt * 10.0f, 0.0f, 1.0f);
    // Six degrees for each unit of smoothed speed, so the limit of 50 is reached at a little over
    // 8.
    const Quaternion qv = engine::Quat::Euler(0.0f, std::clamp(-6.0f * _lerpedVelocity.x, -50.0f, 50.0f),
                                              std::clamp(6.0f * _lerpedVelocity.y, -50.0f, 50.0f));
    // The product applies from right to left: the resting rotation first, then the lean, the tip
    // of the lift, and last the turn into the motion.
    Quaternion r = qv * q1 * _lerpedPositionLerp * _originalRotation;
    r = SlerpPast(r, shakeRotation * _originalRotation, s.x);
    // For the first 0.05 s the rotation is blended from the resting one, so the bottle does not
    // snap into the lean.
    _rotation = engine::Quat::Slerp(_pickUpAnimationStartRot, r, std::clamp(_pickUpAnimationTime / 0.05f, 0.0f, 1.0f));
    // The scale pivot's rotation belongs to the bounce and is left alone during a hold.
    ApplyPose(false);
}

void CondimentBottle::OnTouchEnd(STTouch* touch) {
    // Comes first because a change of layer can shift the position, and DoReleaseAnimation records
    // that position as the start of the flight.
    OnLayerChange(engine::LayerMask::NameToLayer(TrayManager::kCondimentsLayer));
    if (_touch && touch) {
        DoReleaseAnimation();
        if (sounds) sounds->PutBackCondiment(condiment.type, touch->Position.x);
    }
}

void CondimentBottle::DoReleaseAnimation() {
    _releaseAnimationTime = 0.0f;
    _releaseBounceAnimationTime = -1.0f;
    _pickUpAnimationTime = -1.0f;
    _shakeAnimationTime = -1.0f;
    _releaseAnimationStartPos = _position;
    _releaseAnimationStartRot = _rotation;
    _releaseAnimationStartScale = _scale;
    const Vector3 d = _position - _originalPosition;
    // Grows with the distance from home: 1.5 units give 0.5, and Tick stops counting above 1,
    // which is 3 units.
    _releaseBounceStrength = glm::length(d) / 3.0f;
    // The components move round by one place to make a tilt axis: a bottle put down off to the
    // side along x rocks about z.
    const Vector3 turned{d.y, d.z, d.x};
    const float length = glm::length(turned);
    // Too short a distance has no direction. The zero axis avoids the division and tells Tick not
    // to tilt.
    _releaseBounceDirection = length > 1.0e-5f ? turned / length : Vector3(0.0f);
}

// [SECTION] The fly back and the bounce --------------------------------------------------------------

void CondimentBottle::Tick() {
    MasterBehaviour::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    if (_releaseAnimationTime >= 0.0f && std::isfinite(dt)) {
        // The release time is held at its duration once the flight ends. That keeps the outer test
        // true and sends the following frames to the bounce branch.
        if (_releaseAnimationTime < _releaseAnimationDuration) {
            _releaseAnimationTime = std::min(_releaseAnimationTime + dt, _releaseAnimationDuration);
            const float t = _releaseAnimationTime;
            const float n = _releaseAnimationDuration > 0.0f ? t / _releaseAnimationDuration : 1.0f;
            const Vector3 v = _releaseAnimationCurve.Evaluate(t);
            _position = _releaseAnimationStartPos + (_originalPosition - _releaseAnimationStartPos) * v.x;
            _position.y += _releaseHeightAnimationCurve.Evaluate(n);
            _rotation = SlerpPast(_releaseAnimationStartRot, _originalRotation, v.y);
            const Vector2 g{_releaseScaleCurveX.Evaluate(n), _releaseScaleCurveY.Evaluate(n)};
            _scale = _releaseAnimationStartScale + (_originalScale - _releaseAnimationStartScale) * v.z +
                     Vector3(g.x, g.y, g.x);
            // The landing frame still shows the end of the flight; the bounce begins moving on the
            // next tick.
            if (_releaseAnimationTime >= _releaseAnimationDuration) _releaseBounceAnimationTime = 0.0f;
        } else {
            _releaseBounceAnimationTime += dt;
            const float b = _releaseBounceAnimationTime;
            const float n = _releaseBounceAnimationDuration > 0.0f ? b / _releaseBounceAnimationDuration : 1.0f;
            const Vector3 v = _releaseBounceAnimationCurve.Evaluate(b);
            // The hop follows the bottle's own resting up, so a bottle that stands tilted hops
            // along its tilt.
            _position = _originalPosition + _originalRotation * Vector3(0.0f, v.x, 0.0f);
            _rotation = _originalRotation;
            // Between 2 and 15 degrees by strength: a release 1.5 units from home gives 0.5 * 13 +
            // 2 = 8.5 at the curve's peak.
            const float angle =
                _releaseBounceRotAnimationCurve.Evaluate(n) * (std::min(_releaseBounceStrength, 1.0f) * 13.0f + 2.0f);
            _scalePivotRotation =
                glm::dot(_releaseBounceDirection, _releaseBounceDirection) > 0.0f
                    ? _scalePivotOriginalRotation * engine::Quat::AngleAxis(angle, _releaseBounceDirection)
                    : _scalePivotOriginalRotation;
            // The end values of the release scale set the strength: 0.15 with a built-in bounce of
            // -0.6 makes the bottle 0.09 narrower and 0.09 taller.
            const Vector2 g{_releaseScaleCurveX.Evaluate(1.0f), _releaseScaleCurveY.Evaluate(1.0f)};
            _scale = _originalScale + Vector3(v.y * g.x, v.z * g.y, v.y * g.x);
            // The exact resting pose is set at the end, so nothing left over from the curves
            // remains. It is applied once more below, and later ticks skip the whole block.
            if (b >= _releaseBounceAnimationDuration) {
                _releaseAnimationTime = _releaseBounceAnimationTime = -1.0f;
                _position = _originalPosition;
                _rotation = _originalRotation;
                _scale = _originalScale;
                _scalePivotRotation = _scalePivotOriginalRotation;
            }
        }
        ApplyPose(true);
    }
    // Measured from the movement itself, also during a hold, where OnTouchUpdate takes it as the
    // spring's old velocity.
    if (dt > 0.0f && std::isfinite(dt)) _velocity = (_position - _prevPos) / dt;
    _prevPos = _position;
}

void CondimentBottle::ApplyPose(bool withScalePivotRotation) {
    if (moveRotatePivot) {
        moveRotatePivot->SetLocalPosition(_position);
        moveRotatePivot->SetLocalRotation(_rotation);
    }
    if (scalePivot) {
        scalePivot->SetLocalScale(_scale);
        // Written only for the fly back and the bounce.
        if (withScalePivotRotation) scalePivot->SetLocalRotation(_scalePivotRotation);
    }
}

// [SECTION] Hits ---------------------------------------------------------------------------------------

std::shared_ptr<FoodInstance> GameObjectToFoodInstance(const FoodManager& foods, const engine::GameObject& object) {
    // A scene food is matched by its own object alone; empty entries are skipped.
    for (const auto& f : foods.sceneFoods)
        if (f && f->gameObject().get() == &object) return f->foodInstance;
    // A plated food is met on its look, a child of its own.
    const engine::Transform* parent = object.transform() ? object.transform()->parent().get() : nullptr;
    for (const auto& f : foods.platingFoods)
        if (f && (f->gameObject().get() == &object || (parent && f->transform().get() == parent)))
            return f->foodInstance;
    // Null tells the caller that something other than food was hit.
    return nullptr;
}

void CondimentCollisionDetection::OnParticleCollision(engine::GameObject& other) {
    if (!particles || !condiment) return;
    FoodManager* foods = foodManager ? foodManager : FoodManager::Instance();
    // Fetched before the food is known, because the food and the station branch both read the
    // events.
    particles->GetCollisionEvents(&other, _collisionEvents);
    auto food = foods ? GameObjectToFoodInstance(*foods, other) : nullptr;
    if (!food) {
        // The station is asked at each collision, so it can start or stop wanting these hits
        // during play. Having no food manager also leads here.
        if (stationWantsNonFoodHits && stationWantsNonFoodHits() && onStationHit)
            for (const auto& e : _collisionEvents) onStationHit(*condiment, e);
        return;
    }
    for (const auto& e : _collisionEvents) {
        food->OnCondimentParticleCollision(*condiment, e.intersection);
        // Counts contacts, not foods: one call with three events adds three.
        ++_foodHits;
    }
}

void CondimentCollisionDetection::OnParticleTrigger() {
    // Unlike a collision, an entry goes straight to the station, and no food is looked up.
    if (!particles || !condiment || !onStationEnter) return;
    particles->GetTriggerParticles(engine::ParticleSystemTriggerEventType::Enter, _enterParticles);
    for (const auto& p : _enterParticles) onStationEnter(*condiment, p.position);
}

void CondimentCollisionDetection::OnDestroy() {
    // With these two cleared, a particle callback that still arrives returns at its first test.
    particles = nullptr;
    condiment = nullptr;
    stationWantsNonFoodHits = nullptr;
    onStationHit = nullptr;
    onStationEnter = nullptr;
}

} // namespace Maroki
