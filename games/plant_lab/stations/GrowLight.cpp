// The grow-light station's lamp, cable, lever and the plant's behaviour under the lamp (see the
// header).
//
// [SECTION] Shared
// [SECTION] The cable
// [SECTION] The lamp
// [SECTION] The power lever
// [SECTION] The plant under the lamp
// [SECTION] The station's settings
#include "games/plant_lab/stations/GrowLight.h"
#include "games/plant_lab/stations/StationMath.h"

#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/catalogue/NurtureEffectsConfiguration.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace Gruvio {

// [SECTION] Shared -----------------------------------------------------------------------------------

namespace {

using station_math::Clamp01;

// An angle in degrees mapped into (-180, 180].
float Signed180(float degrees) {
    // fmod keeps the sign of its input and stays within a full turn, so one correction either way
    // is enough: 270 becomes -90 and -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// An angle about z folded to (-90, 90] (a hinge's rest: its turn modulo a half turn).
float FoldHalfTurn(float degrees) {
    // 350 becomes 710, leaves 170 after the half turns and comes out as -10. Exactly 90 stays 90.
    float a = std::fmod(degrees + 360.0f, 180.0f);
    if (a < 0.0f) a += 180.0f;
    return a > 90.0f ? a - 180.0f : a;
}

// The margin is absolute, which suits the progress values from 0 to 1 and the joint limits
// compared here.
bool Near(float a, float b) { return std::abs(a - b) < 1e-5f; }

// A NaN or negative frame time counts as no time. A long stall counts as at most 0.25 s, so it
// cannot cook the plant or throw the cable in one step.
float StepSeconds(float dt) { return std::isfinite(dt) && dt > 0.0f ? std::min(dt, 0.25f) : 0.0f; }

engine::Color ToColor(const engine::Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

} // namespace

LightWiggleSettings LerpLightWiggleSettings(const LightWiggleSettings& a, const LightWiggleSettings& b,
                                            float progress) {
    const float t = Clamp01(progress);
    auto byte = [t](uint8_t x, uint8_t y) {
        // The difference is taken in float, so a falling channel does not wrap around. From 255 to
        // 190 at half way gives 222.5, which rounds to 223.
        return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    LightWiggleSettings out;
    out.color = {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
                 byte(a.color.a, b.color.a)};
    out.frequence = a.frequence + (b.frequence - a.frequence) * t;
    out.strength = a.strength + (b.strength - a.strength) * t;
    // The speed is not blended: the target's value holds from the first moment of the fade.
    out.speed = b.speed;
    return out;
}

// The cast gives null when the running scene is not a grow-light station, so callers have to test
// the result.
IGrowLightStation* CurrentGrowLightStation() {
    auto manager = GameManager::Instance();
    if (!manager || !manager->currentSceneController) return nullptr;
    return dynamic_cast<IGrowLightStation*>(manager->currentSceneController.get());
}

// [SECTION] The cable --------------------------------------------------------------------------------

void LampCable::Setup() {
    // The first entry is the root the cable hangs from and gets no offset of its own. Every later
    // link remembers how far it stood from the one before, which is the shape Follow restores.
    // This has to run before Follow.
    if (cableDataCollection.empty()) {
        engine::Debug::LogError("Cable data collection is empty, that won't work");
        _usable = false;
        return;
    }
    _usable = true;
    for (size_t i = 1; i < cableDataCollection.size(); ++i) {
        auto& link = cableDataCollection[i];
        const auto& previous = cableDataCollection[i - 1];
        if (!link.transform || !previous.transform) {
            engine::Debug::LogError("[LampCable] A cable link is missing; the cable stays still");
            // One missing link stops the whole cable, because Follow uses the links' transforms
            // without testing them again.
            _usable = false;
            return;
        }
        link.offset = link.transform->localPosition() - previous.transform->localPosition();
    }
}

void LampCable::Follow(float dt) {
    if (!_usable) return;
    dt = StepSeconds(dt);
    // The links run from the root outward, so each one chases a neighbour that has already moved
    // in this pass. A pull at the root reaches down the cable within a frame, weaker at each link
    // with a partial step.
    for (size_t i = 1; i < cableDataCollection.size(); ++i) {
        auto& link = cableDataCollection[i];
        const auto& previous = cableDataCollection[i - 1];
        const engine::Vector3 at = link.transform->localPosition();
        const engine::Vector3 want = previous.transform->localPosition() + link.offset;
        // A speed of 5 and a frame of 0.02 s close a tenth of the gap. At 0.25 s the product would
        // be 1.25, and the limit of 1 stops the link from overshooting.
        const float k = std::min(1.0f, dt * link.speed);
        link.transform->SetLocalPosition(at + (want - at) * k);
    }
}

void LampCable::Tick() { Follow(engine::Time::deltaTime()); }

engine::Vector3 LampCable::GetRootPosition() const {
    if (cableDataCollection.empty() || !cableDataCollection.front().transform) return engine::Vector3(0.0f);
    return cableDataCollection.front().transform->position();
}

void LampCable::SetRootPosition(const engine::Vector3& position) {
    // A place that is not finite is dropped, since it would pass from the root into the links
    // behind it. Only the root moves here; Follow brings the others after it.
    if (cableDataCollection.empty() || !cableDataCollection.front().transform || !Utils::IsFinite(position)) return;
    cableDataCollection.front().transform->SetPosition(position);
}

// [SECTION] The lamp ---------------------------------------------------------------------------------

float GrowLightLamp::Now() const { return clock ? clock() : engine::Time::time(); }

void GrowLightLamp::Setup() {
    if (!lampTransform) lampTransform = transform();
    // Finger positions are read on this plane, which faces along z at the depth of the station's
    // own transform.
    _interactionPlane = engine::Plane(engine::Vector3(0.0f, 0.0f, -1.0f), transform()->position());
    _restZRotations.clear();
    for (const auto& joint : lampJoints) {
        if (!joint) {
            // The placeholder keeps both lists in step, as RotationMultiplier pairs the last joint
            // with the last rest angle.
            _restZRotations.push_back(0.0f);
            continue;
        }
        const float rest = FoldHalfTurn(joint->transform()->localEulerAngles().z);
        _restZRotations.push_back(rest);
        auto limits = joint->limits();
        // The limits are made relative to the rest angle. With limits of -30 to 30 and a rest of
        // 10 they become -40 to 20. Running this twice on the same joints would shift them twice.
        limits.min -= rest;
        limits.max -= rest;
        joint->SetLimits(limits);
    }
    // The last sound's place starts 1 unit beside the lamp, and the first move sound is measured
    // from there.
    _prevMoveAudioPosition = lampTransform->position() + engine::Vector3(1.0f, 0.0f, 0.0f);
    if (sideCable) {
        _originalCablePosition = sideCable->GetRootPosition();
        // FixedTick moves the cable's root by how much this distance changes, so both values must
        // be taken before the lamp moves.
        _originalCableDistance = glm::length(_originalCablePosition - lampTransform->position());
    }
    // Tick scales the ray from this stored size and not from its present one, so the wiggle does
    // not add up over time.
    if (lightRayRenderer) _rayScale = lightRayRenderer->transform()->localScale();
    _lookAtTarget = lampTransform->position() + engine::Vector3(0.0f, -5.0f, 0.0f);
    // The objects are switched directly because SwitchLightsOn returns early when the lamp is
    // already in the wanted state.
    for (auto& go : lightOnObjects)
        if (go) go->SetActive(false);
    for (auto& go : lightOffObjects)
        if (go) go->SetActive(true);
    ApplyLook(_currentLightWiggleSettings);
    StartIntro();
}

void GrowLightLamp::StartIntro() {
    // The intro's curves are offsets from the place the lamp has now. That lets FixedTick start it
    // again from wherever the lamp has drifted.
    _introStartTime = Now();
    _isPlayingIntro = true;
    _startPosition = lampTransform ? lampTransform->position() : engine::Vector3(0.0f);
}

bool GrowLightLamp::IsCharacterSetup() {
    auto* station = CurrentGrowLightStation();
    auto plant = station ? station->StationPlant() : nullptr;
    auto character = plant ? plant->GetComponent<CharacterPlant>() : nullptr;
    if (!character || !character->collider) return false;
    // Besides answering, this refreshes the plant's top height, which the pull, the aim and the
    // lowest lamp height depend on. FixedTick therefore asks it first on every step.
    _characterHeight = character->collider->bounds().max().y;
    return true;
}

LampInfo GrowLightLamp::GetLampInfo() const {
    LampInfo info;
    if (!lampTransform) return info;
    info.position = lampTransform->position();
    const engine::Vector3 down = -lampTransform->up();
    // The light shines along the lamp's own down axis. If that has no length, straight down stands
    // in.
    info.lightDirection = glm::length(down) > 0.0f ? glm::normalize(down) : engine::Vector3(0.0f, -1.0f, 0.0f);
    info.affectsCharacter = _isOn;
    return info;
}

engine::Vector3 GrowLightLamp::PullTarget(const engine::Vector3& head, engine::Vector3 dragPoint,
                                          float characterHeight) {
    dragPoint.y = std::min(dragPoint.y, kMaxDragY);
    // The pull is weaker the lower the finger is: 0.2 of the way at the plant's top or below, 0.7
    // at half of kAbovePlant over it, and the full way from 0.8 of it upward.
    const float t = std::min(1.0f, Clamp01((dragPoint.y - characterHeight) / kAbovePlant) + 0.2f);
    engine::Vector3 target = head + t * (dragPoint - head);
    // However low the finger goes, the lamp keeps kAbovePlant above the plant's top, and it keeps
    // its own depth.
    target.y = std::max(target.y, characterHeight + kAbovePlant);
    target.z = head.z;
    return target;
}

void GrowLightLamp::FixedTick() {
    if (!lampTransform || !IsCharacterSetup()) return;
    if (_panState) {
        // A touch ends the intro for good; letting go does not resume it.
        _isPlayingIntro = false;
        if (!_panState->Touch || _panState->IsEnded()) {
            SwitchLightsOn(false);
            // The finger's place is used for the sound while there is still a touch. The state is
            // given back afterwards, since the touch is reached through it.
            if (_panState->Touch) AudioManager::PlayEffect(lightOff, *_panState->Touch, -1.0f, -1.0f);
            else AudioManager::PlayEffect(lightOff, lampTransform->position(), -1.0f, -1.0f);
            _panState->Unretain();
            _panState = nullptr;
        } else {
            SwitchLightsOn(true);
            // The level picks one of three ray loops, so it is held between 0 and 2 before it is
            // used as an index.
            const int level = std::clamp(_curIntensityLevel, 0, 2);
            _loopSources[level] =
                AudioManager::PlayLoop(rayLoops[level], _loopSources[level], lampTransform->position());
            engine::Vector3 p = _panState->CurrentTransformedPosition;
            if (Utils::IsFinite(p)) {
                p.y = std::min(p.y, kMaxDragY);
                MoveToTargetPosition(PullTarget(lampTransform->position(), p, _characterHeight));
                // The aim is eased toward the finger before the lamp is turned, so the turning
                // uses this step's aim.
                UpdateLookAtTarget(p);
                RotateToPosition(_lookAtTarget);
            }
        }
    } else if (_isPlayingIntro) {
        // With a delay of 1 s and a duration of 2 s, u is 0 through the delay and 0.5 two seconds
        // after the start. A duration of 0 gives 1 at once and so ends the intro in this step.
        const float u = introDuration > 0.0f ? Clamp01((Now() - _introStartTime - introDelay) / introDuration) : 1.0f;
        const float y = introYCurve.keyCount() > 0 ? introYCurve.Evaluate(u) : 0.0f;
        const float x = introXCurve.keyCount() > 0 ? introXCurve.Evaluate(u) : 0.0f;
        MoveToTargetPosition(_startPosition + engine::Vector3(x, _invertIntroYMovement ? -y : y, 0.0f));
        if (Near(u, 1.0f)) _isPlayingIntro = false;
        RotateToPosition(engine::Vector3(0.0f));
    } else {
        const engine::Vector3 at = lampTransform->position();
        // A lamp left untouched this far up and to the right is brought back by playing the intro
        // again from where it hangs, now with the vertical curve turned over.
        if (at.y > 11.0f && at.x > 3.0f) {
            _invertIntroYMovement = true;
            StartIntro();
        }
    }
    if (sideCable) {
        const float distance = glm::length(sideCable->GetRootPosition() - lampTransform->position());
        // The shift is added to the root's original place, so it does not pile up from step to
        // step. At a scale of 0.5, a distance grown by 2 moves the root 1 unit along +x.
        sideCable->SetRootPosition(
            _originalCablePosition +
            engine::Vector3(cableMovementScale * (distance - _originalCableDistance), 0.0f, 0.0f));
    }
}

// The lamp is pulled by a force and not placed, so its joints and its swing keep working. The
// force grows with the distance: at a fixed step of 0.02 s it is 80 per unit.
void GrowLightLamp::MoveToTargetPosition(engine::Vector3 target) {
    if (!lampRigidbody || !lampTransform) return;
    const engine::Vector3 head = lampTransform->position();
    // The lowest height is applied here as well because the intro comes this way without passing
    // through PullTarget.
    target.y = std::max(target.y, _characterHeight + kAbovePlant);
    engine::Vector3 force = engine::Time::fixedDeltaTime() * 4000.0f * (target - head);
    force.z = 0.0f;
    if (Utils::IsFinite(force)) lampRigidbody->AddForce(force);
    const engine::Vector3 body = lampRigidbody->position();
    const engine::Vector3 moved = body - _prevMoveAudioPosition;
    // A move sounds only after enough time and enough distance since the last sound, so a slow
    // drift or a quick tremble stays quiet. The distance is compared squared.
    if (Now() - _lastMoveSoundTime > MIN_TIME_BETWEEN_MOVE_AUDIO &&
        glm::dot(moved, moved) > MOVE_AUDIO_THRESHOLD_DISTANCE * MOVE_AUDIO_THRESHOLD_DISTANCE) {
        _prevMoveAudioPosition = body;
        _lastMoveSoundTime = Now();
        AudioManager::PlayEffect(lightMove, head, -1.0f, -1.0f);
    }
}

void GrowLightLamp::UpdateLookAtTarget(const engine::Vector3& dragPoint) {
    // With the finger at the plant's top the lamp aims at the finger itself. From kAbovePlant
    // higher it aims 5 units below the finger, so a raised lamp shines down.
    const float p = Clamp01((dragPoint.y - _characterHeight) / kAbovePlant);
    const engine::Vector3 aim = dragPoint + engine::Vector3(0.0f, -5.0f * p, 0.0f);
    _lookAtTarget += (aim - _lookAtTarget) * Clamp01(5.0f * engine::Time::deltaTime());
}

float GrowLightLamp::RotationMultiplier(float angle) const {
    // Without a last joint or a damping curve the turning is not weakened.
    if (lampJoints.empty() || !lampJoints.back() || dampingCurve.keyCount() == 0 || !lampTransform) return 1.0f;
    const auto& last = lampJoints.back();
    // The rest angle is taken off because Setup made the joint's limits relative to it.
    const float x = FoldHalfTurn(lampTransform->localEulerAngles().z) - _restZRotations.back();
    const auto limits = last->limits();
    if (Near(limits.max, limits.min)) return 1.0f;
    // n is the share of the range still open in the positive direction. With limits of -40 to 20
    // and x at 5 it is 15 / 60 = 0.25: a positive turn reads the curve at 0.25 and a negative one
    // at 0.75.
    const float n = (limits.max - x) / (limits.max - limits.min);
    return angle > 0.0f ? dampingCurve.Evaluate(n) : dampingCurve.Evaluate(1.0f - n);
}

void GrowLightLamp::RotateToPosition(const engine::Vector3& target) {
    if (!lampRigidbody || !lampTransform) return;
    const engine::Vector3 head = lampTransform->position();
    engine::Vector3 to = target - head;
    to.z = 0.0f;
    const engine::Vector3 down = -lampTransform->up();
    // Too short a vector has no direction, and the angle between them would mean nothing.
    if (glm::length(to) < 1e-4f || glm::length(down) < 1e-4f) return;
    // The sign makes the lamp turn the shorter way: a difference of 350 degrees is handled as -10.
    // Depth was removed above, so the turn stays about z.
    const float angle = Signed180(engine::Quat::ToEuler(engine::Quat::FromToRotation(down, to)).z);
    const float torque = angle * rotatonSpeedMultiplier * RotationMultiplier(angle) * engine::Time::fixedDeltaTime();
    if (std::isfinite(torque)) lampRigidbody->AddTorque(engine::Vector3(0.0f, 0.0f, torque));
}

void GrowLightLamp::SwitchLightsOn(bool on) {
    // FixedTick calls this on every step of a drag, and the early return keeps it from switching
    // the objects again each time.
    if (_isOn == on) return;
    _isOn = on;
    for (auto& go : lightOnObjects)
        if (go) go->SetActive(on);
    for (auto& go : lightOffObjects)
        if (go) go->SetActive(!on);
}

void GrowLightLamp::SetIntensityLevel(int level) { _curIntensityLevel = std::clamp(level, 0, 2); }

void GrowLightLamp::ApplyLook(const LightWiggleSettings& settings) {
    auto apply = [&](const engine::Ref<engine::Material>& material, bool drawnInTheColour) {
        // Either material may be missing; its part of the look is then skipped and the other still
        // gets its own.
        if (!material) return;
        material->SetColor("_TintColor", ToColor(settings.color));
        // (the ray is drawn in the colour itself; the lit scenery keeps its own)
        if (drawnInTheColour) material->SetColor(ToColor(settings.color));
        material->SetFloat("_wiggleFreq", settings.frequence);
        material->SetFloat("_wiggleSpeed", settings.speed);
        material->SetFloat("_wiggleStrength", settings.strength);
    };
    if (lightRayRenderer) apply(lightRayRenderer->material(), true);
    // The station's lit scenery gets the same tint and wiggle, so the light on it matches the ray.
    if (auto* station = CurrentGrowLightStation()) apply(station->GetSpotLitMaterial(), false);
}

void GrowLightLamp::FadeInLightWiggleSettings(const LightWiggleSettings& settings, float duration) {
    // A lamp that is off takes the new look at once, as there is nothing to see fading. Durations
    // of 0 or NaN come here too, so Tick does not divide by them.
    if (!_isOn || !(duration > 0.0f)) {
        _currentLightWiggleSettings = _targetLightWiggleSettings = settings;
        _fadingLight = false;
        ApplyLook(settings);
        return;
    }
    // _currentLightWiggleSettings keeps the old look until Tick finishes the fade, because Tick
    // blends from it on every frame.
    _targetLightWiggleSettings = settings;
    _lightSettingsChangeStartTime = Now();
    _lightSettingsChangeDuration = duration;
    _fadingLight = true;
}

void GrowLightLamp::Tick() {
    // The pan is brought up to date here; FixedTick then reads its position and whether it has
    // ended.
    if (_panState) _panState->Update();
    if (_fadingLight) {
        const float progress = Clamp01((Now() - _lightSettingsChangeStartTime) / _lightSettingsChangeDuration);
        ApplyLook(LerpLightWiggleSettings(_currentLightWiggleSettings, _targetLightWiggleSettings, progress));
        if (Near(progress, 1.0f)) {
            // The target becomes the current look only at the end. Changing it earlier would move
            // the start of the blend while it runs.
            _currentLightWiggleSettings = _targetLightWiggleSettings;
            _fadingLight = false;
        }
    }
    // The ray's wiggle: its width breathes with the level's frequency, speed and strength.
    if (lightRayRenderer && _isOn) {
        const auto& s = _currentLightWiggleSettings;
        // With speed and frequency 1 the wave peaks at 0.25 s; a strength of 0.03 then makes the
        // ray 1.03 times as wide. Its length along y stays the same.
        const float wave = std::sin(Now() * s.speed * s.frequence * 6.2831853f) * s.strength;
        const float across = std::isfinite(wave) ? 1.0f + wave : 1.0f;
        lightRayRenderer->transform()->SetLocalScale({_rayScale.x * across, _rayScale.y, _rayScale.z * across});
    }
}

bool GrowLightLamp::ShouldReceiveTouch(const STTouchRef& touch) {
    // Only a fresh press that nothing else has used starts a drag, and a second finger is refused
    // while the first still holds the lamp.
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState || !lampCollider) return false;
    auto camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    return lampCollider->Raycast(touch->ToRay(camera.get()), hit, 100.0f);
}

void GrowLightLamp::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    // The state is retained, so it has to be given back once: FixedTick does so when the finger
    // lifts, Destroy when the lamp goes first.
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [this](const STTouch& t) { return t.PositionOnPlane(_interactionPlane, nullptr); });
    const engine::Vector3 at = lampTransform ? lampTransform->position() : transform()->position();
    // Only the sounds start here. The lamp itself lights up in the next FixedTick, which sees the
    // pan state.
    AudioManager::PlayEffect(lightOn, at, -1.0f, -1.0f);
    AudioManager::PlayEffect(rayOnEffects[std::clamp(_curIntensityLevel, 0, 2)], at, -1.0f, -1.0f);
}

