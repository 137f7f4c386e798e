// The cloning machine's wheel, meter and hose (see the header).
//
// [SECTION] The station's hooks
// [SECTION] CloningMachineWheel
// [SECTION] CloningMachineMeterArrow
// [SECTION] CloningMachineWateringHose
#include "games/plant_lab/stations/CloningMachine.h"
#include "games/plant_lab/stations/StationMath.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/stations/CloningSeedlingPatch.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Gruvio {

using engine::Vector3;

namespace {

using station_math::Clamp01;
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Zero counts as positive, so a wheel at rest has the sign 1.
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }
// A curve the scene left empty reads as the identity.
float Curve(const engine::AnimationCurve& c, float x) { return station_math::CurveOr(c, x, x); }
using station_math::CurveOr;
// Picking z and the angle evenly spreads the points evenly over the unit sphere. The max keeps
// rounding from handing sqrt a negative number.
Vector3 RandomUnit() {
    const float a = engine::Random::Range(0.0f, 6.2831853f), z = engine::Random::Range(-1.0f, 1.0f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}
// Here t is a share of the way, not a distance. It is held to 0..1, so a long frame lands on b and
// does not overshoot.
Vector3 MoveToward(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

} // namespace

// [SECTION] The station's hooks ---------------------------------------------------------------------

float CloningStationHooks::FadeSoundLevel() const { return fadeSoundLevel ? fadeSoundLevel() : 1.0f; }
float CloningStationHooks::Now() const { return now ? now() : engine::Time::time(); }
// A negative or non-finite step becomes 0, so timers never run backwards and no NaN spreads
// through the sums that multiply by it.
float CloningStationHooks::DeltaTime() const {
    const float dt = deltaTime ? deltaTime() : engine::Time::deltaTime();
    return std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f;
}

// [SECTION] CloningMachineWheel ---------------------------------------------------------------------

float CloningMachineWheel::GetNormalizedAngularSpeed() const {
    return maxSpeed > 0.0f ? std::abs(_angularSpeed) / maxSpeed : 0.0f;
}

void CloningMachineWheel::IncreaseAngularSpeed(float delta) {
    // std::clamp would let a NaN through, and the speed would then stay NaN, so such input is
    // dropped first.
    if (!std::isfinite(delta)) return;
    _angularSpeed = std::clamp(_angularSpeed + delta, -maxSpeed, maxSpeed);
    _maxAngularSpeedAchieved = std::abs(_angularSpeed);
}

// The strain starts at 6 percent of the top speed and is full at 30 percent. With a top speed of
// 1000, a speed of 60 gives 0, 180 gives (0.6 - 0.2) / 0.8 = 0.5, and 300 or more gives 1.
float CloningMachineWheel::RubberBandStrain(float angularSpeed, float maxSpeed) {
    if (!(maxSpeed > 0.0f) || !std::isfinite(angularSpeed)) return 0.0f;
    return Clamp01((std::abs(angularSpeed) / (0.3f * maxSpeed) - 0.2f) / 0.8f);
}

// The shortest turn between two finger angles, previous minus current, so a counterclockwise move
// is negative. From 170 to -170 the raw difference is 340, which becomes -20; without the wrap,
// crossing the left side of the wheel would count as almost a whole turn.
float CloningMachineWheel::AngleChange(float previous, float current) {
    float d = std::fmod(previous - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return std::isfinite(d) ? d : 0.0f;
}

void CloningMachineWheel::Setup() {
    // Written as a negated test so that NaN is caught as well. With a top speed of 0 the clamps on
    // the speed pin it to 0.
    if (!(maxSpeed > 0.0f)) {
        engine::Debug::LogWarning("[Cloning] The wheel's top speed is not above 0; it keeps still");
        maxSpeed = 0.0f;
    }
    _angularSpeed = std::clamp(introAngularSpeed, -maxSpeed, maxSpeed);
    _maxAngularSpeedAchieved = std::abs(_angularSpeed);
    engine::ShaderGlobals::SetFloat("_waveSpeed", 0.5f);
    engine::ShaderGlobals::SetFloat("_waveFreq", 50.0f);
    engine::ShaderGlobals::SetFloat("_waveStrength", 0.05f);
    if (!waterBubblesParticles)
        if (auto hub = ParticleSystemHub::Instance(); hub && hub->footstepsInWaterParticleSystem)
            waterBubblesParticles = std::make_shared<StrengthBasedParticleSystem>(*hub->footstepsInWaterParticleSystem);
    if (waterBubblesParticles && waterbubblesPivot) {
        waterBubblesParticles->Setup("CloningPumpBubbles");
        auto holder = waterBubblesParticles->transform();
        holder->SetParent(waterbubblesPivot, false);
        holder->SetLocalPosition(Vector3(0.0f));
        holder->SetLocalRotation(engine::Quat::identity);
    }
    if (pumpVibratorPivot) _pumpVibratorOriginalPos = pumpVibratorPivot->localPosition();
    if (!rubberRenderers.empty() && rubberRenderers.front() && rubberRenderers.front()->sharedMaterial()) {
        // One new material is shared by all rubber renderers, so a single SetFloat in TickSpin
        // reaches them all and the scene's own material keeps its values. The intensity set in the
        // scene is read as the maximum before it is overwritten with 0.
        _rubberMaterial = engine::MakeRef<engine::Material>(*rubberRenderers.front()->sharedMaterial());
        _maxRubberBandIntensity = _rubberMaterial->GetFloat("_Intensity");
        if (!std::isfinite(_maxRubberBandIntensity)) _maxRubberBandIntensity = 0.0f;
        _rubberMaterial->SetFloat("_Intensity", 0.0f);
        for (auto& r : rubberRenderers)
            if (r) r->SetSharedMaterial(_rubberMaterial);
    }
    if (!blurredRenderers.empty() && blurredRenderers.front()) {
        _blurredMaterial = engine::MakeRef<engine::Material>(*blurredRenderers.front()->sharedMaterial());
        _blurredMaterial->SetFloat("_Alpha", 0.0f);
        for (auto& r : blurredRenderers) {
            if (!r) continue;
            r->SetSharedMaterial(_blurredMaterial);
            // The blurred spokes stay off until TickSpin starts a fade.
            r->SetEnabled(false);
        }
    }
}

Vector3 CloningMachineWheel::TouchToPosition(const STTouch& touch) const {
    return touch.ScreenPositionAtDepthOnPlane(0.0f);
}

bool CloningMachineWheel::ShouldReceiveTouch(const STTouchRef& touch) {
    // A held _panState refuses further presses, so one finger at a time drives the wheel.
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState) return false;
    const Vector3 at = TouchToPosition(*touch);
    return glm::distance(at, transform()->position()) <= wheelRadius;
}

float CloningMachineWheel::FingerAngle() const {
    // Without a finger the last angle is returned, which amounts to no movement.
    if (!_panState) return _prevAngle;
    const Vector3 d = _panState->CurrentTransformedPosition - transform()->position();
    return std::atan2(d.y, d.x) * 57.2957795f;
}

void CloningMachineWheel::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    // The state is retained from the touch system, so it has to be given back with Unretain;
    // Release and Destroy do that.
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [this](const STTouch& t) { return TouchToPosition(t); });
    // The angle and place start at the finger itself, so the first Tick sees no jump from wherever
    // the previous finger left off.
    _prevAngle = FingerAngle();
    _lastFingerPosition = _panState->CurrentTransformedPosition;
    _lastDelta = 0.0f;
}

