// The lab's fly.
#include "games/plant_lab/scenes/LabFly.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/catalogue/EyeAnimations.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/scenes/BugEyes.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/DeveloperGui.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Gruvio {

namespace {

// The count is static, so it outlives any one fly and runs on from one lab visit to the next; this
// registered reset puts it back to zero with the rest of the statics' scope.
const bool kFlyReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "fly: the lab visits it has counted", [] { Fly::appearCount = 0; });

constexpr float kWingBeatsPerSecond = 14.0f;
constexpr float kWingSwing = 35.0f; // degrees each way

// NaN and infinity give 0, so a broken ratio means no movement instead of spreading into the fly's
// position.
float FlyClamp01(float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 0.0f; }
// Covers the fraction f of the way from x to v. The fraction is clamped, so a long tick lands on v
// and cannot overshoot it.
float FlyToward(float x, float v, float f) { return x + (v - x) * FlyClamp01(f); }
float FlyLastKey(const engine::AnimationCurve& curve) { return curve.keys().empty() ? 0.0f : curve.keys().back().time; }
// Wraps a running time into a looping curve's length. A curve without keys has length 0 and is
// then read at 0, which avoids a division by zero.
float FlyMod(float t, float length) { return length > 1e-4f ? std::fmod(std::max(0.0f, t), length) : 0.0f; }
bool FlyFinite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The way the fly faces: mostly into the room, never far to a side or up or down.
engine::Vector3 FlyFacing(engine::Vector3 d) {
    // The comparison is negated so that a NaN length also takes the fallback of facing straight
    // along z.
    const float length = glm::length(d);
    if (!(length > 1e-5f) || !std::isfinite(length)) return {0.0f, 0.0f, 1.0f};
    d /= length;
    // z stays at 0.5 or more, so the result is never zero and the fly never turns its back: a move
    // straight along x, (1, 0, 0), gives (0.4, 0, 0.5). The result is not unit length.
    return {std::clamp(d.x, -0.4f, 0.4f), std::clamp(d.y, -0.4f, 0.4f), std::clamp(d.z, 0.5f, 1.0f)};
}

} // namespace

// Weekdays count from Sunday as 0. At night the fly sleeps whatever the chance, otherwise when the
// chance is under 0.25: Wednesday at 6 sleeps, Wednesday at 12 sleeps on 0.2 but not on 0.3. On
// Saturday the sure hours are 3 to 10, so 2 o'clock is still left to chance.
bool Fly::ShouldSleep(int weekday, int hour, float chance) {
    const bool weekNight =
        (weekday >= 1 && weekday <= 4) || (weekday == 5 && hour < 23) || (weekday == 0 && hour >= 23);
    const bool weekendMorning = weekday == 6 || (weekday == 0 && hour < 23);
    if (weekNight) return hour < 7 || hour >= 23 || chance < 0.25f;
    if (weekendMorning) return (hour >= 3 && hour < 11) || chance < 0.25f;
    // Friday from 23:00.
    return chance < 0.25f;
}

// Rounding down to the day leaves the time since midnight, so the hour is 0 to 23 even for a
// moment before the epoch.
void Fly::WeekdayAndHour(Timestamp::DateTime at, int& weekday, int& hour) {
    const auto days = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::weekday day{std::chrono::sys_days(days.time_since_epoch())};
    weekday = static_cast<int>(day.c_encoding());
    hour = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(at - days).count());
}

// Tries the mouth, then the plant's body, then the plant itself. It reads _bodyPlant because
// LateSetup clears _plant for a plant that is no flytrap, which the fly must still circle. With
// null, FlyingTick aims from its own place.
engine::Ref<engine::Transform> Fly::FollowTarget() const {
    if (auto follow = _followTransform.Lock()) return follow;
    auto plant = _bodyPlant.Lock();
    if (!plant) return nullptr;
    return plant->body ? plant->body->transform() : plant->transform();
}