void GrowLightLamp::Destroy() {
    // The touch state's position function holds a pointer to this lamp, so the state is given up
    // before the lamp goes.
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    lampJoints.clear();
    sideCable = nullptr;
    lightOnObjects.clear();
    lightOffObjects.clear();
}

// [SECTION] The power lever --------------------------------------------------------------------------

float LampPowerLever::Now() const { return clock ? clock() : engine::Time::time(); }

void LampPowerLever::Setup() {
    _levelCount = static_cast<int>(levelSettings.size());
    // Three levels between -30 and 30 degrees stand 30 apart. A single level gives 0 and avoids
    // dividing by zero.
    _angleBetweenLevels = _levelCount > 1 ? (maxRotation - minRotation) / static_cast<float>(_levelCount - 1) : 0.0f;
    // The level count must be known first, as ChangeLevel does nothing while it is 0.
    ChangeLevel(_currentLevel);
    _originalXRotation = leverTransform ? leverTransform->eulerAngles().x : 0.0f;
    _levelPositions.clear();
    const engine::Vector3 root = leverRootTransform ? leverRootTransform->position() : transform()->position();
    // For each level this finds where the handle's tip would be: levelReach out from the root,
    // turned about x by the level's angle. The finger is later compared with these points.
    for (int i = 0; i < _levelCount; ++i)
        _levelPositions.push_back(
            root + levelReach * (engine::Quat::Euler(_originalXRotation + i * _angleBetweenLevels, 0.0f, 0.0f) *
                                 engine::Vector3(0.0f, 0.0f, 1.0f)));
    _interactionPlane =
        engine::Plane(engine::Vector3(0.0f, 0.0f, 1.0f), _levelPositions.empty() ? root : _levelPositions[0]);
}