void CloningMachineWheel::ApplyFingerMove(float delta, float dt) {
    _lastDelta = delta;
    _movedTouchTime += dt;
    // The still time shrinks by a share per tick and is not cleared at once. After 0.4 seconds of
    // holding at 60 frames per second it goes to about 0.067, 0.011 and 0.002, so the brake sound
    // is armed again on the third moving tick and a single twitch does not replay it.
    _notMovedTouchTime = Lerp(_notMovedTouchTime, 0.0f, Clamp01(50.0f * dt));
    if (_notMovedTouchTime < 0.01f) _hasPlayedBreakSound = false;
    // Pushing against the spin acts harder.
    const float gain = Sign(_angularSpeed) == Sign(-delta) ? delta : 1.5f * delta;
    const float extra = 1.0f + CurveOr(timeToSpeedMultiplierCurve, _movedTouchTime, 0.0f);
    // The speed is reduced by the delta because AngleChange gives previous minus current: a
    // counterclockwise drag has a negative delta and raises the speed.
    _angularSpeed = std::clamp(_angularSpeed - dt * gain * speed * extra, -maxSpeed, maxSpeed);
    // Peak speed and the turns at that moment are recorded together. DrainSpins scales one by the
    // other, so updating only one of them would make the turns jump.
    _maxAngularSpeedAchieved = std::abs(_angularSpeed);
    _maxWheelSpinsAchieved = wheelSpins;
}

