// A bug's googly eyes.
#include "games/plant_lab/scenes/BugEyes.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// NaN passes through std::clamp unchanged, so a non-finite x is caught first and becomes 0: the
// lid or weight fed by it falls to its lowest value instead of spreading NaN.
float BugClamp01(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }
float BugSign() { return engine::Random::value() < 0.5f ? -1.0f : 1.0f; }
bool BugFinite(const engine::Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}
engine::Quaternion BugBlend(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // Normalised blending the short way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    // With b flipped to a's side the sum of two unit quaternions cannot vanish, so normalising is
    // sound; a non-finite input still yields NaN, and then a is kept.
    const engine::Quaternion q = glm::normalize(a * (1.0f - t) + b * t);
    return BugFinite(q) ? q : a;
}

} // namespace

// Runs once, called by the engine or by the first Update, whichever comes first. A second run
// would read scales and positions that the eye has already moved as its rest pose.
void BugEyes::Start() {
    if (_started) return;
    _started = true;
    const EyeLidConfiguration* config = nullptr;
    if (!eyeLidConfigurations.empty()) {
        // The cap covers a random value of exactly 1: with three configurations 0.5 gives index 1,
        // while 1.0 would give 3 and is held at 2.
        const int pick = std::min(static_cast<int>(eyeLidConfigurations.size()) - 1,
                                  static_cast<int>(engine::Random::value() * eyeLidConfigurations.size()));
        config = &eyeLidConfigurations[static_cast<size_t>(pick)];
    }
    for (size_t i = 0; i < eyeLids.size(); ++i) {
        if (!eyeLids[i]) continue;
        EyeLid lid;
        lid.transform = eyeLids[i];
        // The lid must stand shut in the scene, as its starting scale is taken for the closed one.
        // With y = 1 and no factor configured, open is 0.2.
        lid.closedEyeScale = eyeLids[i]->localScale();
        const float factor = config && i < config->openEyeLidScales.size() ? config->openEyeLidScales[i] : 0.2f;
        lid.openEye = lid.closedEyeScale.y * factor;
        _eyeLids.push_back(lid);
    }
    _blinkAnimationDuration = blinkAnimationCurve.keys().empty() ? 0.0f : blinkAnimationCurve.keys().back().time;
    // Starting at the curve's end means that the first pass after the short wait opens the lids
    // and begins the normal 2 to 3 s rhythm without playing a blink.
    _blinkAnimationTime = _blinkAnimationDuration;
    _blinkTimer = engine::Random::Range(0.0f, 0.5f);
    if (auto t = pupil.transform) {
        pupil._initialLocalRotation = t->localRotation();
        pupil._initialLocalPosition = t->localPosition();
        pupil._initialLocalScale = t->localScale();
        _restDirection = pupil._initialLocalRotation * engine::Vector3(0.0f, 0.0f, 1.0f);
        _pupilLocalRotation = pupil._initialLocalRotation;
    }
    for (const auto& twin : pupilTwins) {
        // A missing twin still gets an entry, so the index stays the same in all three twin lists.
        _twinPositions.push_back(twin ? twin->localPosition() : engine::Vector3(0.0f));
        _twinScales.push_back(twin ? twin->localScale() : engine::Vector3(1.0f));
    }
    pupil._weight = 0.0f;
    pupil._idleLookAtTime = -10.0f;
    pupil._randomIdleRot = engine::Quat::identity;
}

// The look lapses 0.5 s after this call, so a caller who wants a steady gaze must repeat it.
void BugEyes::LookAt(const engine::Vector3& position) {
    _lookAtPosition = position;
    _lastLookAtTime = engine::Time::time();
}

void BugEyes::Surprise() {
    _isSurprised = true;
    _isSleeping = false;
    // Half way through the default 0.22 s curve the lids are at 0. At speed 0.1 the remaining 0.11
    // s takes 1.1 s, and its end clears the surprise and restores the pupils.
    _blinkAnimationTime = _blinkAnimationDuration * 0.5f;
    _blinkTimer = 0.0f;
    _blinkSpeed = 0.1f;
    SetPupilScale(0.7f);
}

void BugEyes::SetPupilScale(float factor) {
    // Scaled from the starting size, not the present one, so repeated calls do not add up.
    if (pupil.transform) pupil.transform->SetLocalScale(pupil._initialLocalScale * factor);
    for (size_t i = 0; i < pupilTwins.size() && i < _twinScales.size(); ++i)
        if (pupilTwins[i]) pupilTwins[i]->SetLocalScale(_twinScales[i] * factor);
}

// The lids close at the first lid pass after the running wait, up to 3 s later. Surprise is what
// clears the flag.
void BugEyes::Sleep() { _isSleeping = true; }

void BugEyes::UpdateBlink(float dt) {
    if (_blinkTimer > 0.0f) {
        _blinkTimer -= dt;
        return;
    }
    _blinkAnimationTime += dt * _blinkSpeed;
    const float open = BugClamp01(blinkAnimationCurve.Evaluate(_blinkAnimationTime));
    for (const auto& lid : _eyeLids) {
        if (!lid.transform) continue;
        engine::Vector3 scale = lid.closedEyeScale;
        if (!_isSleeping) {
            const float shut = _isSurprised ? 0.0f : lid.closedEyeScale.y;
            // With closed 1, openEye 0.2 and open 0.5 the lid stands at 0.6; surprised, its shut
            // end is 0 and it stands at 0.1.
            scale.y = shut + (lid.openEye - shut) * open;
        }
        lid.transform->SetLocalScale(scale);
    }
    if (_blinkAnimationTime > _blinkAnimationDuration) {
        _blinkAnimationTime = 0.0f;
        _blinkTimer = engine::Random::Range(2.0f, 3.0f);
        _blinkSpeed = engine::Random::Range(1.0f, 2.0f);
        _isSurprised = false;
        SetPupilScale(1.0f);
    }
}