void LampPowerLever::ChangeLevel(int level) {
    if (_levelCount <= 0) return;
    // The bound is the count taken in Setup, so levelSettings must not shrink afterwards.
    level = std::clamp(level, 0, _levelCount - 1);
    if (lamp) lamp->SetIntensityLevel(level);
    _currentLevel = level;
    // Only an animation that is already running switches to the new level's state. On a dark lamp
    // the lever stays idle until Tick sees the light.
    if (_animating) AnimateLevel(level);
    if (lamp) lamp->FadeInLightWiggleSettings(levelSettings[static_cast<size_t>(level)].lightWiggleSettings, 0.3f);
}

void LampPowerLever::AnimateLevel(int level) {
    // There are states for three levels, so a higher level uses the last one.
    _animationState = kLevelStates[std::clamp(level, 0, 2)];
    if (crossFade) crossFade(_animationState, 0.5f);
    _animating = true;
}

void LampPowerLever::StopAnimating() {
    _animationState = kIdleState;
    if (crossFade) crossFade(_animationState, 1.0f);
    _animating = false;
}

void LampPowerLever::StartTransitionToLevel(int level) {
    // This only notes the start; Tick sees the progress below 1 and begins the turn. The angle is
    // read from the lever as it stands, so a new target in mid-turn goes on from there without a
    // jump.
    _levelChangeStartTime = Now();
    _levelChangeStartAngle = leverRootTransform ? ClosestToZeroAngle(leverRootTransform->localEulerAngles().x) : 0.0f;
    _targetLevel = level;
}