// The turns shrink in step with the speed since the last peak. With 4 turns recorded at a speed of
// 800, a speed of 200 leaves 4 * 200 / 800 = 1 turn. A peak close to 0 gives 0 turns and avoids
// the division.
void CloningMachineWheel::DrainSpins() {
    wheelSpins = _maxAngularSpeedAchieved > 1e-4f
                     ? _maxWheelSpinsAchieved * Clamp01(std::abs(_angularSpeed) / _maxAngularSpeedAchieved)
                     : 0.0f;
}

void CloningMachineWheel::ApplyFingerStill(float dt) {
    _movedTouchTime = Lerp(_movedTouchTime, 0.0f, Clamp01(50.0f * dt));
    _notMovedTouchTime += dt;
    // The first 0.2 seconds without movement do nothing, so a short pause within a drag does not
    // brake the wheel.
    if (_notMovedTouchTime <= 0.2f) return;
    if (!_hasPlayedBreakSound) {
        // The flag is set even when the wheel is too slow for the sound, so the choice is made
        // once per hold.
        _hasPlayedBreakSound = true;
        auto hub = AudioHub::cloningMachine;
        if (std::abs(_angularSpeed) > 400.0f && hub && hub->cloningWheelBreak)
            _breakSource = AudioManager::PlayEffect(hub->cloningWheelBreak, 0.0f, -1.0f, -1.0f);
    }
    const float brake = dt * breakForce * (1.0f + CurveOr(timeToBreakForceMultiplierCurve, _notMovedTouchTime, 0.0f));
    // Each direction stops at 0, so braking cannot turn the wheel the other way: a speed of 50
    // with a brake of 80 ends at 0, not at -30.
    _angularSpeed =
        _angularSpeed > 0.0f ? std::max(0.0f, _angularSpeed - brake) : std::min(0.0f, _angularSpeed + brake);
    DrainSpins();
}

void CloningMachineWheel::Release(bool slided) {
    // Only a slide adds the flick from the last movement; lifting a resting finger leaves the
    // speed as it is. The flick sets a new peak, from which the turns drain later.
    if (slided) {
        _angularSpeed = std::clamp(_angularSpeed + FlickFor(_lastDelta), -maxSpeed, maxSpeed);
        _maxAngularSpeedAchieved = std::abs(_angularSpeed);
        _maxWheelSpinsAchieved = wheelSpins;
    }
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    // Clearing the still time also makes TickBrakeSound fade out a brake sound that is still
    // playing.
    _notMovedTouchTime = 0.0f;
}