// False once _plant is empty; IdleTick then skips everything to do with the plant coming near.
bool Fly::PlantBounds(engine::Bounds& bounds) const {
    auto plant = _plant.Lock();
    if (!plant) return false;
    if (plant->collider) bounds = plant->collider->bounds();
    else bounds = engine::Bounds(plant->transform()->position(), engine::Vector3(0.5f));
    return true;
}

// Decides whether the fly shows at all, gathers its resting spots, curve lengths and limits, then
// starts it: resting for a flytrap, flying at once for other plants.
void Fly::LateSetup() {
    auto scene = SceneController::Current();
    auto plant = scene ? scene->currentPlant : nullptr;
    const PlantTypeID type =
        plant && plant->blueprint ? plant->blueprint->GetNonCrossBreedBasePlantType() : PlantTypeID::None;
    const bool flytrap = type == PlantTypeID::FlowerVenusFlytrap || (plant && treatPlantAsFlytrapForTesting);
    if (!flytrap) {
        // Counts the visits without a flytrap: values 0 to 3 hide the fly, 4 shows it and starts
        // the count again, so it comes on every fifth such visit. A flytrap's visits leave the
        // count alone.
        const int before = appearCount++;
        // (a developer looking at the lab sees it on every visit)
        if (before != 4 && !engine::DeveloperGui::enabled()) {
            // LateTick stops on this flag, so the unset references below are not used by a hidden
            // fly.
            _shows = false;
            gameObject()->SetActive(false);
            transform()->SetPosition(kHiddenAt);
            return;
        }
        appearCount = 0;
    }
    _shows = true;
    // A plant not yet set up has no mouth to fly to: it is set up first.
    if (plant && !plant->isSetupExecuted) plant->Setup();
    _plant = plant;
    _bodyPlant = plant;
    for (const auto& spot : engine::Object::FindObjectsOfType<FlyPOI>()) _pois.push_back(spot);
    // The order is shuffled through indices, and _pois itself keeps its order; StartIdle walks the
    // indices in a ring.
    _randomPoisIndices.resize(_pois.size());
    for (size_t i = 0; i < _pois.size(); ++i) _randomPoisIndices[i] = static_cast<int>(i);
    Utils::ShuffleArray(_randomPoisIndices);
    _idleDuration = FlyLastKey(idleUpAndDownCurve);
    _orbitRadiusDuration = FlyLastKey(orbitRadiusCurve);
    _sidewaysDuration = FlyLastKey(sidewaysMovementCurve);
    _followPos = transform()->position();
    _orbitWeight = 0.0f;
    if (auto manager = CollisionManager::Instance()) {
        const engine::Bounds& b = manager->sceneBounds;
        _minMaxX = {b.min().x - 0.5f, b.max().x + 0.5f};
        _minMaxY = {b.min().y - 0.5f, b.max().y + 0.5f};
    }
    // A missing wing still gets an entry, which keeps the rest rotations in step with the wings'
    // indices.
    for (const auto& wing : wings) _wingRest.push_back(wing ? wing->localRotation() : engine::Quat::identity);
    if (plant && plant->attachmentPoints) {
        _followTransform = plant->attachmentPoints->GetMouthTransform();
        // Without a mouth FlyingTick never reaches StartEating, so the fly of any other plant
        // stays in the air for the whole visit.
        if (flytrap) _mouth = plant->attachmentPoints->GetMouthAccessory().As<MouthAccessory>();
    }
    if (flytrap) {
        StartIdle();
    } else {
        // With _plant empty the orbit does not shrink with time and the plant's gaze does not
        // follow the fly; _bodyPlant still gives the target to circle.
        _plant = engine::WeakRef<CharacterPlant>();
        StartFlying();
    }
}