float LampPowerLever::TransitionProgress() const {
    // The one value both starts and ends a turn: below 1 a change is under way, and 1 means it is
    // done.
    return Clamp01((Now() - _levelChangeStartTime) / _levelChangeDuration);
}

int LampPowerLever::LevelClosestToPosition(const engine::Vector3& position) const {
    int best = 0;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < _levelPositions.size(); ++i) {
        // Measured across the touch plane: the finger's point lies on it and the levels stand at
        // different depths off it, so a depth term would pull a tap toward the nearer level.
        const engine::Vector3 d = _levelPositions[i] - position;
        const float squared = d.x * d.x + d.y * d.y;
        // The first level is taken without a comparison, and on a tie the lower level wins. With
        // no levels the result is 0.
        if (i == 0 || squared < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = squared;
        }
    }
    return best;
}

float LampPowerLever::ClosestToZeroAngle(float angle) {
    if (!std::isfinite(angle)) return 0.0f;
    // Euler angles may come back as 350 for a lever at -10. Turning from 350 would take the long
    // way round, so the angle is brought near zero first.
    return Signed180(std::fmod(angle + 720.0f, 360.0f));
}

void LampPowerLever::ReleasePan() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
}

void LampPowerLever::Tick() {
    const float dt = StepSeconds(engine::Time::deltaTime());
    if (_panState) {
        _panState->Update();
        if (!_panState->Touch || _panState->IsEnded()) {
            // A touch that moved no level counts as a tap and steps to the next one, wrapping
            // around: with three levels, level 2 goes to 0.
            if (!_touchHasChangedLevel && _levelCount > 0) StartTransitionToLevel((_currentLevel + 1) % _levelCount);
            _touchHasChangedLevel = false;
            ReleasePan();
        } else {
            const int closest = LevelClosestToPosition(_panState->CurrentTransformedPosition);
            // Comparing with the target and not with the current level starts the turn once.
            // Otherwise it would start again on every frame until the turn had ended.
            if (closest != _targetLevel) {
                StartTransitionToLevel(closest);
                _touchHasChangedLevel = true;
            }
        }
    }
    if (leverTransform) {
        // The lever swells by a tenth while held and eases back afterwards.
        const float want = _panState ? 1.1f : 1.0f;
        const float now = leverTransform->localScale().x;
        leverTransform->SetLocalScale(engine::Vector3(now + (want - now) * Clamp01(7.0f * dt)));
    }
    const bool lit = lamp && lamp->isOn();
    // The lever follows the lamp's light: its level animation runs while the lamp is lit and stops
    // when it goes dark.
    if (lit && !_animating) AnimateLevel(_currentLevel);
    else if (!lit && _animating) StopAnimating();
    if (_state == State::Transitioning && leverRootTransform) {
        const float u = TransitionProgress();
        const float shaped = levelChangeCurve.keyCount() > 0 ? levelChangeCurve.Evaluate(u) : u;
        const float a = _levelChangeStartAngle;
        // From 30 degrees toward level 2 at 30 degrees a level, a shaped progress of 0.5 gives 30
        // + 0.5 * (60 - 30) = 45.
        const float angle = a + shaped * (_angleBetweenLevels * static_cast<float>(_targetLevel) - a);
        if (std::isfinite(angle)) leverRootTransform->SetLocalEulerAngles({angle, 0.0f, 0.0f});
    }
    // The state check: a turn started in the last 0.3 s begins the transition; its end applies it.
    if (_state == State::Idle && TransitionProgress() < 1.0f) {
        AudioManager::PlayEffect(lightLeverGrab, 0.0f, -1.0f, -1.0f);
        _state = State::Transitioning;
    } else if (_state == State::Transitioning && TransitionProgress() >= 1.0f) {
        // The last frame rarely lands on exactly 1, so the lever is set to its exact end angle.
        // The lamp takes the new level only now, at the end of the turn.
        if (leverRootTransform)
            leverRootTransform->SetLocalEulerAngles(
                {_angleBetweenLevels * static_cast<float>(_targetLevel), 0.0f, 0.0f});
        ChangeLevel(_targetLevel);
        _state = State::Idle;
    }
}