void CloningMachineWheel::TickSpin(float dt) {
    const float n = GetNormalizedAngularSpeed();
    // The turn of this tick in degrees. Wheel, cog, pump and spin count all use this one value,
    // which keeps them in step.
    const float turn = _angularSpeed * dt;
    const float now = hooks.Now();
    if (rotationPivot)
        rotationPivot->SetLocalRotation(rotationPivot->localRotation() *
                                        engine::Quat::AngleAxis(turn, engine::Vec3::forward));
    if (auto hub = AudioHub::cloningMachine; hub && hub->cloningWheelSpin) {
        // The volume is full from 500 degrees per second. The pitch stays at 0.45 up to 270 and
        // reaches its limit of 1.1 at 660.
        const float volume = std::min(std::abs(_angularSpeed) / 500.0f, 1.0f) * hooks.FadeSoundLevel();
        const float pitch = std::clamp(std::abs(_angularSpeed) / 600.0f, 0.45f, 1.1f);
        _loopingSource = AudioManager::PlayLoop(hub->cloningWheelSpin, _loopingSource, 0.0f, volume, pitch);
    }
    if (cogRotationPivot) {
        cogRotationPivot->SetLocalRotation(cogRotationPivot->localRotation() *
                                           engine::Quat::AngleAxis(turn * cogRotationFactor, engine::Vec3::forward));
        if (cogRotationPivot->childCount() > 0)
            cogRotationPivot->GetChild(0)->SetLocalPosition(
                engine::Vec3::up * 0.02f * std::sin((1.0f + 4.0f * Clamp01(n)) * now) * Clamp01(2.0f * n));
    }
    // The pump: one stroke per 1 / pumpFactor degrees.
    _pumpTime += std::abs(turn) * pumpFactor;
    if (_pumpTime >= 1.0f || _pumpTime < 0.0f) {
        // Taking off the whole part keeps the phase of the stroke: 1.3 goes on at 0.3. However
        // many whole strokes one long frame covers, this block counts one and plays the bubbles
        // once.
        _pumpTime -= std::floor(_pumpTime);
        _pumpWaterLevel = engine::Random::Range(-0.4f, -0.2f);
        ++pumpStrokes;
        if (waterBubblesParticles && waterbubblesPivot) waterBubblesParticles->Play(n);
    }
    if (pumpTransform)
        pumpTransform->SetLocalScale({1.0f, 0.3f + 0.7f * CurveOr(pumpUpAndDownCurve, _pumpTime, 1.0f), 1.0f});
    if (waterInPumpTransform)
        waterInPumpTransform->SetLocalPosition(engine::Vec3::up * _pumpWaterLevel *
                                               CurveOr(pumpWaterUpAndDownCurve, _pumpTime, 1.0f));
    if (pumpVibratorPivot) {
        const Vector3 r = RandomUnit();
        // The shake begins above a tenth of the top speed and grows to 0.018 at full speed.
        const float shake = n > 0.1f ? 0.02f * std::min(n - 0.1f, 1.0f) : 0.0f;
        // The target is measured from the place saved in Setup, not from the current one, so the
        // random steps cannot add up and carry the pivot away.
        pumpVibratorPivot->SetLocalPosition(MoveToward(pumpVibratorPivot->localPosition(),
                                                       _pumpVibratorOriginalPos + Vector3(r.x * shake, 0.0f, 0.0f),
                                                       10.0f * dt));
    }
    const float wave = engine::ShaderGlobals::GetFloat("_waveSpeed");
    engine::ShaderGlobals::SetFloat(
        "_waveSpeed", Lerp(wave, 3.5f + 7.0f * std::min(std::abs(_angularSpeed), 1.0f), Clamp01(5.0f * dt)));
    if (_rubberMaterial)
        _rubberMaterial->SetFloat("_Intensity", RubberBandStrain(_angularSpeed, maxSpeed) * _maxRubberBandIntensity);
    if (rubberBandPivot) {
        // The same ramp as RubberBandStrain, before clamping. The next step uses only its upper
        // half, so the band starts to jitter and shrink at 18 percent of the top speed and does so
        // fully at 30 percent.
        const float x = maxSpeed > 0.0f ? (std::abs(_angularSpeed) / (0.3f * maxSpeed) - 0.2f) / 0.8f : 0.0f;
        const float y = Clamp01(2.0f * (x - 0.5f));
        const Vector3 q = RandomUnit();
        rubberBandPivot->SetLocalPosition(Vector3(q.x, q.y, 0.0f) * 0.02f * y);
        rubberBandPivot->SetLocalScale(Vector3(1.0f - 0.04f * y));
    }
    // The spokes blur past blurStart (a little below it while blurring).
    const float threshold = _blurring ? blurStart * 0.9f : blurStart;
    // The two thresholds stop the blur from flickering when the speed hovers at the limit. With
    // blurStart at 0.5 it starts above 0.5 and ends only at 0.45 or less.
    const bool blurNow = n > threshold;
    if (blurNow != _blurring) {
        _blurFadeTime = 0.0f;
        _blurring = blurNow;
        // Renderer 0 is used for both directions, renderer 1 for a positive spin and renderer 2
        // for the rest.
        const size_t side = _angularSpeed > 0.0f ? 1 : 2;
        for (size_t i : {size_t{0}, side})
            if (i < blurredRenderers.size() && blurredRenderers[i]) blurredRenderers[i]->SetEnabled(true);
    }
    // The fade time serves as a flag here: 0 means that a fade is under way, -1 that none is.
    if (_blurFadeTime >= 0.0f && _blurredMaterial) {
        const float target = _blurring ? 1.0f : 0.0f;
        // The blur comes in slowly, at 0.5 per second, and leaves faster the slower the wheel is:
        // at 0.45 of the top speed the rate is 6, at rest it is 10.5.
        const float rate = _blurring ? 0.5f : 10.5f - 10.0f * Clamp01(n);
        const float alpha = Lerp(_blurredMaterial->GetFloat("_Alpha"), target, Clamp01(rate * dt));
        _blurredMaterial->SetFloat("_Alpha", alpha);
        // Moving by shares only creeps up on the target, so a gap below 0.001 counts as arrived.
        // The renderers go off only then, so the fade out is not cut short.
        if (std::abs(alpha - target) < 0.001f) {
            if (!_blurring)
                for (auto& r : blurredRenderers)
                    if (r) r->SetEnabled(false);
            _blurFadeTime = -1.0f;
        }
    } else if (_blurFadeTime >= 0.0f) {
        _blurFadeTime = -1.0f;
    }
    // The count is signed, so turning back unwinds it. The hose reads the sign to choose the end
    // from which the outlets fill.
    wheelSpins += turn / 360.0f;
    if (!_panState) {
        _angularSpeed = Lerp(_angularSpeed, 0.0f, Clamp01(dt * deceleration));
        // A free spin keeps its turns until it has lost a quarter of its speed.
        if (std::abs(_angularSpeed) < 0.75f * _maxAngularSpeedAchieved) DrainSpins();
    }
}