void BugEyes::UpdatePupil(float dt, float wantedWeight, float weightSpeed) {
    auto t = pupil.transform;
    if (!t) return;
    auto parent = t->parent();
    const engine::Quaternion parentRotation = parent ? parent->rotation() : engine::Quat::identity;
    const float now = engine::Time::time();
    if (pupil.randomizeIdle) {
        if (now > pupil._idleLookAtTime) {
            pupil._idleLookAtTime = now + engine::Random::Range(0.5f, 1.0f);
            const float f = pupil.randomizeIdleAngleFactor;
            pupil._randomIdleTarget =
                engine::Quat::AngleAxis(BugSign() * engine::Random::Range(5.0f, 10.0f) * f, {0.0f, 1.0f, 0.0f}) *
                engine::Quat::AngleAxis(BugSign() * engine::Random::Range(1.0f, 5.0f) * f, {1.0f, 0.0f, 0.0f});
        }
        pupil._randomIdleRot = BugBlend(pupil._randomIdleRot, pupil._randomIdleTarget, BugClamp01(10.0f * dt));
    }
    // The look's own turn, kept here in the eye's frame (the pupil itself does not turn).
    const engine::Quaternion present = parentRotation * _pupilLocalRotation;
    engine::Vector3 toward = _lookAtPosition - t->position();
    if (glm::length(toward) < 1e-5f || !std::isfinite(glm::length(toward))) toward = present * engine::Vector3(0, 0, 1);
    const engine::Quaternion r1 = engine::Quat::LookRotation(glm::normalize(toward)) * pupil._randomIdleRot;
    engine::Quaternion r2 = engine::Quat::RotateTowards(present, r1, pupil.lerpSpeed * 20.0f * dt);
    // Kept within clampAngle of the eye's own rest direction.
    const engine::Quaternion rest = parentRotation * pupil._initialLocalRotation;
    const float off = engine::Quat::Angle(rest, r2);
    // A turn 60 degrees off rest with clampAngle 40 is taken two thirds of the way, which lands on
    // 40.
    if (off > pupil.clampAngle && off > 1e-4f) r2 = engine::Quat::Slerp(rest, r2, pupil.clampAngle / off);
    r2 = engine::Quat::RotateTowards(present, r2, 80.0f * dt);
    // Not scaled by dt: with lerpSpeed 1 and weightSpeed 10 the step spans the whole 0 to 1 range,
    // so the smoothing of the weight is Update's.
    const float step = pupil.lerpSpeed * weightSpeed;
    pupil._weight += std::clamp(wantedWeight - pupil._weight, -step, step);
    const engine::Quaternion idle = parentRotation * pupil._initialLocalRotation * pupil._randomIdleRot;
    engine::Quaternion r3 = BugBlend(idle, r2, BugClamp01(pupil._weight));
    r3 = engine::Quat::RotateTowards(present, r3, 80.0f * dt);
    if (!BugFinite(r3)) return;
    // The pupil slides inside the eye the way it would look; its own turn stays as it was.
    const engine::Vector3 d = glm::inverse(parentRotation) * (r3 * engine::Vector3(0.0f, 0.0f, 1.0f));
    engine::Vector3 offset(d.x - _restDirection.x, d.y - _restDirection.y, 0.0f);
    const float length = glm::length(offset);
    // The offset is a difference of unit directions, so the default radius of 0.02 is already
    // reached about 1.1 degrees away from rest.
    if (length > pupil.radius && length > 1e-6f) offset *= pupil.radius / length;
    if (std::isfinite(offset.x) && std::isfinite(offset.y)) {
        t->SetLocalPosition(pupil._initialLocalPosition + offset);
        for (size_t i = 0; i < pupilTwins.size() && i < _twinPositions.size(); ++i)
            if (pupilTwins[i]) pupilTwins[i]->SetLocalPosition(_twinPositions[i] + offset);
    }
    // Stored relative to the parent, so the look turns along with the bug and the next frame
    // starts from here.
    _pupilLocalRotation = glm::normalize(glm::inverse(parentRotation) * r3);
}

void BugEyes::Update() {
    if (!_started) Start();
    const float dt = engine::Time::deltaTime();
    UpdateBlink(dt);
    const float now = engine::Time::time();
    float target = 0.0f;
    if (now - _lastLookAtTime < 0.5f) {
        const engine::Vector3 p = transform()->position();
        target = BugClamp01(distanceToLookAtWeightCurve.Evaluate(
            glm::length(engine::Vector2(p.x - _lookAtPosition.x, p.z - _lookAtPosition.z))));
    }
    // At most 10 a second, so a full swing between 0 and 1 takes a tenth of a second.
    _lookAtWeight += std::clamp(target - _lookAtWeight, -10.0f * dt, 10.0f * dt);
    UpdatePupil(dt, _lookAtWeight, 10.0f);
}

void BugEyes::OnDestroy() {
    _eyeLids.clear();
    eyeLids.clear();
    pupilTwins.clear();
    pupil.transform = nullptr;
}

} // namespace Gruvio