bool LampPowerLever::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || !collider) return false;
    if (_panState && _state == State::Transitioning) return false;
    if (_panState) return false;
    auto camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    return collider->Raycast(touch->ToRay(camera.get()), hit, 100.0f);
}

void LampPowerLever::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [this](const STTouch& t) { return t.PositionOnPlane(_interactionPlane, nullptr); });
    // Each touch starts as a possible tap; Tick sets the flag once the finger picks another level.
    _touchHasChangedLevel = false;
}

void LampPowerLever::Destroy() {
    // The touch state's position function points at this lever, so the state must not outlive it.
    ReleasePan();
    lamp = nullptr;
    crossFade = nullptr;
}

// [SECTION] The plant under the lamp -----------------------------------------------------------------

void CharacterGrowLightController::Setup() { _station = CurrentGrowLightStation(); }

// The total goes on growing past the needed time, and the clamp holds the progress at 1.
float CharacterGrowLightController::CookedProgress() const { return Clamp01(_inLightTotal / REQUIRED_TIME_IN_LIGHT); }

float CharacterGrowLightController::PointDistanceToLightRay(const engine::Vector3& point) const {
    const engine::Vector3 dir = _lampInfo.lightDirection;
    const float length = glm::length(dir);
    if (!(length > 0.0f)) return glm::length(point - _lampInfo.position);
    // The cross product with a unit direction is the distance at right angles to the ray's line.
    // For a lamp at (0, 10, 0) shining straight down, a point at (3, 2, 0) is 3 away, whatever its
    // height.
    return glm::length(glm::cross(dir / length, point - _lampInfo.position));
}