void CloningMachineWheel::TickBrakeSound() {
    if (!_breakSource) return;
    // The same 0.2 seconds as in ApplyFingerStill, so the sound lasts as long as the finger
    // brakes. Its volume follows the speed, full at 400 and above. Moving or lifting the finger
    // leads to the fade out below.
    if (_notMovedTouchTime > 0.2f) {
        const float volume = std::min(std::abs(_angularSpeed) / 400.0f, 1.0f);
        if (volume <= 0.0f || _breakSource->IsDone()) {
            _breakSource = nullptr;
            return;
        }
        if (_breakSource->Source) _breakSource->Source->SetVolume(volume * _breakSource->VolumeMultiplier);
        return;
    }
    _breakSource->FadeOut(0.1f);
    _breakSource = nullptr;
}

void CloningMachineWheel::Tick() {
    const float dt = hooks.DeltaTime();
    if (_panState && _panState->Touch) {
        const STTouch& touch = *_panState->Touch;
        if (touch.Ended()) {
            // Only a touch that ended as a release and had slid can flick the wheel. A touch that
            // ended in another way just lets go.
            Release(touch.State == STTouchState::Release && touch.Slided());
        } else if (_panState->CurrentTransformedPosition != _lastFingerPosition) {
            // Against the finger's own last place: a pooled state may be stepped more than once a frame.
            _lastFingerPosition = _panState->CurrentTransformedPosition;
            const float angle = FingerAngle();
            const float delta = AngleChange(_prevAngle, angle);
            // The angle is stored only after the difference is taken, so each movement counts
            // once.
            _prevAngle = angle;
            ApplyFingerMove(delta, dt);
        } else {
            ApplyFingerStill(dt);
        }
    }
    if (_angularSpeed != 0.0f && std::isfinite(_angularSpeed)) TickSpin(dt);
    // This comes after TickSpin, which skips a non-finite speed, so a bad value lasts one tick at
    // most and the wheel goes on from rest.
    if (!std::isfinite(_angularSpeed)) _angularSpeed = 0.0f;
    TickBrakeSound();
}

void CloningMachineWheel::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    _loopingSource = nullptr;
    _breakSource = nullptr;
    blurredRenderers.clear();
    rubberRenderers.clear();
    waterBubblesParticles = nullptr;
}

// [SECTION] CloningMachineMeterArrow ----------------------------------------------------------------

void CloningMachineMeterArrow::Setup() {
    // The rotations at Setup are the rest pose. Tick multiplies its extra turn onto them afresh,
    // so nothing accumulates on the pivots.
    if (meterPivot) _originalRotation = meterPivot->rotation();
    if (meterBoxPivot) _meterBoxOriginalRotation = meterBoxPivot->rotation();
    _extraRotation = engine::Quat::identity;
}

bool CloningMachineMeterArrow::ShouldReceiveTouch(const STTouchRef& touch) {
    if (touch && touch->State == STTouchState::Press && meterPivot) {
        const Vector3 at = touch->ScreenPositionAtDepthOnPlane(meterPivot->position().z);
        const Vector3 d = at - meterPivot->position();
        // A press on the meter only starts the tap timer. The method returns false in every case,
        // so the touch is not claimed and stays free for others.
        if (std::hypot(d.x, d.y) <= _radius) _pressedTime = 0.0f;
    }
    return false;
}