// Depth must be tested too, since a point behind the camera can also fall within 0 to 1. No camera
// counts as out of view.
bool Fly::SpotInView(const FlyPOI& spot, const engine::Camera* camera) const {
    if (!camera) return false;
    const engine::Vector3 v = camera->WorldToViewportPoint(spot.transform()->position());
    return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

// Wakes a sleeping fly and leaves one that is awake as it is, so it can be called on every tick.
void Fly::Surprised() {
    if (eyes && eyes->IsSleeping()) eyes->Surprise();
}

// Moves the fly to its next resting spot. When no spot fits, it stays where it is and rests there
// without an orbit.
void Fly::StartIdle() {
    _state = State::Idle;
    _stateTime = 0.0f;
    auto camera = engine::Camera::main();
    const int n = static_cast<int>(_randomPoisIndices.size());
    engine::Ref<FlyPOI> chosen;
    for (int k = 1; k <= n && !chosen; ++k) {
        // The search starts after the last spot and comes back to it last: with 5 spots and the
        // last at 3 it tries 4, 0, 1, 2, 3. The second modulo keeps the index from going negative
        // when the stored one is.
        const int at = ((_currentIdlePOIIt + k) % n + n) % n;
        auto spot = _pois[static_cast<size_t>(_randomPoisIndices[static_cast<size_t>(at)])].Lock();
        if (!spot) continue;
        // The first rest is on a spot the child sees; later ones are out of sight.
        if (SpotInView(*spot, camera.get()) == _firstIdle) {
            chosen = spot;
            _currentIdlePOIIt = at;
        }
    }
    _firstIdle = false;
    _currentIdlePOI = chosen;
    _sleepingSpot = false;
    if (chosen) {
        transform()->SetPosition(chosen->transform()->position());
        transform()->SetRotation(chosen->transform()->rotation());
        _followPos = chosen->transform()->position();
        // Sleep is drawn at standing spots alone, as an orbiting fly is in motion.
        if (chosen->type == FlyPOI::FlyPOItype::Stand) {
            int weekday = 0, hour = 0;
            WeekdayAndHour(readNow ? readNow() : Timestamp::GameNow(), weekday, hour);
            if (ShouldSleep(weekday, hour, engine::Random::value()) && eyes) eyes->Sleep();
        }
    }
    // A trail of no length keeps the jump to the spot from drawing a streak; StartFlying gives it
    // its length back.
    if (trail) trail->SetTime(0.0f);
    SetWingSpeed(chosen && chosen->type == FlyPOI::FlyPOItype::Orbit ? 1.0f : 0.0f);
}

void Fly::StartFlying() {
    _state = State::Flying;
    _stateTime = 0.0f;
    // The flight's path starts where the fly rests, and the upward velocity lifts it off from
    // there.
    _followPos = transform()->position();
    _orbitTime = 0.0f;
    _velocity = {0.0f, 5.0f, 0.0f};
    _idleAnimationTime = 0.0f;
    if (trail) {
        trail->Clear();
        trail->SetTime(0.2f);
    }
    SetWingSpeed(1.0f);
    Surprised();
}

void Fly::SetWingSpeed(float speed) { _wingSpeed = speed; }

void Fly::TickWings(float dt) {
    // The phase is kept within one turn so that the sine stays exact however long the lab is open.
    _wingPhase = std::fmod(_wingPhase + dt * _wingSpeed * kWingBeatsPerSecond * 2.0f * engine::Mathf::PI,
                           2.0f * engine::Mathf::PI);
    // Folded at rest; beating, each wing swings about the fly's length, the two mirrored.
    const float swing = _wingSpeed > 0.0f ? kWingSwing * std::sin(_wingPhase) : 0.0f;
    for (size_t i = 0; i < wings.size() && i < _wingRest.size(); ++i) {
        if (!wings[i]) continue;
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        wings[i]->SetLocalRotation(engine::Quat::AngleAxis(side * swing, {0.0f, 0.0f, 1.0f}) * _wingRest[i]);
    }
}

// Moves both clocks on as well as reading them, so it must run once per tick. The circle lies in x
// and z, the bob in y, and _movementFactor speeds up both in a storm.
engine::Vector3 Fly::OrbitOffset(float radius, float dt) {
    _idleAnimationTime += dt * idleSpeed * _movementFactor;
    _orbitTime += dt * orbitSpeed * _movementFactor;
    return {radius * std::sin(_orbitTime), idleUpAndDownCurve.Evaluate(FlyMod(_idleAnimationTime, _idleDuration)),
            radius * std::cos(_orbitTime)};
}

void Fly::IdleTick(float dt) {
    auto spot = _currentIdlePOI.Lock();
    const bool orbit = spot && spot->type == FlyPOI::FlyPOItype::Orbit;
    if (orbit) {
        transform()->SetPosition(spot->transform()->position() + OrbitOffset(1.0f, dt));
    } else {
        // Below zero the wings switch over: a burst of 0.05 to 0.2 s, half that asleep, then a
        // pause with 2 to 5 s added.
        _wingsFlyChangeSpeedTime -= dt;
        if (_wingsFlyChangeSpeedTime < 0.0f) {
            const bool asleep = eyes && eyes->IsSleeping();
            _wingsFlyChangeSpeedTime = engine::Random::Range(0.05f, 0.2f) * (asleep ? 0.5f : 1.0f);
            SetWingSpeed(_wingSpeed > 0.0f ? 0.0f : 1.0f);
            if (_wingSpeed > 0.0f) {
                ++_buzzes;
                AudioManager::PlayEffect(oneBuzzEffect, transform()->position(), -1.0f, -1.0f);
            } else {
                _wingsFlyChangeSpeedTime += engine::Random::Range(2.0f, 5.0f);
            }
        }
    }
    engine::Bounds bounds;
    if (!PlantBounds(bounds)) return;
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 nearest = glm::clamp(p, bounds.min(), bounds.max());
    // Depth is left out, so a plant in front of or behind the fly counts as near. Inside the box
    // the distance is 0.
    const float d = glm::length(engine::Vector2(p.x - nearest.x, p.y - nearest.y));
    if (d < 1.0f) {
        StartFlying();
        return;
    }
    if (orbit) return;
    // Between 1 and 2 units the fly wakes and beats its wings but stays; under 1 it has already
    // taken off above.
    if (d < 2.0f) {
        SetWingSpeed(1.0f);
        Surprised();
    }
    if (d < 15.0f) {
        const engine::Quaternion look = engine::Quat::LookRotation(FlyFacing(bounds.center - p));
        // At 60 ticks a second this covers two thirds of the remaining turn per tick; from 0.025 s
        // on it turns fully at once.
        transform()->SetRotation(engine::Quat::Slerp(transform()->rotation(), look, FlyClamp01(40.0f * dt)));
    }
}

void Fly::FlyingTick(float dt) {
    // The velocity is worked out again below by dividing by dt, so a paused tick must stop here.
    if (!(dt > 0.0f)) return;
    auto target = FollowTarget();
    const engine::Vector3 t = target ? target->position() : _followPos;
    auto plant = _plant.Lock();
    // Patience near the target: 0 up to 3 s close by, 0.5 at 4 s, 1 from 5 s. It lowers the aim
    // from the full mouthOffset to 0.7 of it, 0.85 at 4 s.
    const float c = FlyClamp01((_closeToTargetTime - 3.0f) * 0.5f);
    engine::Vector3 aim(t.x, t.y + mouthOffset * (1.0f - 0.3f * c), t.z);
    // The cap at 1 stops the velocity dead on a long tick; a larger share would turn it round.
    _velocity -= _velocity * std::min(1.0f, damp * dt);
    _velocity += (aim - _followPos) * dt;
    const float speed = glm::length(_velocity);
    if (speed > maxSpeed && speed > 0.0f) _velocity *= maxSpeed / speed;
    const engine::Vector3 before = _followPos;
    engine::Vector3 next = _followPos + _velocity * dt;
    next.x = Utils::SoftClamp(before.x, next.x, _minMaxX, 1.5f);
    next.y = Utils::SoftClamp(before.y, next.y, _minMaxY, 1.5f);
    if (!FlyFinite(next)) next = before;
    _followPos = next;
    // Taken from the move really made, so what the soft limits held back does not build up as
    // speed against the edge.
    _velocity = (_followPos - before) / dt;
    const float dist = glm::distance(_followPos, aim);
    // Leaving the 2 units even for one tick starts the wait again.
    _closeToTargetTime = dist < 2.0f ? _closeToTargetTime + dt : 0.0f;
    // For a flytrap the circle closes as patience grows, bringing the fly over the mouth; without
    // _plant it stays wide.
    const float w = plant ? 1.0f - c : 1.0f;
    _orbitWeight = FlyToward(_orbitWeight, w * orbitWeightBasedOnDistanceToFollowCurve.Evaluate(dist), 10.0f * dt);
    const float radius =
        orbitRadiusCurve.Evaluate(FlyMod(_orbitTime, _orbitRadiusDuration)) * orbitRadius * _orbitWeight;
    engine::Vector3 position = _followPos + OrbitOffset(radius, dt);
    // The sideways sway comes in as the circle fades, so the two do not add up at full size.
    position.z += sidewaysMovementCurve.Evaluate(FlyMod(_orbitTime, _sidewaysDuration)) * (1.0f - _orbitWeight);
    if (!FlyFinite(position)) position = _followPos;
    const engine::Vector3 moved = position - transform()->position();
    transform()->SetPosition(position);
    transform()->SetRotation(engine::Quat::LookRotation(FlyFacing(moved)));

    auto mouth = _mouth.Lock();
    if (mouth) {
        const float y = position.y;
        // The full aim height lies above this 0.9 limit; the aim itself drops under it after about
        // 3.7 s close by, when c passes a third.
        if (y > t.y && y < t.y + 0.9f * mouthOffset) {
            const float h = glm::length(engine::Vector2(position.x - aim.x, position.z - aim.z));
            if (h < 0.5f) {
                _closeToMouthTime += dt;
                // Within 0.1 of the middle the fly is caught at once, within 0.5 after more than
                // 0.7 s in a row.
                if (h < 0.1f || _closeToMouthTime > 0.7f) {
                    StartEating();
                    return;
                }
            } else {
                _closeToMouthTime = 0.0f;
            }
        } else {
            _closeToMouthTime = 0.0f;
        }
    }
    if (plant && dist < 5.0f) {
        if (mouth) mouth->AnimateID(MouthAnimations::mouthSpitID, false);
        if (plant->lookAt)
            plant->lookAt->LookAtPosition(position - engine::Vector3(0.0f, 4.0f, 0.0f),
                                          0.8f - 0.6f * FlyClamp01(1.0f - dist / 5.0f), 0.5f);
    }
    if (dist < 10.0f && eyes) eyes->LookAt(mouth ? mouth->transform()->position() : aim);
    // The squared change of velocity makes the buzz's pitch follow sharp turns and bursts, which
    // is why _prevVelocity is stored after this.
    const float pitch = normalizedSpeedToFlyPitchCurve.Evaluate(
        glm::dot(_velocity - _prevVelocity, _velocity - _prevVelocity) / dt / maxSpeed);
    _flyingLoopSource = AudioManager::PlayLoop(flyingLoop, _flyingLoopSource, position,
                                               0.2f + 0.8f * FlyClamp01(glm::length(_velocity) / maxSpeed),
                                               std::isfinite(pitch) ? pitch : 1.0f);
    _prevVelocity = _velocity;
}

// Half the offset along the mouth's up and half a unit toward negative z: a mouth at (0, 2, 0)
// facing up with offset 1 gives (0, 2.5, -0.5).
engine::Vector3 Fly::EatenParticlesAt(engine::Vector3 mouthAt, engine::Vector3 mouthUp, float offset) {
    return mouthAt + mouthUp * (offset * 0.5f) - engine::Vector3(0.0f, 0.0f, 1.0f) * 0.5f;
}

engine::Quaternion Fly::EatenParticlesRotation(engine::Vector3 mouthUp) {
    const float length = glm::length(mouthUp);
    if (!(length > 1e-5f)) return engine::Quat::identity;
    const engine::Vector3 forward = mouthUp / length;
    // (a look straight up needs another up hint)
    const engine::Vector3 hint = std::abs(forward.y) > 0.99f ? engine::Vector3(0.0f, 0.0f, 1.0f) : engine::Vec3::up;
    return engine::Quat::LookRotation(forward, hint);
}

void Fly::StartEating() {
    _state = State::Eaten;
    _stateTime = 0.0f;
    // -1 marks that the chewing has not been seen yet; EatenTick swaps it for the countdown.
    _finishChewingTimer = -1.0f;
    auto plant = _plant.Lock();
    if (plant && plant->characterAnimator) plant->characterAnimator->AnimateJump();
    if (auto mouth = _mouth.Lock()) {
        mouth->AnimateFed();
        mouth->AnimateChewing(true, false);
        if (auto crumbs = eatenParticles ? eatenParticles() : nullptr) {
            auto face = mouth->transform();
            const engine::Vector3 up = face->up();
            crumbs->Play(EatenParticlesAt(face->position(), up, mouthOffset), EatenParticlesRotation(up), 1.0f);
            if (auto parent = face->parent()) crumbs->transform()->SetParent(parent, true);
        }
    }
    if (trail) trail->SetTime(0.0f);
    AudioManager::PlayEffect(eatenEffect, transform()->position(), -1.0f, -1.0f);
    AudioManager::PlayEffect(flyingEffect, transform()->position(), -1.0f, -1.0f);
}

// Keeps the fly far above the lab while the plant chews, then hands over to StartIdle, which
// places it on a new spot.
void Fly::EatenTick(float dt) {
    transform()->SetPosition({0.0f, 100.0f, 0.0f});
    _stateTime += dt;
    auto mouth = _mouth.Lock();
    // The exact comparison holds because -1 is assigned, and a countdown that reaches zero or less
    // ends the state in that same tick.
    if (_finishChewingTimer == -1.0f) {
        // The short wait gives the chewing time to begin; a mouth that is gone starts the
        // countdown all the same.
        if (_stateTime > 0.15f && mouth && mouth->IsChewing()) {
            _finishChewingTimer = 2.5f;
            mouth->AnimateTaste();
        } else if (_stateTime > 0.15f && !mouth) {
            _finishChewingTimer = 2.5f;
        }
        return;
    }
    if (_finishChewingTimer > 0.0f) {
        _finishChewingTimer -= dt;
        if (_finishChewingTimer > 0.0f) return;
    }
    if (mouth) mouth->AnimateChewing(false, false);
    if (auto plant = _plant.Lock(); plant && plant->characterReactor)
        plant->characterReactor->React(ReactionEnum::Surprised, 0.0f, 2.0f, false);
    StartIdle();
}

// The state moves the fly first; the storm then changes the factor, velocity and orbit weight that
// the next tick works with.
void Fly::LateTick() {
    if (!_shows) return;
    const float dt = engine::Time::deltaTime();
    switch (_state) {
    case State::Eaten: EatenTick(dt); break;
    case State::Flying: FlyingTick(dt); break;
    case State::Idle: IdleTick(dt); break;
    case State::None: break;
    }
    TickWings(dt);
    const float now = engine::Time::time();
    if (isStormAnimating && isStormAnimating()) {
        if (_stormStartTime < 0.0f) _stormStartTime = now;
        // After 0.2 s of storm the fly panics: it loses its speed and whirls in its full circle,
        // up to 4.2 times as fast.
        if (now - _stormStartTime > 0.2f) {
            if (eyes) eyes->Surprise();
            _movementFactor = FlyToward(_movementFactor, 4.2f, 20.0f * dt);
            _velocity = engine::Vector3(0.0f);
            _orbitWeight = 1.0f;
            return;
        }
    } else {
        _stormStartTime = -1.0f;
    }
    // Holds the circle open while the panic dies down. From 4.2 the factor needs about 3.5 s to
    // fall to 1.1, after which FlyingTick alone steers the weight.
    if (_movementFactor > 1.1f) _orbitWeight = FlyToward(_orbitWeight, 1.0f, _movementFactor / 3.2f);
    _movementFactor = FlyToward(_movementFactor, 1.0f, dt);
}

void Fly::Destroy() {
    _flyingLoopSource = nullptr;
    // TickWings runs over the shorter of the two lists, so the rest rotations left behind do no
    // harm.
    wings.clear();
    trail = nullptr;
    eyes = nullptr;
    _pois.clear();
}

} // namespace Gruvio