bool CharacterGrowLightController::ShouldMove() const {
    return _wantsToMoveDuration >= (_station ? _station->MoveDelay() : 1.0f);
}

bool CharacterGrowLightController::HasWalkTarget(engine::Vector3& target) const {
    // The target is written even when the answer is false, so callers should go by the returned
    // value.
    target = _target;
    return _hasTarget;
}

bool CharacterGrowLightController::WillEvolveFromWarm() const {
    // When the function is set, it decides alone and the plant's nurture effects are not asked.
    if (willEvolveFromWarm) return willEvolveFromWarm();
    return _character && _character->nurtureEffects && _character->nurtureEffects->WillEvolve(NurtureEffectType::Warm);
}

float CharacterGrowLightController::AvoidTargetX(float hitX, float vx, float speed, float velocityX) {
    // Both choices lie half a unit beyond the push range, so a plant that arrives is out of the
    // light and its wish to move resets.
    const float left = hitX - (LIGHT_PUSH_RANGE + 0.5f), right = hitX + (LIGHT_PUSH_RANGE + 0.5f);
    if (left <= -MOVEMENT_RANGE) return right;
    if (right >= MOVEMENT_RANGE) return left;
    // A plant already moving keeps its direction, so it does not turn back and forth when the
    // light crosses it. One standing still goes to the side of the ray it is on.
    const bool goLeft = speed > 0.5f ? velocityX < 0.0f : vx < 0.0f;
    return goLeft ? left : right;
}

void CharacterGrowLightController::Tick() {
    // The station is looked up again as long as none has been found, since the plant may be set up
    // before it.
    if (!_station) Setup();
    Step(engine::Time::deltaTime(), _station ? _station->GetLampInfo() : LampInfo{});
}

void CharacterGrowLightController::Step(float dt, const LampInfo& lamp) {
    dt = StepSeconds(dt);
    _lampInfo = lamp;
    // Once the evolution has begun, nothing here may steer, tint or animate the plant any more.
    if (!_character || _evolutionStarted) return;
    bool cooking = false;
    if (!lamp.affectsCharacter) {
        // Darkness resets only how long the light has been on. The cooking progress in
        // _inLightTotal is kept for the next time.
        _lightOnDuration = 0.0f;
    } else {
        _lightOnDuration += dt;
        const engine::Vector3 plant = _character->transform()->position();
        // The ray against the level plane through the plant.
        const engine::Vector3 dir = glm::length(lamp.lightDirection) > 0.0f ? glm::normalize(lamp.lightDirection)
                                                                            : engine::Vector3(0.0f, -1.0f, 0.0f);
        // This is how far along the ray the plant's level lies. From a height of 10 down to 0 with
        // direction y of -1 it is 10. A level ray gets -1, and a lamp pointing away from the plant
        // also comes out negative; both are skipped.
        const float enter = std::abs(dir.y) > 1e-6f ? (plant.y - lamp.position.y) / dir.y : -1.0f;
        if (enter > 0.0f && std::isfinite(enter)) {
            const engine::Vector3 hit = lamp.position + dir * enter;
            const float d = PointDistanceToLightRay(plant);
            // Cooking is judged by the distance to the ray itself and not to the spot where it
            // meets the floor.
            if (d < LIGHT_COOK_RANGE) {
                cooking = true;
                UpdateCookingProgress(d, dt);
                // The call above may have started the evolution, and walking or looking about now
                // would disturb its reaction.
                if (_evolutionStarted) return;
                auto voice = _character->characterVoice;
                const bool likes = _character->blueprint && _character->blueprint->likesLight;
                if (voice && voice->Available(1.0f)) {
                    using V = CharacterVoice::VoiceEffect;
                    voice->PlayVoice(WillEvolveFromWarm() ? V::happyEvolution
                                     : likes              ? V::feelNice
                                                          : V::annoyedGrunt,
                                     0.0f);
                }
            }
            // These run even outside the cooking range, so a plant that likes light walks to it
            // from afar.
            if (_character->blueprint && _character->blueprint->likesLight) MoveToLight(dt);
            else AvoidLight(dt, hit, plant - hit);
            LookAtLight(plant - hit);
        }
    }
    Animate();
    // The warm glow: while cooking, and after the threshold at the progress reached.
    const float strength = cooking ? 0.5f + CookedProgress() : _hasReachedThreshold ? CookedProgress() : 0.0f;
    // While cooking, half the progress gives a strength of 1.0 and so 10 * dt for this frame. The
    // particle system is made on first use and kept.
    if (strength > 0.0f && _character->nurtureEffects) {
        if (!_warmParticleSystem) _warmParticleSystem = _character->nurtureEffects->InitWarmParticleSystem();
        if (_warmParticleSystem) _warmParticleSystem->Emit(strength * dt * 10.0f);
    }
}