void CloningMachineMeterArrow::Tick() {
    if (!meterPivot) return;
    const float dt = hooks.DeltaTime();
    const float n = _wheel ? _wheel->GetNormalizedAngularSpeed() : 0.0f;
    const auto about = [](float degrees) { return engine::Quat::AngleAxis(degrees, engine::Vec3::forward); };
    // A tap goes before the wheel's speed: for about 0.1 seconds the arrow is pulled towards 45
    // degrees, then the timer returns to -1 and the arrow eases back to the reading.
    if (_pressedTime >= 0.0f) {
        _extraRotation = engine::Quat::Slerp(_extraRotation, about(45.0f), Clamp01(10.0f * dt));
        _pressedTime += dt;
        if (_pressedTime > 0.1f) _pressedTime = -1.0f;
    } else if (n > 0.0f) {
        // The curve gives up to 45 degrees when it runs from 0 to 1. Above 90 percent of the top
        // speed a tremble is added, growing to 10 degrees: at 0.95 it swings by 5.
        float a = Curve(normalizedWheelSpeedToAngleCurve, n) * 45.0f +
                  Clamp01((n - 0.9f) / 0.1f) * std::sin(40.0f * hooks.Now()) * 10.0f;
        if (_wheel && _wheel->GetAngularSpeed() < 0.0f) a = -a;
        _extraRotation = engine::Quat::Slerp(_extraRotation, about(a), Clamp01((5.0f + 5.0f * std::min(n, 1.0f)) * dt));
    } else {
        _extraRotation = engine::Quat::Slerp(_extraRotation, engine::Quat::identity, Clamp01(5.0f * dt));
    }
    meterPivot->SetRotation(_originalRotation * _extraRotation);
    if (!meterBoxPivot) return;
    float d = engine::Quat::ToEuler(_originalRotation).z - engine::Quat::ToEuler(_extraRotation).z;
    // Brings the difference into the range from -180 to 180, so that a pass through 0 degrees does
    // not look like a full turn: 350 becomes 890, then 170, then -10.
    d = std::fmod(d + 540.0f, 360.0f) - 180.0f;
    // The box rattles once the arrow is past 70 percent of a limit, which is 30 degrees on the
    // positive side and 45 on the other. A d of 27 gives (0.9 - 0.7) / 0.3 = 0.67, while -27 gives
    // 0. The factor is not capped, so it goes on growing beyond the limit.
    const float k = std::max(0.0f, (std::abs(d) / (d > 0.0f ? 30.0f : 45.0f) - 0.7f) / 0.3f);
    meterBoxPivot->SetRotation(_meterBoxOriginalRotation * engine::Quat::Euler(engine::Random::Range(-0.7f, 0.7f) * k,
                                                                               0.0f,
                                                                               engine::Random::Range(-1.0f, 1.0f) * k));
}

void CloningMachineMeterArrow::Destroy() { _wheel = nullptr; }

// [SECTION] CloningMachineWateringHose --------------------------------------------------------------

float CloningMachineWateringHose::WaterLevel(float spins) const {
    // The direction of the turns does not matter for the level. A full-strength count that is 0,
    // negative or NaN gives no water, which also avoids the division.
    if (!(spinsForMaxStrength > 0.0f) || !std::isfinite(spins)) return 0.0f;
    return Curve(normalizedWheelSpinsToWaterLevelCurve, std::abs(spins) / spinsForMaxStrength);
}

// The outlets fill one after another, each taking its own slice of the level. With four open
// outlets, a straight curve and a level of 0.6, the first two get 1, the third gets (0.6 - 0.5) /
// 0.25 = 0.4 and the last gets 0. If the first is covered, its share moves on and the second gets
// 2. The result has one entry per outlet, even when nothing flows.
std::vector<float> CloningMachineWateringHose::OutletStrengths(float spins, const std::vector<bool>& covered) const {
    const size_t count = covered.size();
    std::vector<float> strengths(count, 0.0f);
    // No turns for the full level pumps nothing.
    if (!(spinsForMaxStrength > 0.0f) || count == 0 || !std::isfinite(spins)) return strengths;
    const float f = std::abs(spins) / spinsForMaxStrength;
    if (f <= 0.01f) return strengths;
    const float level = WaterLevel(spins);
    const float n = static_cast<float>(count);
    const auto c = [&](float x) { return Curve(normalizedWheelSpinsToWaterLevelCurve, x); };
    float carried = 0.0f;
    for (size_t k = 0; k < count; ++k) {
        // Backward turns fill from the far end: with four outlets, k = 0 is outlet 3.
        const size_t i = spins >= 0.0f ? k : count - 1 - k;
        const float lo = c(static_cast<float>(k) / n), hi = c(static_cast<float>(k + 1) / n);
        // Where the curve is flat the slice has no height to divide by, so it counts as full or
        // empty.
        carried += hi - lo != 0.0f ? Clamp01((level - lo) / (hi - lo)) : (level >= hi ? 1.0f : 0.0f);
        // A covered outlet passes its water on.
        if (covered[i]) continue;
        // A trickle of 0.05 or less is dropped, not handed on, because the carried water is
        // cleared at each open outlet.
        if (carried > 0.05f) strengths[i] = carried;
        carried = 0.0f;
    }
    return strengths;
}

void CloningMachineWateringHose::Setup() {
    _startTime = hooks.Now();
    _wateringPoints.clear();
    for (size_t k = 0; k < wateringPoints.size(); ++k) {
        const auto& outlet = wateringPoints[k];
        InteractiveWateringPoint point;
        point.trans = outlet;
        // The factor is one semitone, so each outlet sounds two semitones above the one before,
        // and the outlet with k = 6 has twice the pitch of the first.
        point.tonePitch = std::pow(1.05946f, 2.0f * static_cast<float>(k));
        if (outlet) {
            point.pos = outlet->position();
            if (outlet->childCount() > 0) {
                point.spray = outlet->GetChild(0);
                point.spray->SetLocalScale(Vector3(0.0f));
            }
            if (auto parent = outlet->parent()) {
                point._originalPosition = parent->position();
                point._originalRotation = parent->rotation();
                const Vector3 up = parent->up();
                // A random blend between the world's up and the parent's own up, so that the
                // outlets do not all lean the same way when a bulge passes.
                point._pushDirection =
                    glm::normalize(engine::Vec3::up + (up - engine::Vec3::up) * engine::Random::Range(0.5f, 1.0f));
                point._pushedRotation =
                    engine::Quat::Slerp(parent->rotation(), engine::Quat::identity, engine::Random::Range(0.5f, 1.0f));
            }
        }
        // An empty outlet is added too. The index has to match the covered list, the strengths and
        // the number passed to WaterSeedling.
        _wateringPoints.push_back(point);
    }
    if (vibrationPivot) originalPos = vibrationPivot->localPosition();
    for (auto& p : hosePath._hoseWaterPoints) p.time = -1.0f;
    // Every slot starts free: out of the hose, with no size.
    for (auto& v : hosePath._deformValues) v = {0.0f, -42.0f, 0.0f, 0.0f};
    // Uploaded here because Tick does nothing for the first half second, and the hose would
    // otherwise be drawn with whatever the material held.
    if (hosePath.hoseMaterial)
        hosePath.hoseMaterial->SetVectorArray(HosePath::s_DeformLocalPosArrayId, hosePath._deformValues);
}

void CloningMachineWateringHose::HosePath::Tick(float dt, float n, float level, bool backwards) {
    _spawnTime += dt * CurveOr(wheelAngularSpeedToSpawnFactor, n, n);
    // At most one bulge starts per tick. If no slot is free the timer is not reset, so the bulge
    // starts as soon as one is found.
    bool due = _spawnTime > bulgeSpawnPeriod;
    // The level decides how far the bulges travel: a fifth of the path at level 0, the whole path
    // at level 1.
    const float end = 0.2f + 0.8f * std::min(std::abs(level), 1.0f);
    for (size_t i = 0; i < _hoseWaterPoints.size(); ++i) {
        auto& b = _hoseWaterPoints[i];
        if (due && b.time < 0.0f) {
            _spawnTime = 0.0f;
            b.time = 0.0f;
            b.speed = CurveOr(wheelAngularSpeedToBulgeSpeed, n, 0.5f);
            b.bulgeSize = CurveOr(wheelAngularSpeedToBulgeSize, n, n);
            b.flipDirection = backwards;
            due = false;
        }
        if (b.time < 0.0f) {
            _deformValues[i] = {0.0f, -42.0f, 0.0f, 0.0f};
            continue;
        }
        // The time always runs from 0 to 1; a backward bulge is only placed from the other end, so
        // a time of 0.25 lies at 0.75 of the path.
        b.position = path.GetPoint(b.flipDirection ? 1.0f - b.time : b.time);
        Vector3 p = hose ? hose->InverseTransformPoint(b.position) : b.position;
        // The bulge shrinks to nothing just before the end. At level 0.5 the end is 0.6, so it has
        // full size up to 0.45 and is gone at 0.52.
        const float s = b.bulgeSize * (1.0f - Clamp01((b.time - end + 0.15f) / 0.07f));
        if (b.time >= 1.0f || s <= 0.0f) {
            // Freeing the slot before the values are written sends this bulge to the material with
            // size 0 in the same tick.
            b.time = -1.0f;
            p.y = -42.0f;
        }
        _deformValues[i] = {p.x, p.y, p.z, b.time < 0.0f ? 0.0f : s};
        // The step comes after the write, so a new bulge is first shown at the very start of the
        // path.
        if (b.time >= 0.0f) b.time += b.speed * dt;
    }
    if (hoseMaterial) hoseMaterial->SetVectorArray(s_DeformLocalPosArrayId, _deformValues);
}

bool CloningMachineWateringHose::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press) return false;
    for (auto& p : _wateringPoints) {
        // An outlet that already holds a finger is skipped, so a second finger cannot replace the
        // first, and each press covers one outlet at most.
        if (p.touch) continue;
        const Vector3 at = touch->ScreenPositionAtDepthOnPlane(p.pos.z);
        if (std::hypot(at.x - p.pos.x, at.y - p.pos.y) <= 0.5f) {
            p.touch = touch;
            p.tapped = true;
            return true;
        }
    }
    return false;
}