void CharacterGrowLightController::UpdateCookingProgress(float d, float dt) {
    const float before = CookedProgress();
    // Nearness speeds up the cooking: a second counts fully at the ray's centre, 0.65 halfway out
    // and just over 0.3 at the edge. The caller has already tested that d is within the range.
    _inLightTotal += dt * ((1.0f - d / LIGHT_COOK_RANGE) * 0.7f + 0.3f);
    const float progress = CookedProgress();
    auto effects = _character->nurtureEffects;
    // Once the progress is full it no longer changes, so the tint and the anticipation are not
    // sent again.
    if (!Near(progress, before)) {
        if (auto config = NurtureEffectsConfiguration::Get())
            _character->SetTint(config->warmTintColor, progress * config->maxWarmTintAmount, 10.0f,
                                config->greenTintAmountMultiplier);
        if (effects) effects->CheckForEvolutionAnticipation(NurtureEffectType::Warm, progress);
    }
    if (ShouldEvolve() && WillEvolveFromWarm()) {
        // The flag is set before the reaction and the evolution are started; Step tests it as soon
        // as this returns.
        _evolutionStarted = true;
        if (_character->characterAnimator && _character->characterReactor)
            _character->characterReactor->React(ReactionEnum::EvolutionBuildup, 0.0f, -1.0f, false);
        if (effects) effects->CheckForEvolution(NurtureEffectType::Warm);
        return;
    }
    // This happens once, when a full plant did not evolve above. The saved type notes that warmth
    // was the effect reached.
    if (!_hasReachedThreshold && Near(progress, 1.0f)) {
        _hasReachedThreshold = true;
        NurtureEffects::SavedType = NurtureEffectType::Warm;
        if (effects) effects->PlayTrigger();
    }
}

void CharacterGrowLightController::SendTo(const engine::Vector3& target, const engine::Vector3& facing) {
    // The target is remembered even if the plant has no locomotion that can walk to it, so
    // HasWalkTarget still reports it.
    _hasTarget = true;
    _target = target;
    if (auto walk = std::dynamic_pointer_cast<TouchLocomotion>(_character->locomotion))
        walk->SetTarget(target, facing, false);
}

void CharacterGrowLightController::MoveToLight(float dt) {
    const engine::Vector3 plant = _character->transform()->position();
    // The wait counts up only while the lamp is more than 0.2 to the side, and coming closer
    // starts it over. Passing the lamp quickly across does not set the plant walking.
    if (std::abs(plant.x - _lampInfo.position.x) > 0.2f) _wantsToMoveDuration += dt;
    else _wantsToMoveDuration = 0.0f;
    if (!ShouldMove()) return;
    engine::Vector3 target{_lampInfo.position.x, 0.0f, _lampInfo.position.z};
    const float length = glm::length(target);
    // A target too far out is drawn back toward the origin along its own direction; one at twice
    // MOVEMENT_RANGE is halved.
    if (length > MOVEMENT_RANGE) target *= MOVEMENT_RANGE / length;
    SendTo(target, {0.0f, 0.0f, 1.0f});
}

void CharacterGrowLightController::AvoidLight(float dt, const engine::Vector3& hit, const engine::Vector3& v) {
    // Depth is left out. As the hit lies level with the plant, this is in effect the sideways
    // distance to the light.
    const float across = glm::length(engine::Vector2(v.x, v.y));
    if (across < LIGHT_PUSH_RANGE) _wantsToMoveDuration += dt;
    else _wantsToMoveDuration = 0.0f;
    if (!ShouldMove()) return;
    const float speed = glm::length(_character->velocity);
    SendTo({AvoidTargetX(hit.x, v.x, speed, _character->velocity.x), 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f});
}

engine::Vector3 CharacterGrowLightController::AvoidLookPoint(const engine::Vector3& plant, float vx, float h,
                                                             float maxBendAngle, float minBendAngle) {
    constexpr float kDegToRad = 3.14159265f / 180.0f;
    // A plant of height h bent b degrees from upright-to-floor terms looks at the floor h * tan(90
    // - b) away, so the larger bend gives the nearer point. For h = 1, 60 degrees gives about 0.58
    // and 10 degrees about 5.67.
    const float nearest = h * std::tan((90.0f - std::clamp(maxBendAngle, 0.0f, 90.0f)) * kDegToRad);
    const float furthest = h * std::tan((90.0f - std::clamp(minBendAngle, 0.5f, 90.0f)) * kDegToRad);
    // The smaller value is passed first because std::clamp needs its bounds in order, even when
    // the two angles are given the wrong way round.
    float offset = std::clamp(std::abs(vx), std::min(nearest, furthest), std::max(nearest, furthest));
    if (!std::isfinite(offset)) offset = 0.0f;
    if (vx <= 0.0f) offset = -offset;
    return {plant.x + offset, plant.y, plant.z + 1.5f * std::abs(offset)};
}

void CharacterGrowLightController::LookAtLight(const engine::Vector3& v) {
    auto reactor = _character->characterReactor;
    auto lookAt = _character->lookAt;
    if (!reactor || !lookAt) return;
    const engine::Vector3 plant = _character->transform()->position();
    if (_character->blueprint && _character->blueprint->likesLight) {
        // Bent toward the lamp: the head's up leans at it while it looks ahead.
        const engine::Vector3 up = _lampInfo.position - plant;
        // With the lamp on the plant's own spot there is no direction to lean in, and the former
        // up vector stays.
        if (glm::length(up) > 1e-4f && std::isfinite(glm::length(up))) lookAt->upVector = glm::normalize(up);
        reactor->LookAt(lookAt->transform()->position() + 10.0f * _character->transform()->forward(), 0.2f, 0.5f, 0.5f,
                        false);
        return;
    }
    // Bent away, looking down at the floor on the far side from the ray.
    float h = 1.0f;
    // The height is the collider's top above the plant's origin. Without a usable one 1 is taken,
    // so the look point does not collapse onto the plant.
    if (_character->collider) h = _character->collider->bounds().max().y - plant.y;
    if (!std::isfinite(h) || h <= 0.0f) h = 1.0f;
    const float maxBend = _station ? _station->MaxAvoidBendAngle() : 60.0f;
    const float minBend = _station ? _station->MinAvoidBendAngle() : 10.0f;
    reactor->LookAt(AvoidLookPoint(plant, v.x, h, maxBend, minBend), 0.0f, 0.8f, 2.0f, false);
}