void CloningMachineWateringHose::TickOutlets() {
    for (auto& p : _wateringPoints) {
        if (p.touch) {
            if (p.touch->Ended()) {
                p.touch = nullptr;
                p.tapped = false;
            } else {
                const Vector3 at = p.touch->ScreenPositionAtDepthOnPlane(p.pos.z);
                // A finger that slides off uncovers the outlet but stays tied to it, so sliding
                // back covers it again. Only the end of the touch frees the outlet.
                p.tapped = std::hypot(at.x - p.pos.x, at.y - p.pos.y) <= 0.5f;
            }
        }
        if (!p.trans || !p.trans->parent()) continue;
        Vector3 offset{0.0f};
        float amount = 0.0f;
        for (const auto& b : hosePath._hoseWaterPoints) {
            // Only bulges in the middle part of the path push the outlets.
            if (b.time < 0.3f || b.time >= 0.7f) continue;
            // The push fades with the distance from the outlet's rest place and is gone at 1. A
            // bulge of size 1 at a distance of 0.8 gives 0.04, which moves the outlet by 0.04 and
            // turns it 0.8 of the way to its pushed rotation.
            const float w =
                (1.0f - std::min(glm::distance(b.position, p._originalPosition), 1.0f)) * b.bulgeSize * 0.2f;
            offset = offset + p._pushDirection * w;
            amount += 20.0f * w;
        }
        // Place and rotation are built from the saved rest pose each tick, so the outlet returns
        // by itself once the bulge has passed.
        p.trans->parent()->SetPosition(p._originalPosition + offset);
        p.trans->parent()->SetRotation(engine::Quat::Slerp(p._originalRotation, p._pushedRotation, Clamp01(amount)));
    }
}

void CloningMachineWateringHose::Tick() {
    if (hooks.Now() - _startTime < 0.5f) return;
    const float dt = hooks.DeltaTime();
    const float n = _wheel ? _wheel->GetNormalizedAngularSpeed() : 0.0f;
    const float spins = _wheel ? _wheel->wheelSpins : 0.0f;
    if (vibrationPivot) {
        const Vector3 r = RandomUnit();
        const float shake = n > 0.1f ? 0.015f * std::min(n - 0.1f, 1.0f) : 0.0f;
        vibrationPivot->SetLocalPosition(
            MoveToward(vibrationPivot->localPosition(), originalPos + Vector3(r.x * shake, 0.0f, 0.0f), 15.0f * dt));
    }
    std::vector<bool> covered;
    // The flags come from new presses and from the last TickOutlets, which runs at the end of this
    // method.
    for (const auto& p : _wateringPoints) covered.push_back(p.tapped);
    const std::vector<float> strengths = OutletStrengths(spins, covered);
    auto hub = AudioHub::cloningMachine;
    for (size_t i = 0; i < _wateringPoints.size(); ++i) {
        auto& p = _wateringPoints[i];
        const float s = strengths[i];
        p.sprayStrength = s;
        // The spray stops growing at 1, but the watering below uses the full strength, so an
        // outlet that carries a covered neighbour's water feeds its seedling more.
        if (p.spray) p.spray->SetLocalScale(Vector3(std::min(s, 1.0f)));
        if (s <= 0.0f) continue;
        if (_patchManager) _patchManager->WaterSeedling(static_cast<int>(i), s * wateringSeedlingsSrength);
        if (hub && hub->cloningWaterSpray)
            p.loopingSource = AudioManager::PlayLoop(
                hub->cloningWaterSpray, p.loopingSource, 0.0f,
                CurveOr(strengthToVolumeModifier, s, std::min(s, 1.0f)) * hooks.FadeSoundLevel(), p.tonePitch);
    }
    // The bulges move before TickOutlets, which reads their positions and times to push the
    // outlets.
    hosePath.Tick(dt, n, WaterLevel(spins), spins < 0.0f);
    TickOutlets();
}

void CloningMachineWateringHose::Destroy() {
    _wateringPoints.clear();
    _wheel = nullptr;
    _patchManager = nullptr;
}

void RegisterCloningMachine() {
    UpdatePriorityHub::RegisterManagedType<CloningMachineWheel>();
    UpdatePriorityHub::RegisterManagedType<CloningMachineMeterArrow>();
    UpdatePriorityHub::RegisterManagedType<CloningMachineWateringHose>();
}

} // namespace Gruvio