void CharacterGrowLightController::Animate() {
    auto reactor = _character->characterReactor;
    if (!reactor || !_character->characterAnimator) return;
    // The plant reacts only after the light has been on for a while, so a short flash draws no
    // reaction.
    const bool shone = _lightOnDuration >= (_station ? _station->AnimationDelay() : 1.0f);
    if (WillEvolveFromWarm()) {
        // An evolving plant shows its build-up while lit. In the dark it is calmed, unless the
        // threshold has been reached.
        if (shone) reactor->React(ReactionEnum::EvolutionBuildup, 0.4f, -1.0f, false);
        else if (!_hasReachedThreshold) reactor->StopReaction(1.0f);
        return;
    }
    // A plant about to walk gets no new reaction from here.
    if (!shone || ShouldMove()) return;
    const bool likes = _character->blueprint && _character->blueprint->likesLight;
    reactor->React(likes ? ReactionEnum::StationLike : ReactionEnum::StationDislike, 0.5f, 1.0f, false);
}

// [SECTION] The station's settings --------------------------------------------------------------------

namespace {

LampPowerLever::LevelSettings MakeLevel(engine::Color32 colour, float speed, float strength, float frequence) {
    LampPowerLever::LevelSettings level;
    // The values go in by position, so this order has to match the members of the settings struct.
    level.lightWiggleSettings = {colour, speed, strength, frequence};
    return level;
}

// A number at `key` within [low, high] (a NaN is out of every range).
bool ReadSetting(const nlohmann::json& item, const char* key, double low, double high, float& out) {
    if (!item.is_object() || !item.contains(key) || !item[key].is_number()) return false;
    const double d = item[key].get<double>();
    // out is written only after this test passes, so a refused value leaves what the caller had.
    // Both ends of the range are allowed.
    if (!(d >= low && d <= high)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadColour(const nlohmann::json& item, engine::Color32& out) {
    if (!item.contains("color") || !item["color"].is_array() || item["color"].size() != 4) return false;
    std::uint8_t bytes[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& v = item["color"][i];
        // Whole numbers only: 255.0 is refused. The bytes are collected first, so a bad fourth
        // channel leaves out untouched.
        if (!v.is_number_integer()) return false;
        const auto b = v.get<std::int64_t>();
        if (b < 0 || b > 255) return false;
        bytes[i] = static_cast<std::uint8_t>(b);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

std::optional<std::vector<LampPowerLever::LevelSettings>> ReadLevels(const nlohmann::json& levels) {
    using L = GrowLightSettingsLimits;
    // An empty list is refused, since the lever would have no level to stand at.
    if (!levels.is_array() || levels.empty() || levels.size() > static_cast<std::size_t>(L::kMaxLevels))
        return std::nullopt;
    std::vector<LampPowerLever::LevelSettings> out;
    for (const auto& item : levels) {
        LampPowerLever::LevelSettings level;
        auto& w = level.lightWiggleSettings;
        // One bad entry refuses the whole list. Skipping it instead would shift the later levels
        // to other lever positions.
        if (!item.is_object() || !ReadColour(item, w.color) ||
            !ReadSetting(item, "speed", 0.0, L::kMaxLevelSpeed, w.speed) ||
            !ReadSetting(item, "strength", 0.0, L::kMaxStrength, w.strength) ||
            !ReadSetting(item, "frequence", 0.0, L::kMaxFrequence, w.frequence))
            return std::nullopt;
        out.push_back(level);
    }
    return out;
}

std::optional<std::vector<float>> ReadCable(const nlohmann::json& cable) {
    using L = GrowLightSettingsLimits;
    if (!cable.is_array() || cable.size() > static_cast<std::size_t>(L::kMaxCableLinks)) return std::nullopt;
    std::vector<float> out;
    for (const auto& item : cable) {
        float speed = 0.0f;
        // A speed of 0 is refused although it is in the range, because Follow would then never
        // move that link. Unlike the levels, an empty list is accepted here.
        if (!ReadSetting(item, "speed", 0.0, L::kMaxCableSpeed, speed) || !(speed > 0.0f)) return std::nullopt;
        out.push_back(speed);
    }
    return out;
}

} // namespace

GrowLightSettings DefaultGrowLightSettings() {
    GrowLightSettings settings;
    // There are three levels to match the three lever states and ray loops, and speed, strength
    // and frequency rise from one to the next.
    settings.levels = {MakeLevel({255, 236, 150, 255}, 1.0f, 0.03f, 1.0f),
                       MakeLevel({255, 190, 110, 255}, 2.0f, 0.06f, 1.5f),
                       MakeLevel({255, 140, 110, 255}, 3.5f, 0.1f, 2.0f)};
    settings.cableSpeeds = {5.0f, 4.0f, 3.0f};
    return settings;
}

GrowLightSettings ReadGrowLightSettings(std::string_view text, std::vector<std::string>* problems) {
    const auto say = [&](const char* line) {
        if (problems) problems->emplace_back(line);
    };
    // The result starts complete, so whatever cannot be read below keeps its built-in value.
    GrowLightSettings settings = DefaultGrowLightSettings();
    // With exceptions turned off, broken text gives a discarded value that is tested next, and the
    // caller need not catch a parse error.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        say("the grow light's settings are not a table; the built-in levels and cable are used");
        return settings;
    }
    // Levels and cable are judged apart: a bad cable does not cost the levels that were read. A
    // missing key is reported like a bad value.
    if (auto levels = json.contains("levels") ? ReadLevels(json["levels"]) : std::nullopt)
        settings.levels = std::move(*levels);
    else say("the grow light's lever levels are missing or out of range; the built-in levels are used");
    if (auto cable = json.contains("cable") ? ReadCable(json["cable"]) : std::nullopt)
        settings.cableSpeeds = std::move(*cable);
    else say("the grow light's cable links are missing or out of range; the built-in cable is used");
    return settings;
}

void RegisterGrowLightParts() {
    UpdatePriorityHub::RegisterManagedType<GrowLightLamp>();
    UpdatePriorityHub::RegisterManagedType<LampCable>();
    UpdatePriorityHub::RegisterManagedType<LampPowerLever>();
}

} // namespace Gruvio
