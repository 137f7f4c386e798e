// The water-tank station's mechanics (see the header).
//
// [SECTION] The station and the effects
// [SECTION] The water simulation
// [SECTION] The sink
// [SECTION] The tank
// [SECTION] The object manipulator
// [SECTION] The rope
// [SECTION] The stream
// [SECTION] The hose
// [SECTION] The plant
// [SECTION] Registration
#include "games/plant_lab/stations/WaterTank.h"

#include "games/plant_lab/stations/StationMath.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"
#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/catalogue/EyeAnimations.h"
#include "games/plant_lab/catalogue/NurtureEffectsConfiguration.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/ParticleSystemHub.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;
using station_math::Clamp01;
using station_math::CurveOr;

namespace {

// Moves v toward the target by at most step and lands exactly on it, which lets callers compare
// the result with 0 or 1 directly. A value that is not a number jumps to the target, so a broken
// state heals itself, and a negative step counts as zero and leaves v where it is.
float Toward(float v, float target, float step) {
    if (!std::isfinite(v)) return target;
    return engine::Mathf::MoveTowards(v, target, std::max(step, 0.0f));
}

bool FiniteVector(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Time of the curve's last key, or 0 for a curve without keys. Callers that loop over this time or
// use it as a duration guard against that 0 themselves, as Setup of the hose does with its floor
// of 0.01.
float CurveEnd(const engine::AnimationCurve& curve) { return curve.keys().empty() ? 0.0f : curve.keys().back().time; }

// Does nothing for an effect slot left empty or a position that is not a number, so callers need
// no checks of their own for either. The strength goes on as given: a caller that needs it within
// [0, 1] clamps it first.
void EmitAt(const WaterEffect& fx, const Vector3& at, float strength) {
    if (fx && FiniteVector(at)) fx->Emit(at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), strength);
}

} // namespace

// [SECTION] The station and the effects ----------------------------------------------------------------

IWaterTankStation* CurrentWaterTankStation() {
    // Null when there is no game manager, no running scene controller, or a controller of another
    // kind of station. Every user has to check the result, and the parts that take references from
    // it do so in their Setup.
    auto manager = GameManager::Instance();
    if (!manager || !manager->currentSceneController) return nullptr;
    return dynamic_cast<IWaterTankStation*>(manager->currentSceneController.get());
}

// Gives the addresses of the slots and not their contents, so that OnDestroy can both free an
// effect and empty its slot. A new effect needs an entry here to be freed and one in Setup's table
// to be created.
std::vector<WaterEffect*> WaterTankParticlesHub::Effects() {
    return {&mouthBubbleParticles,        &overfilldropletsParticles,       &plantSplashParticles,
            &swimmingSplashParticles,     &sinkEvacuateWaterParticles,      &hoseDropletsParticles,
            &streamHittingWaterParticles, &streamHittingCharacterParticles, &tankAmbientBubbles};
}

// A hub passed in wins over the shared one. Slots that already hold an effect are left alone, so a
// second call creates no duplicates, and a look whose source is missing leaves its slot empty,
// which EmitAt tolerates.
void WaterTankParticlesHub::Setup(const Ref<ParticleSystemHub>& given) {
    auto hub = given ? given : ParticleSystemHub::Instance();
    if (!hub) return;
    // Each water effect looks like one of the game's: splashes like a wet landing, droplets like
    // drips, the bubbles and the rush like footsteps in water.
    struct Look {
        WaterEffect* slot;
        const WaterEffect* source;
        const char* name;
    } looks[] = {
        {&mouthBubbleParticles, &hub->footstepsInWaterParticleSystem, "MouthBubblesFx"},
        {&overfilldropletsParticles, &hub->drippingParticleSystem, "OverfillDropletsFx"},
        {&plantSplashParticles, &hub->bounceSplashParticleSystem, "PlantSplashFX"},
        {&swimmingSplashParticles, &hub->footstepsInWaterParticleSystem, "SwimmingSplashFx"},
        {&sinkEvacuateWaterParticles, &hub->drippingParticleSystem, "SinkFx"},
        {&hoseDropletsParticles, &hub->drippingParticleSystem, "HoseDropletsFx"},
        {&streamHittingWaterParticles, &hub->bounceSplashParticleSystem, "StreamHitingWaterFx"},
        {&streamHittingCharacterParticles, &hub->bounceSplashParticleSystem, "StreamHitingCharacterFx"},
        {&tankAmbientBubbles, &hub->footstepsInWaterParticleSystem, "TankAmbientBubbles"},
    };
    for (auto& look : looks)
        if (!*look.slot && *look.source) *look.slot = (*look.source)->CreateInstance(look.name, false);
}

void WaterTankParticlesHub::OnDestroy() {
    // Free comes before reset, because the slot's pointer is needed to reach the effect. The
    // emptied slots make a repeated call do nothing.
    for (auto* effect : Effects()) {
        if (*effect) effect->get()->Free();
        effect->reset();
    }
}

// [SECTION] The water simulation ----------------------------------------------------------------------

void WaterSimmulator::WaterRotationPivot::Tick(float dt) {
    // A damped spring that pulls the pivot back to 0. The damping share is capped at 1, so a long
    // frame can at most stop the motion and not reverse it. The velocity is updated before the
    // position uses it, which keeps the swing from gaining energy as easily.
    _velocity -= _velocity * std::min(damp * dt, 1.0f);
    _velocity += -toTarget * position * dt;
    position += _velocity * dt;
    // One bad step would otherwise stay in the state for good, since each step builds on the last.
    if (!std::isfinite(position) || !std::isfinite(_velocity)) position = _velocity = 0.0f;
}

// Builds one entry per listed body, in the same order and also for an empty slot. Resolve passes
// over entries without a body or a box collider, while ApplyForceToObjectsInWater needs just the
// body.
void WaterSimmulator::Setup() {
    _objects.clear();
    for (const auto& body : objects) {
        WaterAffectedObject object;
        object.rigidbody = body;
        object.collider = body ? body->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
        _objects.push_back(object);
    }
}

void WaterSimmulator::Tick() { Step(engine::Time::deltaTime()); }

// The visible wave intensity chases its target at 2.2 per second while the target itself fades at
// 0.15 per second. A full push therefore shows within about half a second, and the target takes
// about 6.7 seconds to die away.
void WaterSimmulator::Step(float dt) {
    rotationPivot.Tick(dt);
    waterRotationPivot = rotationPivot.position;
    waveIntensity = Toward(waveIntensity, _waveIntensityTarget, 2.2f * dt);
    _waveIntensityTarget = Toward(_waveIntensityTarget, 0.0f, 0.15f * dt);
}

// Raises the target and not the intensity itself, so waves swell over several steps instead of
// popping. The sum is capped at 1: a target of 0.8 with 0.4 added becomes 1.
void WaterSimmulator::AddWaveIntensity(float intensity) {
    if (!std::isfinite(intensity)) return;
    if (_waveIntensityTarget < 1.0f) _waveIntensityTarget = std::min(_waveIntensityTarget + intensity, 1.0f);
}

// A position of exactly zero is taken as no position and ignored. Otherwise the pivot covers a
// share of 5 * dt of the sideways gap, a tenth of it at a dt of 0.02, and the spring in
// WaterRotationPivot pulls it back afterwards.
void WaterSimmulator::MoveWaveRotationPivotTo(const Vector3& p, float dt) {
    if (p == Vector3(0.0f) || !FiniteVector(p)) return;
    rotationPivot.position += (p.x - rotationPivot.position) * Clamp01(5.0f * dt);
}

// Multiplies the two edge lengths and divides by the mass: lengths 2 and 3 with mass 4 give 1.5.
// An edge that is long enough across the ground loses its height part first, so tilting does not
// lengthen it. A mass that is not positive, or a result that is not a number, gives 1.
float WaterSimmulator::ForceFactor(Vector3 e1, Vector3 e2, float mass) {
    if (!(mass > 0.0f)) return 1.0f;
    if (e1.x * e1.x + e1.z * e1.z > 0.5f) e1.y = 0.0f;
    if (e2.x * e2.x + e2.z * e2.z > 0.5f) e2.y = 0.0f;
    const float a = glm::length(e1) * glm::length(e2) / mass;
    return std::isfinite(a) ? a : 1.0f;
}

// Smooth start and stop over half a second: t = 0.125 gives u = 0.25 and a blend of about 0.16, t
// = 0.25 gives 0.5, and from t = 0.5 on the blend stays 1.
float WaterSimmulator::RightingBlend(float t) {
    const float u = Clamp01(2.0f * t);
    return u * u * (3.0f - 2.0f * u);
}

// Runs once per physics step with W as the height of the water surface. For each body it first
// handles waves and splashes, then the lift at four points, then the turning upright. A surface
// height that is not a number skips the whole step.
void WaterSimmulator::Resolve(float W, float fixedDt) {
    if (!std::isfinite(W)) return;
    for (auto& object : _objects) {
        auto& body = object.rigidbody;
        if (!body || !body->gameObject() || !body->gameObject()->activeInHierarchy() || !object.collider) continue;
        const engine::Bounds bounds = object.collider->bounds();
        // True as soon as the surface is above the lowest point of the box, so a body that is just
        // touching the water counts as being in it.
        const bool below = W > bounds.min().y;
        const Vector3 at = body->position();
        // A body that was dry and stays dry is passed over here. One that has just left the water
        // still gets through once, for its exit ripple.
        if (below || below != object.bellowWater) {
            const bool changed = below != object.bellowWater;
            // Diving in stirs the water most, leaving it a little, and moving about in it a small
            // amount per step. At speed 2.5, v is 0.5: entering adds 0.5 to the wave target,
            // leaving adds 0.025, and each step of 0.02 s spent in the water adds 0.004.
            const float weight = changed ? (below ? 1.0f : 0.05f) : fixedDt * 0.4f;
            const float v = glm::length(body->velocity()) / 5.0f;
            if (std::isfinite(v)) {
                AddWaveIntensity(weight * v);
                if (v > 0.5f) MoveWaveRotationPivotTo(at, fixedDt);
                // Splash and sound need a real crossing and a tank filled above its starting
                // level, so bodies that settle into the first water stay quiet. The strength
                // divides v by 5 once more, so it is full at a speed of 25.
                if (changed && tank && tank->waterLevel > tank->startingWaterLevel) {
                    if (auto* station = CurrentWaterTankStation(); station && station->StationParticles())
                        EmitAt(station->StationParticles()->plantSplashParticles, {at.x, W, at.z},
                               std::min(v / 5.0f, 1.0f));
                    AudioManager::PlayEffect(tank->waterSplash, Vector3(at.x, W, at.z), -1.0f, -1.0f);
                }
            }
        }
        // Stored after the tests above, which compare this step with the previous one. Moving it
        // up would hide every crossing.
        object.bellowWater = below;

        // The four buoyancy points at the floating height within the box.
        const Vector3 S = object.collider->size(), C = object.collider->center();
        // The percentage shifts the four points within the middle half of the box: 0 puts them a
        // quarter of its height below the centre, 0.5 at the centre, 1 a quarter above. The higher
        // the points sit, the deeper the body floats.
        const float p = (object.floatingPointPercentage - 0.5f) * S.y * 0.5f;
        const auto tr = body->transform();
        const Vector3 A = tr->TransformPoint(C + Vector3(S.x / 2, p, S.z / 2));
        const Vector3 B = tr->TransformPoint(C + Vector3(-S.x / 2, p, -S.z / 2));
        const Vector3 Cc = tr->TransformPoint(C + Vector3(S.x / 2, p, -S.z / 2));
        const Vector3 D = tr->TransformPoint(C + Vector3(-S.x / 2, p, S.z / 2));
        const float a = ForceFactor(A - Cc, B - D, body->mass());
        // Starts false in each step and is set by the first point that gets lift.
        // WaterTankLocomotion reads it to tell whether the plant is under water.
        object.hasAppliedWaterForce = false;
        const float vy = body->velocity().y;
        for (const Vector3& point : {A, B, Cc, D}) {
            // Lift is 1 at the surface, falls to 0 at floatHeight above it and keeps growing with
            // depth. With floatHeight 2, a point 1 under the surface gets 1.5 and a point 2 above
            // it gets nothing. The floor on floatHeight prevents a division by zero.
            const float f = 1.0f - (point.y - W) / std::max(floatHeight, 1e-3f);
            if (!(f > 0.0f)) continue;
            // The lift is purely vertical and is reduced by the body's upward speed, which calms
            // the bobbing. As it acts at the four points and not at the centre, the deeper side is
            // pushed harder and a tilted body levels out.
            const Vector3 force(0.0f, a * f - vy * bounceDamp, 0.0f);
            if (FiniteVector(force)) body->AddForceAtPosition(force, point);
            object.hasAppliedWaterForce = true;
        }

        // An upside-down object under water rights itself in 0.5 s.
        const Vector3 up = tr->up();
        // The turn starts when the body points downward and has to go on after its up has passed
        // the horizontal, which is why the running correction is tested too. It pauses while the
        // body is out of the water.
        if (object.clampRotation && below && (up.y < 0.0f || object.isCorrectingUpsideDownness)) {
            if (!object.isCorrectingUpsideDownness) {
                object.isCorrectingUpsideDownness = true;
                // The blend runs from this stored rotation and not from the current one. Blending
                // from the current rotation would compound from step to step and lose the smooth
                // timing.
                object.correctingRotationStart = body->rotation();
                object.correctingUpsideDownnessTime = 0.0f;
            }
            object.correctingUpsideDownnessTime += fixedDt;
            // The target keeps the body's heading and drops its tilt. A body that faces straight
            // up or down has no heading left after flattening, so it gets the world's z axis
            // instead of a zero vector that cannot be normalised.
            Vector3 forward = tr->forward();
            forward.y = 0.0f;
            if (glm::length(forward) < 1e-4f) forward = Vector3(0.0f, 0.0f, 1.0f);
            const auto target = engine::Quat::LookRotation(glm::normalize(forward), engine::Vec3::up);
            body->MoveRotation(engine::Quat::Slerp(object.correctingRotationStart, target,
                                                   RightingBlend(object.correctingUpsideDownnessTime)));
            // Checked after the rotation is applied, so the last step still reaches the full blend
            // of 1 before the correction ends.
            if (2.0f * object.correctingUpsideDownnessTime > 1.0f) object.isCorrectingUpsideDownness = false;
        }
    }
}

// Pushes every active listed body near the ray, whether or not it is under water. The push fades
// linearly with sideways distance and ends at 3.5 units: 1.75 aside gets half the force, aimed
// halfway between the ray's direction and the direction away from its origin.
void WaterSimmulator::ApplyForceToObjectsInWater(const engine::Ray& ray, float force) {
    for (auto& object : _objects) {
        auto& body = object.rigidbody;
        if (!body || !body->gameObject() || !body->gameObject()->activeInHierarchy()) continue;
        const Vector3 at = body->position();
        const float a = std::fabs(at.x - ray.origin.x) / 3.5f;
        const float f = force * (1.0f - std::min(a, 1.0f));
        if (!(f > 0.0f)) continue;
        const Vector3 side(at.x - ray.origin.x, at.y - ray.origin.y, 0.0f);
        Vector3 dir = ray.direction;
        // A body right at the ray's origin has no direction away from it, so it keeps the ray's
        // own direction.
        if (glm::length(side) > 1e-5f && glm::length(dir) > 1e-5f) {
            const auto from = engine::Quat::LookRotation(glm::normalize(dir), engine::Vec3::up);
            const auto to = engine::Quat::LookRotation(glm::normalize(side), engine::Vec3::up);
            dir = engine::Quat::Slerp(from, to, Clamp01(a)) * engine::Vec3::forward;
        }
        if (glm::length(dir) < 1e-5f) continue;
        // The force acts at the ray's x and y but at the body's own depth, so a body hit off its
        // centre is turned as well as pushed.
        body->AddForceAtPosition(glm::normalize(dir) * f, {ray.origin.x, ray.origin.y, at.z});
    }
}

// The tank and the simulation refer to each other, and each lets go of its side in its own
// Destroy.
void WaterSimmulator::Destroy() {
    _objects.clear();
    objects.clear();
    tank = nullptr;
}

// [SECTION] The sink ----------------------------------------------------------------------------------

float WaterTankSink::Now() const { return clock ? clock() : engine::Time::time(); }

void WaterTankSink::Setup(const Ref<WaterTank>& tank, const Ref<WaterTankHose>& hose) {
    _waterTank = tank;
    _waterHose = hose;
    // Starts the closing clip near its end, so the sink is seen settling shut rather than swinging
    // through the whole movement when the station opens.
    if (sinkAnimator && sinkAnimator->Play(kCloseClip))
        if (auto* state = (*sinkAnimator)[kCloseClip]) state->SetNormalizedTime(0.8f);
    if (auto* station = CurrentWaterTankStation(); station && station->StationParticles())
        _sinkEvacuateWaterFx = station->StationParticles()->sinkEvacuateWaterParticles;
}

// A clip counts as finished from 99 percent on. Tick waits for this before closing the sink by
// itself, so an opening on an empty tank is still seen in full.
bool WaterTankSink::IsAnimating() const {
    if (!sinkAnimator) return false;
    for (const char* clip : {kOpenClip, kCloseClip}) {
        auto* state = (*sinkAnimator)[clip];
        if (state && state->enabled() && state->normalizedTime() < 0.99f) return true;
    }
    return false;
}

void WaterTankSink::Tick(float dt) {
    const float level = _waterTank ? _waterTank->waterLevel : 0.0f;
    // The flow takes one second to swell after opening and one second to fade after closing. This
    // weight drives the spray's strength and is passed to the draining loop.
    _openWeight = Toward(_openWeight, _opened ? 1.0f : 0.0f, dt);
    if (level > 0.0f && _openWeight > 0.0f && sinkTransform)
        EmitAt(_sinkEvacuateWaterFx, sinkTransform->position(), _openWeight);
    // Zero means that no reminder is pending. ReceiveTouch sets one second when the sink is
    // touched on an empty tank, and when it runs out the hose makes a small hop to show where
    // water comes from.
    if (_interactionReminderTime > 0.0f) {
        _interactionReminderTime -= dt;
        if (_interactionReminderTime <= 0.0f) {
            _interactionReminderTime = 0.0f;
            if (_waterHose) _waterHose->AnimateInteractionClue();
        }
    }
    if (_touch) {
        // While the touch does not count as a tap, the sink follows the finger: below the line it
        // is open, above it closed. With a centre at height 1 and a half height of 0.5 the line
        // lies at 1.1. ToggleSink runs just when the side changes.
        if (!_touch->Tapped() && sinkCollider) {
            const engine::Bounds bounds = sinkCollider->bounds();
            const Vector3 at = _touch->ScreenPositionAtDepthOnPlane(bounds.center.z);
            const bool open = at.y < bounds.center.y + 0.2f * bounds.extents.y;
            if (open != _opened) ToggleSink();
        }
        if (_touch->Ended()) {
            // A tap did nothing during the touch, so its one toggle happens here at the end. A
            // drag has already put the sink where the finger left it.
            if (_touch->Tapped()) ToggleSink();
            _touch = nullptr;
        }
    } else if (_opened && level == 0.0f && !IsAnimating()) {
        // With no finger on it, an open sink shuts by itself once the tank is empty. The exact
        // comparison with 0 works because the draining step lands on 0 and does not pass it.
        ToggleSink();
    }
    if (sinkFlow) sinkFlow->speed = level;
    const bool evolving = _waterTank && _waterTank->evolutionRunning && _waterTank->evolutionRunning();
    if (evolving && _sinkToggleSound) {
        // The evolution's moment is quiet: the sink's last toggle sound stops.
        _sinkToggleSound->Stop();
        _sinkToggleSound = nullptr;
    }
    // Asked for again in each frame, with the source from the last call handed back in. It needs a
    // level above 0.2, the same limit that ToggleSink uses for the starting sound.
    if (!evolving && _opened && level > 0.2f)
        _drainingLoop =
            AudioManager::PlayLoop(waterDrainLoop, _drainingLoop, 0.8f, _openWeight, 1.0f + 0.5f * Clamp01(level));
}

// Flips the state first, so everything below speaks of the new one. The level decides which sounds
// and flow belong to it, while the animation at the end runs in either case.
void WaterTankSink::ToggleSink() {
    _opened = !_opened;
    const float level = _waterTank ? _waterTank->waterLevel : 0.0f;
    const Vector3 at = sinkTransform ? sinkTransform->position() : Vector3(0.0f);
    if (!_opened) {
        if (sinkFlow) sinkFlow->isFlowing = false;
        // The closing gurgle belongs to a drain that was heard to start. Opening on a nearly empty
        // tank leaves this flag unset, and closing is then silent.
        if (_didDrainWater) {
            _didDrainWater = false;
            _sinkToggleSound = AudioManager::PlayEffect(waterDrainEnd, at, -1.0f, -1.0f);
        }
    } else {
        if (sinkFlow && level > 0.0f) sinkFlow->isFlowing = true;
        if (level > 0.2f) {
            _sinkToggleSound = AudioManager::PlayEffect(waterDrainStart, at, -1.0f, -1.0f);
            _didDrainWater = true;
        }
        // A finger that wavers across the line can toggle the sink many times a second. The
        // opening click is therefore held to one in 0.2 s.
        const float now = Now();
        if (now - _lastDrainTapSoundPlayedTime > 0.2f) {
            _lastDrainTapSoundPlayedTime = now;
            AudioManager::PlayEffect(waterDrainOn, at, -1.0f, -1.0f);
        }
    }
    if (sinkAnimator) sinkAnimator->CrossFade(_opened ? kOpenClip : kCloseClip, 0.2f);
}

// Asks the collider directly, so other objects in front of the sink do not block it. A sink that
// already follows a touch refuses another unless forceCheck is set.
bool WaterTankSink::InterestedInTouch(const STTouchRef& touch, bool forceCheck) const {
    if (!touch || (_touch && !forceCheck) || !sinkCollider) return false;
    auto camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    return sinkCollider->Raycast(touch->ToRay(camera.get()), hit, 100.0f);
}

void WaterTankSink::ReceiveTouch(const STTouchRef& touch) {
    _touch = touch;
    if (_waterTank && _waterTank->waterLevel <= 0.0f) _interactionReminderTime = 1.0f;
}

// The sink is part of the tank it points back to, so these references are dropped before the tank
// clears its own.
void WaterTankSink::Destroy() {
    _touch = nullptr;
    _waterTank = nullptr;
    _waterHose = nullptr;
    _sinkEvacuateWaterFx = nullptr;
}

// [SECTION] The tank ----------------------------------------------------------------------------------

void WaterTank::ResetWaterPushZ() {
    // Shader globals outlive the station and reach all materials that read them, so Destroy calls
    // this to put them back. Without it the next scene would be drawn with this tank's last waves.
    engine::ShaderGlobals::SetFloat("_waterPushZ", 0.0f);
    engine::ShaderGlobals::SetFloat("_waveStrength", 0.0f);
    engine::ShaderGlobals::SetFloat("_waveFreq", 0.0f);
    engine::ShaderGlobals::SetFloat("_waveSpeed", 100.0f);
    engine::ShaderGlobals::SetFloat("_waterRotationPivot", 0.0f);
}

// An open sink drains at 20 / timeToEmpty per second, a closed one at 0.5 / timeToEmpty, which is
// 40 times slower. With timeToEmpty 40 a full tank is empty after 2 s open and 80 s closed. A time
// that is not positive empties it at once.
float WaterTank::LevelAfter(float level, float dt, bool sinkOpen, float timeToEmpty) {
    if (!std::isfinite(level)) return 0.0f;
    if (!(timeToEmpty > 0.0f)) return 0.0f;
    return Toward(level, 0.0f, dt * (sinkOpen ? 20.0f : 0.5f) / timeToEmpty);
}

void WaterTank::Setup() {
    waterLevel = startingWaterLevel;
    // Read once, before Step first scales the water, and used from then on as the fixed box of the
    // tank. The hose, the stream and Raycast all measure against it.
    if (waterRenderer) tankBounds = waterRenderer->bounds();
    if (waterTrans && waterTrans->childCount() > 0) _waterStencilMask = waterTrans->GetChild(0);
    // Lowest and highest surface height, each edge of the box times its own factor. With a centre
    // at 4, a half height of 4 and factors 1 and 0.9 the surface moves between 0 and 7.2.
    _waterLevelMinMax = {(tankBounds.center.y - tankBounds.extents.y) * _waterLevelSize.x,
                         (tankBounds.center.y + tankBounds.extents.y) * _waterLevelSize.y};
    if (auto* station = CurrentWaterTankStation(); station && station->StationParticles()) {
        auto particles = station->StationParticles();
        _overfillSplashFx = particles->overfilldropletsParticles;
        _tankAmbientBubblesFx = particles->tankAmbientBubbles;
    }
    sink.Setup(SelfRef<engine::Component>().As<WaterTank>(),
               CurrentWaterTankStation() ? CurrentWaterTankStation()->StationHose() : nullptr);
    // The things drawn over the water share the first one's material, pushed a little toward the eye.
    if (!overWaterRenderersToPushZ.empty() && overWaterRenderersToPushZ.front()) {
        auto material = overWaterRenderersToPushZ.front()->material();
        for (auto& renderer : overWaterRenderersToPushZ)
            if (renderer && material) renderer->SetSharedMaterial(material);
        if (material) material->SetFloat("_PushZ", -0.2f);
    }
    // Holds for all materials that read the global, unlike the push set on the shared material
    // above. ResetWaterPushZ takes it back.
    engine::ShaderGlobals::SetFloat("_waterPushZ", -0.2f);
}

void WaterTank::Tick() { Step(engine::Time::deltaTime()); }

// The surface height and scale come from the level as it stands at the start of the step; draining
// follows, then effects, shader values and sound, and the sink last. FixedTick and the hose use
// the height computed here until the next Step.
void WaterTank::Step(float dt) {
    if (!std::isfinite(waterLevel)) waterLevel = 0.0f;
    const float y = engine::Mathf::Lerp(_waterLevelMinMax.x, _waterLevelMinMax.y, waterLevel);
    const Vector3 at = waterTrans ? waterTrans->position() : Vector3(0.0f);
    waterLevelPosition = {at.x, y, at.z};
    // Level 0 gives the first size less one and level 1 gives the second size: with sizes 1 and
    // 0.9, half full is a scale of 0.45. The small floor keeps the transform from collapsing to
    // zero height.
    const float s = engine::Mathf::Lerp(_waterLevelSize.x - 1.0f, _waterLevelSize.y, Clamp01(waterLevel));
    if (waterTrans) waterTrans->SetLocalScale({1.0f, std::max(s, 1e-4f), 1.0f});
    // Narrows the mask as the water runs out: it has full width down to a scale of 0.1 and half
    // width at 0.05.
    if (_waterStencilMask) _waterStencilMask->SetLocalScale({Clamp01(s / 0.1f), 1.0f, 1.0f});
    // AddWater sets this flag between two steps. While water is being poured in, the level does
    // not sink, even with the sink open, and the first step without new water also ends the
    // filling sound.
    if (!_addedWater) {
        waterLevel = LevelAfter(waterLevel, dt, sink.IsOpen(), timeToEmptyTank);
        if (_playingAudioLoop) {
            _playingAudioLoop = false;
            if (waterLevel > 0.1f) AudioManager::PlayEffect(waterBucketFillEnd, _fillPosition, -1.0f, -1.0f);
        }
    }
    const float waves = waterSimmulator ? waterSimmulator->waveIntensity : 0.0f;
    if (waterLevel >= 0.9f)
        EmitAt(_overfillSplashFx, tankBounds.center + Vector3(0.0f, tankBounds.extents.y, 0.0f), waves);
    if (_tankAmbientBubblesFx) {
        if (waterLevel < 0.1f && _bubblesOn) _bubblesOn = false;
        else if (waterLevel > 0.1f) _bubblesOn = true;
        if (_bubblesOn) EmitAt(_tankAmbientBubblesFx, {at.x, tankBounds.min().y + 0.2f, at.z}, 0.3f);
    }
    const float shaderWaves = CurveOr(waterIntensityToShaderIntensityValueCurve, waves, waves);
    engine::ShaderGlobals::SetFloat("_waveStrength", 0.6f * shaderWaves);
    engine::ShaderGlobals::SetFloat("_waveFreq", 0.3f);
    engine::ShaderGlobals::SetFloat("_waveSpeed", 100.0f);
    engine::ShaderGlobals::SetFloat("_waterRotationPivot",
                                    waterSimmulator ? -waterSimmulator->waterRotationPivot : 0.0f);
    if (auto look = waterRenderer ? waterRenderer->sharedMaterial() : nullptr)
        look->SetFloat("_WaterTime", engine::Time::time());
    const bool evolving = evolutionRunning && evolutionRunning();
    // The sound of moving water grows with both waves and depth. The depth part is 0 at a level of
    // 0.1, half at 0.3 and full from 0.5 on.
    if (!evolving && waterLevel > 0.1f)
        _movementLoopSource = AudioManager::PlayLoop(watermovement, _movementLoopSource, 0.0f,
                                                     shaderWaves * Clamp01((waterLevel - 0.1f) / 0.4f), 1.0f);
    // Cleared at the end, after the draining test has used it, so a pour counts for exactly one
    // step whether the hose runs before or after the tank.
    _addedWater = false;
    // The sink comes after draining, so it sees the new level and can close in the same step in
    // which the tank runs dry.
    sink.Tick(dt);
}

void WaterTank::FixedTick() {
    // Uses the surface height from the last Step, as physics steps and frames do not run at the
    // same rate.
    if (waterSimmulator) waterSimmulator->Resolve(waterLevelPosition.y, engine::Time::fixedDeltaTime());
}

// Takes water as a share of a full tank, caps the level at 1 and ignores negative or broken
// amounts. Adding 0.005 also raises the wave target by 0.4. A full tank gains nothing more, yet
// pouring still makes waves and holds off the draining.
void WaterTank::AddWater(float water, const Vector3& position) {
    if (!std::isfinite(water) || water < 0.0f) return;
    waterLevel = Toward(waterLevel, 1.0f, water);
    if (waterSimmulator) waterSimmulator->AddWaveIntensity(water * 80.0f);
    _addedWater = true;
    _tankFillingLoopSource = AudioManager::PlayLoop(waterBucketFill, _tankFillingLoopSource, position,
                                                    Clamp01(6.0f * waterLevel), 1.0f + 0.5f * Clamp01(waterLevel));
    _fillPosition = position;
    _playingAudioLoop = true;
}

bool WaterTank::Raycast(const engine::Ray& ray) const {
    // A ray that begins inside the box counts as a hit without asking for an intersection.
    return tankBounds.Contains(ray.origin) || tankBounds.IntersectRay(ray);
}

bool WaterTank::ShouldReceiveTouch(const STTouchRef& touch) {
    return touch && !touch->Used && touch->State == STTouchState::Press && sink.InterestedInTouch(touch, false);
}

void WaterTank::ReceiveTouch(const STTouchRef& touch) { sink.ReceiveTouch(touch); }

// The sink goes first, as it holds a reference back to this tank.
void WaterTank::Destroy() {
    sink.Destroy();
    ResetWaterPushZ();
    waterSimmulator = nullptr;
    overWaterRenderersToPushZ.clear();
    _overfillSplashFx = nullptr;
    _tankAmbientBubblesFx = nullptr;
}

// [SECTION] The object manipulator -------------------------------------------------------------------

float WaterTankObjectManipulator::SpringStrength(float mass) {
    // Light bodies get a strong spring and heavy ones a weak one: mass 0 gives 5, mass 2.5 gives
    // 2.5, and from mass 5 on the strength is 0. A negative or broken mass is treated like mass 0.
    const float ratio = mass / 5.0f;
    if (!(ratio >= 0.0f)) return 5.0f;
    return 5.0f - 5.0f * Clamp01(ratio);
}

void WaterTankObjectManipulator::Setup() {
    const int layer = engine::LayerMask::NameToLayer("WaterObject");
    // A project without this layer leaves the mask at 0, and ShouldReceiveTouch then refuses every
    // touch instead of casting against no layer.
    _objectLayerMask = layer >= 0 ? 1 << layer : 0;
    if (springJoint) {
        _springJointRigidBody = springJoint->gameObject()->GetComponent<engine::Rigidbody>();
        // The handle starts with nothing attached, and ReceiveTouch connects the body that was
        // touched.
        springJoint->SetConnectedBody(nullptr);
    }
    if (!_springJointRigidBody) engine::Debug::LogWarning("[WaterTank] The toy handle has no spring joint body");
}

// Does more than answer: the body under the finger is kept in _candidate for the ReceiveTouch that
// follows. A collider without a body clears the candidate and refuses the touch.
bool WaterTankObjectManipulator::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState || !_objectLayerMask ||
        !_springJointRigidBody)
        return false;
    auto camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(touch->ToRay(camera.get()), hit, 100.0f, _objectLayerMask)) return false;
    _candidate = hit.rigidbody();
    return static_cast<bool>(_candidate);
}

void WaterTankObjectManipulator::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch || !_candidate || !_springJointRigidBody) return;
    _panState = touches->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [](const STTouch& t) { return t.ScreenPositionAtDepthOnPlane(0.0f); });
    _rigidbody = _candidate;
    _candidate = nullptr;
    // The handle jumps onto the body and takes it there.
    _springJointRigidBody->transform()->SetPosition(_rigidbody->position());
    _springJointRigidBody->MovePosition(_rigidbody->position());
    spring = SpringStrength(_rigidbody->mass());
    springJoint->SetSpring(spring);
    // The handle takes the toy's mass so the two are matched across the spring. The floor keeps
    // the mass above zero.
    _springJointRigidBody->SetMass(std::max(_rigidbody->mass(), 0.0001f));
    springJoint->SetConnectedBody(_rigidbody);
}

// Works in any state, so the end of a touch, a lost body and Destroy can all use it. Unretain
// pairs with AcquireRetainedTouchState in ReceiveTouch and has to come before the pointer is
// dropped.
void WaterTankObjectManipulator::LetGo() {
    if (springJoint) springJoint->SetConnectedBody(nullptr);
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    _rigidbody = nullptr;
}

void WaterTankObjectManipulator::FixedTick() {
    if (!_panState) return;
    _panState->Update();
    // The toy can disappear while it is held, so a missing body ends the drag just as a lifted
    // finger does.
    if (!_panState->Touch || _panState->IsEnded() || !_rigidbody || !_springJointRigidBody) {
        LetGo();
        return;
    }
    Vector3 target = _panState->CurrentTransformedPosition;
    if (!FiniteVector(target)) return;
    // The finger may leave the room; the toy stays inside its walls.
    if (auto walls = CollisionManager::Instance()) {
        engine::Bounds size;
        if (auto box = _rigidbody->gameObject()->GetComponent<engine::Collider>()) size = box->bounds();
        walls->ClampPositionToWalls(target, size);
    }
    const Vector3 at = _springJointRigidBody->position();
    // The handle covers 20 * dt of the gap per step, 40 percent at a step of 0.02 s, and the
    // spring pulls the toy after it. This keeps a quick finger from tearing the toy along in one
    // jump.
    const Vector3 next = glm::mix(at, target, Clamp01(20.0f * engine::Time::fixedDeltaTime()));
    if (FiniteVector(next)) _springJointRigidBody->MovePosition(next);
}

void WaterTankObjectManipulator::Destroy() {
    LetGo();
    _candidate = nullptr;
    _springJointRigidBody = nullptr;
    springJoint = nullptr;
}

// [SECTION] The rope ----------------------------------------------------------------------------------

Vector3 VerletPoint::pos() const { return (trans ? trans->position() : Vector3(0.0f)) + offset; }

// The speed is not stored but is the difference between this position and the last, so any shift
// the edges make becomes motion in the next step. Positions include the offset, which is taken off
// again when the transform is written.
void VerletPoint::Update(float damping, float gravityMultiplier, float fixedDt) {
    if (!trans) return;
    const Vector3 p = pos();
    const Vector3 speed = p - oldPos;
    // Gravity is multiplied by the mass and not divided out again, so a heavier point really pulls
    // harder on the rope.
    acceleration += engine::Physics::gravity() * gravityMultiplier * mass;
    // With moveTo the pin is a place in the world, as for the held end. Without it the pin is
    // relative to the parent, which lets the anchor travel with its parent.
    if (pinned) {
        if (moveTo) trans->SetPosition(pinPosition);
        else trans->SetLocalPosition(pinPosition);
    } else {
        const Vector3 next = p + speed * 0.98f + acceleration * damping * fixedDt * fixedDt;
        if (FiniteVector(next)) trans->SetPosition(next - offset);
    }
    // The place before this step is kept, so the next step finds the distance moved. The
    // acceleration is cleared because it is summed up anew each time.
    oldPos = p;
    acceleration = Vector3(0.0f);
}

// Brings the link back toward its rest length, each free end taking half of the error. At length
// 1.2, rest 1 and stiffness 1 both ends move 0.1; if one is pinned the other moves 0.2, and two
// pinned ends stay put. The shared offset cancels out, so plain transform positions will do.
void VerletEdge::Update(float stiffness) {
    if (!v1 || !v2 || !v1->trans || !v2->trans) return;
    const Vector3 a = v1->trans->position(), b = v2->trans->position();
    const float L = glm::length(b - a);
    // Two ends in the same place give no direction to push along, and dividing by the length would
    // produce broken numbers.
    if (L < 1e-6f) return;
    const Vector3 dir = (b - a) / L;
    const float m = (L - origDistance) * 0.5f * stiffness;
    if (!v1->pinned) v1->trans->SetPosition(a + dir * (v2->pinned ? 2.0f * m : m));
    if (!v2->pinned) v2->trans->SetPosition(b - dir * (v1->pinned ? 2.0f * m : m));
}

void WaterTankHoseRope::Setup() {
    _verletPoints.clear();
    _verletEdges.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        VerletPoint point;
        point.trans = points[i];
        // The last point, which is the end the player holds, weighs five times as much as the
        // others and keeps the rope hanging down.
        point.mass = (i + 1 == points.size() ? 5.0f : 1.0f) * mass;
        point.oldPos = points[i] ? points[i]->position() : Vector3(0.0f);
        _verletPoints.push_back(point);
    }
    if (_verletPoints.empty()) return;
    // The anchor rides with its parent, which the held end slides about.
    auto& anchor = _verletPoints.front();
    if (anchor.trans) anchor.PinTo(anchor.trans->localPosition());
    // The names run against the order of the points: _originalEndPos is where the first point, the
    // anchor, stood, and _originalStartPos is where the last one, the held end, stood.
    // AnchorShiftFor and anchorShift rely on this.
    originPos = _originalEndPos = anchor.pos();
    _originalStartPos = _verletPoints.back().pos();
    if (auto* parent = AnchorParent()) _anchorParentStart = parent->position();
    if (endJiggleBone) {
        // The bone is stepped by StopPinning alone from here on, so it rests while the end is held
        // and springs when it is free.
        endJiggleBone->SetManualStepping(true);
        endJiggleBone->Restart();
    }
    // The edges keep raw pointers into _verletPoints, so they are built after all points are in
    // place. Adding or removing a point later would leave them dangling. The rest lengths come
    // from the layout as it stands now.
    for (size_t i = 0; i + 1 < _verletPoints.size(); ++i) {
        VerletEdge edge;
        edge.v1 = &_verletPoints[i];
        edge.v2 = &_verletPoints[i + 1];
        edge.origDistance = glm::length(edge.v2->pos() - edge.v1->pos());
        _verletEdges.push_back(edge);
    }
}

engine::Transform* WaterTankHoseRope::AnchorParent() const {
    if (_verletPoints.empty() || !_verletPoints.front().trans) return nullptr;
    return _verletPoints.front().trans->parentPtr();
}

// The anchor follows the held end partly sideways, fully in depth, and upward for a pull in either
// vertical direction. An end moved by (2, -1, 0.5) shifts the anchor by (1.4, 0.3, 0.5).
Vector3 WaterTankHoseRope::AnchorShiftFor(const Vector3& pos) const {
    const Vector3 d = pos - _originalStartPos;
    return {d.x * 0.7f, std::abs(d.y) * 0.3f, d.z};
}

Vector3 WaterTankHoseRope::anchorShift() const {
    if (_verletPoints.empty() || !_verletPoints.front().trans) return Vector3(0.0f);
    return _verletPoints.front().trans->position() - _originalEndPos;
}

// The parent is placed from its starting point and not from its current one, so calling this in
// each frame does not add the shift up. A broken position leaves both ends as they were.
void WaterTankHoseRope::PinEndTo(const Vector3& pos, const engine::Quaternion& rot) {
    if (_verletPoints.empty() || !FiniteVector(pos)) return;
    // (relative to where the anchor's parent stood, so that the anchor itself ends up shifted so)
    if (auto* parent = AnchorParent()) parent->SetPosition(_anchorParentStart + AnchorShiftFor(pos));
    auto& last = _verletPoints.back();
    if (last.trans) last.trans->SetRotation(rot);
    last.MoveTo(pos);
}

// Meant to be called in every step while the hose hangs free, not just at the moment of release.
// Each call eases the anchor's parent back by 2 * fixedDt of the gap and steps the end's bone,
// while the release itself happens on the first call after a pin.
void WaterTankHoseRope::StopPinning(float fixedDt) {
    if (_verletPoints.empty()) return;
    if (auto* parent = AnchorParent())
        parent->SetPosition(glm::mix(parent->position(), _anchorParentStart, Clamp01(2.0f * fixedDt)));
    auto& last = _verletPoints.back();
    if (last.pinned) {
        if (endJiggleBone) endJiggleBone->Restart();
        last.StopPinning();
    }
    if (endJiggleBone) endJiggleBone->ManualUpdate();
}

// The order matters: offsets first, as pos() depends on them, then the free motion of all points,
// then the lengths, and the turning last, once the places are final. The hose calls this with its
// frame time.
void WaterTankHoseRope::Tick(float fixedDt) {
    // Every point is simulated where it would be with the anchor unmoved and drawn shifted with it.
    if (!_verletPoints.empty() && _verletPoints.front().trans)
        generalOffset = originPos - _verletPoints.front().trans->position();
    for (auto& point : _verletPoints) point.offset = generalOffset;
    for (auto& point : _verletPoints) point.Update(damping, gravityMultiplier, fixedDt);
    // Correcting one link disturbs its neighbours, so several passes are needed to settle. Each
    // goes from the held end back to the anchor, which carries a pull up the rope within a single
    // pass.
    for (int pass = 0; pass < 4; ++pass)
        for (auto it = _verletEdges.rbegin(); it != _verletEdges.rend(); ++it) it->Update(stiffness);
    // Each link but the last turns along its edge.
    for (size_t i = 0; i + 1 < _verletPoints.size(); ++i) {
        // The up axis points from the next point back to this one. Points that coincide keep their
        // last rotation, and the last point is left out because PinEndTo sets its turn.
        auto& point = _verletPoints[i];
        const Vector3 along = point.pos() - _verletPoints[i + 1].pos();
        if (point.trans && glm::length(along) > 1e-5f)
            point.trans->SetRotation(engine::Quat::FromToRotation(engine::Vec3::up, glm::normalize(along)));
    }
}

void WaterTankHoseRope::Destroy() {
    // The edges go first, since they point into the list of points.
    _verletEdges.clear();
    _verletPoints.clear();
    points.clear();
    endJiggleBone = nullptr;
}

// [SECTION] The stream --------------------------------------------------------------------------------

void WaterTankHoseWaterStream::Setup(WaterTankHose* hose) {
    _hose = hose;
    _streamPoints.reserve(20);
    if (auto hub = ParticleSystemHub::Instance()) _dustParticles = hub->floorParticleSystem;
}

// The list runs from the oldest point at the front to the newest at the back. The first count
// points move over in the same order, and the copied strength and width let the cut-off part look
// like the stream it came from.
void WaterTankHoseWaterStream::SplitOldestInto(WaterTankHoseWaterStream& other, int count) {
    count = std::clamp(count, 0, GetStreamPointCount());
    if (count == 0 || &other == this) return;
    // The cut-off water slows, the more the nearer the cut (the oldest keeps half its speed).
    for (int i = 0; i < count; ++i) {
        StreamPoint point = _streamPoints[static_cast<size_t>(i)];
        // With four points moved, the factors are 0.5, 0.4, 0.3 and 0.2 from the oldest on, so a
        // gap opens between the falling part and the part that meets the plant.
        point.velocity *= 0.5f - 0.4f * Clamp01(static_cast<float>(i) / static_cast<float>(count));
        other._streamPoints.insert(other._streamPoints.begin() + i, point);
    }
    _streamPoints.erase(_streamPoints.begin(), _streamPoints.begin() + count);
    other.streamStrength = streamStrength;
    other._overallWidth = _overallWidth;
    // It went past the plant: it falls on through it.
    other._ignorePlantCollision = true;
    // Streamed, so that it goes back to the pool once its last point has landed.
    other._hasStreamedAtLeastOnce = true;
    other._streamed = false;
    // Draws the part at once, so the water does not vanish until its next Tick.
    other.UpdateLine(false);
}

void WaterTankHoseWaterStream::Show() {
    if (!_hose) return;
    if (lineRenderer) lineRenderer->gameObject()->SetActive(true);
    _streamed = false;
    _hasStreamedAtLeastOnce = false;
    _ignorePlantCollision = false;
    // A spawn time far in the past lets the first call of Stream add a point without waiting for
    // the period. The width of 0 set next keeps the line invisible until the stream is fed.
    _lastSpawnTime = -1e9f;
    _overallWidth = 0.0f;
}

void WaterTankHoseWaterStream::Hide() {
    if (!_hose) return;
    if (lineRenderer) lineRenderer->gameObject()->SetActive(false);
}

// A full stream takes no more points, and the hose then goes on with another one from the pool.
bool WaterTankHoseWaterStream::ReachedStreamLimit() const {
    return _hose && GetStreamPointCount() >= _hose->streamPoints;
}

void WaterTankHoseWaterStream::AddStreamPoint(const Vector3& pos, const Vector3& velocity) {
    // A point with broken numbers would spread into the drawn line and the plant test, so it is
    // refused here.
    if (!_hose || ReachedStreamLimit() || !FiniteVector(pos) || !FiniteVector(velocity)) return;
    _streamPoints.push_back({velocity, pos});
}

// Adds at most one point per waterPeriod, however fast the frames come. Force skips the wait and
// halves the speed, which the hose uses for the last drop on letting go.
void WaterTankHoseWaterStream::Stream(bool force, float now) {
    if (!_hose) return;
    if (force || now - _lastSpawnTime > _hose->waterPeriod) {
        Vector3 v = _hose->NozzleForward() * streamStrength;
        if (force) v *= 0.5f;
        AddStreamPoint(_hose->EmissionPoint(), v);
        _lastSpawnTime = now;
        _hasStreamedAtLeastOnce = true;
    }
    // Set even when no point was due, as it tells the next Tick that the nozzle is still feeding
    // this stream. Tick clears it again.
    _streamed = true;
}

// Moves the points, stops them at the water or the plant, reports the hits to the hose, redraws
// the line and finally returns a spent stream to the pool. It has to run after Stream in the same
// frame, or the stream is taken as let go.
void WaterTankHoseWaterStream::Tick(float dt, bool skip) {
    if (!_hose) return;
    const bool fed = _streamed;
    auto tank = _hose->waterTank;
    const float surface = tank ? tank->waterLevelPosition.y : 0.0f;
    const auto plant = _hose->PlantCollider();
    bool hitPlant = false;
    // The state from the last frame is needed twice: to let the plant hold back water just when it
    // has been hit for a while, and to notice the moment when the pouring starts.
    const bool wasHitting = isImpactingOnPlant;
    // Points newer than the newest one that hit the plant (counted from the list's end, which the
    // removals of older points leave in place).
    int newerThanHit = -1;
    engine::Vector3 sprayAt{0.0f};
    float sprayStrength = 0.0f;
    if (!skip && !_streamPoints.empty()) {
        // The stop height: the water's surface, or while the stream pours onto the plant a little
        // under where it meets it.
        float h = std::max(_maxImpactOnCharacterY, 0.01f);
        const engine::Bounds pb = plant ? plant->bounds() : engine::Bounds();
        // A plant deep under the water is out of the stream's reach.
        const bool reachable = plant && fed && !_ignorePlantCollision && h < pb.max().y + 0.4f * pb.extents.y;
        // Goes from the newest point to the oldest. Removing a point then does not disturb those
        // still to come, and the newer neighbour used below has already been moved this frame.
        for (int i = static_cast<int>(_streamPoints.size()) - 1; i >= 0; --i) {
            auto& point = _streamPoints[static_cast<size_t>(i)];
            point.position += point.velocity * dt;
            if (tank) {
                const auto& b = tank->tankBounds;
                // Keeps the water within 2.5 units beyond the tank's sides, however far out the
                // nozzle sprays.
                point.position.x = std::clamp(point.position.x, b.min().x - 2.5f, b.max().x + 2.5f);
            }
            point.position.y = std::max(point.position.y, 0.0f);
            const float speed = glm::length(point.velocity);
            const bool newest = i + 1 >= static_cast<int>(_streamPoints.size());
            const StreamPoint* newer = newest ? nullptr : &_streamPoints[static_cast<size_t>(i + 1)];
            // The front of the stream rests on the water until the water behind it comes down too.
            const bool landed =
                point.position.y < h && ((newer && newer->position.y < h) || _streamPoints.size() == 1u);
            // Into the plant: along the line from the newer point through this one (in the plant's
            // plane), below the plant's top and near its middle.
            bool hits = false;
            engine::Vector3 hitPoint{0.0f};
            if (newer && reachable && point.position.y < pb.max().y) {
                engine::Vector3 d(point.position.x - newer->position.x, point.position.y - newer->position.y, 0.0f);
                // Two points at the same height would give a flat line, or no line at all if they
                // coincide. Falling straight down a little avoids normalising a zero vector.
                if (std::fabs(d.y) < 1e-6f) d.y = -1.0f;
                d = glm::normalize(d);
                // The ray starts 50 units back along the line and is 100 long, so it meets the
                // collider from outside even when the newer point is already within the plant. It
                // runs in the plant's depth, as the stream itself may pass in front.
                const engine::Ray ray(engine::Vector3(newer->position.x, newer->position.y, pb.center.z) - 50.0f * d,
                                      d);
                engine::RaycastHit hit;
                if (FiniteVector(d) && plant->Raycast(ray, hit, 100.0f) &&
                    std::fabs(hit.point().x - pb.center.x) <= 0.8f * pb.extents.x) {
                    hits = true;
                    hitPoint = hit.point();
                }
            }
            if (hits) {
                hitPlant = true;
                // Set by the first hit in this loop, which belongs to the newest point that hits.
                // With ten points and a hit at index 6, three are newer.
                if (newerThanHit < 0) newerThanHit = static_cast<int>(_streamPoints.size()) - 1 - i;
            }
            // Until the pouring has lasted long enough, a hit is counted but the point falls on as
            // usual. Afterwards the new stop height also holds for the older points still to be
            // visited, and points that land on the plant vanish without a splash on the water.
            if (hits && wasHitting) {
                // Poured onto the plant: what comes down after stops a little under where this met it.
                h = hitPoint.y - 0.5f * pb.extents.y;
                if (landed) _streamPoints.erase(_streamPoints.begin() + i);
                continue;
            }
            if (landed) {
                // The hose waits for this flag before it fills the tank, so the level does not
                // rise while the first water is still in the air.
                hasImpactedOnWater = true;
                const Vector3 at = point.position;
                _hose->OnStreamHitsWater(at, speed / 5.0f);
                // The stream's front reaching a nearly empty tank stirs up dust on its floor.
                if (i == 0 && tank && tank->waterLevel < 0.35f && !_dustParticles)
                    if (auto hub = ParticleSystemHub::Instance()) _dustParticles = hub->floorParticleSystem;
                // Index 0 is the oldest point, the stream's front. The points that follow it down
                // stir no dust until they become the front themselves.
                if (i == 0 && tank && tank->waterLevel < 0.35f && _dustParticles) {
                    _dustParticles->Play(Vector3(at.x, 0.0f, at.z - 1.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                         Clamp01(speed / 5.0f));
                    ++_dustBursts;
                }
                _streamPoints.erase(_streamPoints.begin() + i);
                continue;
            }
            // Once a frame, as the stream was tuned at 60 frames a second.
            point.velocity.y += _hose->gravity * std::clamp(dt * 60.0f, 0.0f, 3.0f);
        }
        if (hitPlant) {
            // Kept for the next frame, where it is the height at which the loop starts stopping
            // points.
            _maxImpactOnCharacterY = h;
            if (!_streamPoints.empty()) {
                sprayAt = _streamPoints.front().position;
                sprayStrength = glm::length(_streamPoints.front().velocity) / 5.0f;
            }
        }
    }
    if (hitPlant) {
        _impactingOnPlantTime += dt;
        // A hit has to last more than 0.05 s before it counts as pouring, so a stream that just
        // brushes past does not flicker between both states.
        isImpactingOnPlant = _impactingOnPlantTime > 0.05f;
        if (isImpactingOnPlant && sprayStrength > 0.0f) _hose->OnStreamHitsPlant(sprayAt, sprayStrength);
    } else {
        _impactingOnPlantTime = 0.0f;
        isImpactingOnPlant = false;
        // Away from the plant, the water's surface is the stop height again, read anew in each
        // frame as the level changes.
        _maxImpactOnCharacterY = surface;
    }
    // Just started to pour onto the plant with water already past it: that part falls on by itself.
    if (!wasHitting && isImpactingOnPlant && newerThanHit >= 0) {
        // Everything older than the newest hit is already past the plant. With nine points left
        // and three newer than the hit, five are handed to another stream. This happens once, at
        // the change into pouring.
        const int older = GetStreamPointCount() - 1 - newerThanHit;
        if (older > 0) _hose->OnStreamCutDueToImpactOnPlant(*this, older);
    }
    UpdateLine(fed && !skip);
    if (!fed) hasImpactedOnWater = false;
    _streamed = false;
    // Back to the pool once it has carried water, is no longer fed and has no points left. Without
    // the first condition, a stream just taken for the next press would be returned before it was
    // used.
    if (_hasStreamedAtLeastOnce && _streamPoints.empty() && !fed) {
        used = false;
        _ignorePlantCollision = false;
        Hide();
    }
}

void WaterTankHoseWaterStream::UpdateLine(bool fed) {
    if (!lineRenderer) return;
    // The line has a fixed number of points. Short streams repeat their last position to fill it
    // up, and long ones lose their oldest points from the drawing, not from the simulation.
    const int n = 20;
    std::vector<Vector3> positions;
    positions.reserve(n);
    // The newest point at the nozzle end, the oldest where the water falls; a stream no longer fed
    // (let go, or the part the plant cut off) ends at its newest point instead of the nozzle.
    const Vector3 start =
        fed || _streamPoints.empty() ? (_hose ? _hose->EmissionPoint() : Vector3(0.0f)) : _streamPoints.back().position;
    positions.push_back(start);
    for (auto it = _streamPoints.rbegin(); it != _streamPoints.rend(); ++it) positions.push_back(it->position);
    while (static_cast<int>(positions.size()) < n) positions.push_back(positions.back());
    positions.resize(n);
    lineRenderer->SetPositions(positions);
    // Width: wide at the nozzle (wobbling), narrower on, nothing at the falling tip.
    const float s = Clamp01(streamStrength / 5.0f);
    if (!_hose) return;
    // Updated while fed only, so water that was let go or cut off keeps the width it had and does
    // not thin out with the falling pressure.
    if (fed) _overallWidth = std::max(0.0f, CurveOr(_hose->waterStreamWidthBasedOnStrength, s, 1.0f));
    const auto& wobble = _hose->waterStreamEndWidthAnimation;
    float F = 1.0f;
    if (!wobble.keys().empty()) {
        // The wobble repeats over the curve's length by the hose's own clock. Without keys, length
        // or a usable value it leaves the width unchanged.
        const float duration = wobble.length();
        const float t = duration > 0.0f ? std::fmod(std::max(_hose->Now(), 0.0f), duration) : 0.0f;
        F = wobble.Evaluate(t);
        if (!std::isfinite(F)) F = 1.0f;
    }
    const float w0 = _hose->waterStreamStartEndWidth.x;
    float w1 = _hose->waterStreamStartEndWidth.y;
    // At no strength the middle is as wide as the nozzle end, and at full strength it has its own
    // width. With 0.2 at the nozzle, 0.1 at the middle and a strength share of 0.5 it is 0.15.
    if (fed) w1 = w0 * F + (w1 - w0 * F) * s;
    lineRenderer->SetWidthCurve({{0.0f, w0 * F * _overallWidth}, {kMiddleWidthAt, w1 * _overallWidth}, {1.0f, 0.0f}});
    lineRenderer->SetWidthMultiplier(_streamPoints.empty() ? 0.0f : 1.0f);
}

// [SECTION] The hose ----------------------------------------------------------------------------------

float WaterTankHose::Now() const { return clock ? clock() : engine::Time::time(); }

// Heights from start upward pass unchanged. Below it the curve decides how much of the pull gets
// through: with start 3, length 2 and y 2 the curve is read at 0.5, and a value of 0.3 there gives
// a height of 2.4. Without a usable curve the pull is linear up to the full length.
float WaterTankHose::DampedPullY(float y, const engine::AnimationCurve& curve, float start, float length) {
    if (!std::isfinite(y)) return start;
    if (y >= start) return y;
    const float t = length > 0.0f ? (start - y) / length : 1.0f;
    return start - length * CurveOr(curve, t, Clamp01(t));
}

void WaterTankHose::Setup() {
    const auto nozzle = transform();
    if (ropeEnd) {
        // The nozzle and the rope's end are tied together both ways, measured in the pose they
        // have now. Held, the nozzle leads and the rope end follows; free, the rope end leads and
        // the nozzle follows.
        _localToRopeEndRot = glm::inverse(ropeEnd->rotation()) * nozzle->rotation();
        _localToRopeEndPos = ropeEnd->InverseTransformPoint(nozzle->position());
        _ropeLocalPosToHose = nozzle->InverseTransformPoint(ropeEnd->position());
    }
    if (auto* station = CurrentWaterTankStation()) {
        if (!waterTank) waterTank = station->StationTank();
        if (auto particles = station->StationParticles()) {
            _hoseDropletsFx = particles->hoseDropletsParticles;
            _streamOnWaterFx = particles->streamHittingWaterParticles;
            _streamOnCharacterFx = particles->streamHittingCharacterParticles;
        }
    }
    _pressedDuration = std::max(CurveEnd(waterStreamStrengthBasedOnTime), 0.01f);
    if (hoseAnimator) {
        if (auto* state = (*hoseAnimator)[kPressClip]) state->SetSpeed(2.0f);
        if (auto* state = (*hoseAnimator)[kReleaseClip]) state->SetSpeed(1.5f);
    }
    // The pool: the first stream draws with the authored line, the others with copies of it.
    for (int i = 0; i < kStreams; ++i) {
        auto& stream = _streams[i];
        if (i == 0) {
            stream.lineRenderer = streamLine;
        } else if (streamLine) {
            auto copy = engine::Object::Instantiate(streamLine->gameObject());
            if (copy) {
                copy->SetName(streamLine->gameObject()->name() + std::to_string(i));
                copy->transform()->SetParent(streamLine->transform()->parent(), false);
                stream.lineRenderer = copy->GetComponent<engine::LineRenderer>();
            }
        }
        // Setup comes before Hide, because a stream without its hose ignores the call. The stream
        // keeps a plain pointer to this hose.
        stream.Setup(this);
        stream.Hide();
    }
    // One stream is taken in advance, so there is something to feed at the very first press.
    _currentWaterStream = GetAvailableStream();
    _plane = engine::Plane(Vector3(0.0f, 0.0f, -1.0f), Vector3(0.0f));
    _hoseOriginalPosition = ropeEnd ? ropeEnd->position() : nozzle->position();
    _doingIntro = true;
    _introTime = 0.0f;
    // The intro lasts as long as the longest of its three curves, and its sound starts a fifth of
    // the way in, at 0.4 s for an intro of 2 s.
    _introDuration = std::max({CurveEnd(hoseIntroX), CurveEnd(hoseIntroY), CurveEnd(hoseIntroZ)});
    _playIntroSoundTime = 0.2f * _introDuration;
    // Without this the first Step would measure a huge speed from the world's origin and count the
    // hose as moving.
    _prevPos = nozzle->position();
}

WaterTankHoseWaterStream* WaterTankHose::GetAvailableStream() {
    for (auto& stream : _streams) {
        if (stream.used) continue;
        stream.used = true;
        stream.Show();
        return &stream;
    }
    // With the whole pool in use the caller still gets a stream, so no null check is needed. This
    // one is not set up with a hose, and its methods return at once, so the water is simply
    // missing.
    return &_nullStream;
}

int WaterTankHose::streamsInUse() const {
    int n = 0;
    for (const auto& stream : _streams) n += stream.used;
    return n;
}

Vector3 WaterTankHose::EmissionPoint() const {
    return hoseEndTransform ? hoseEndTransform->position() : transform()->position();
}

Vector3 WaterTankHose::NozzleForward() const { return hoseEndTransform ? hoseEndTransform->up() : -transform()->up(); }

float WaterTankHose::currentStrength() const {
    return _currentWaterStream ? _currentWaterStream->streamStrength : 0.0f;
}

Ref<engine::Collider> WaterTankHose::PlantCollider() const {
    auto* station = CurrentWaterTankStation();
    auto plant = station ? station->StationPlant() : nullptr;
    auto character = plant ? plant->GetComponent<CharacterPlant>() : nullptr;
    return character && character->collider ? Ref<engine::Collider>(character->collider) : nullptr;
}

bool WaterTankHose::IsImpactingPlant() const {
    for (const auto& stream : _streams)
        if (stream.used && stream.isImpactingOnPlant) return true;
    return false;
}

// Uses _velocity, which Step measures from the distance the nozzle really moved, and not the
// public velocity that Steer computes from its target. A hose that still swings after release
// therefore counts as moving.
bool WaterTankHose::IsMoving() const { return HasTouch() || _doingIntro || glm::length(_velocity) > 1.0f; }

void WaterTankHose::AnimateInteractionClue() {
    // An upward kick that Free uses up. Starting at 5 and losing a share of 10 * dt per step, it
    // lifts the end by about half a unit in total.
    if (!HasTouch() && !_doingIntro) _ropeEndVelocity = Vector3(0.0f, 5.0f, 0.0f);
}

void WaterTankHose::OnStreamHitsWater(const Vector3& at, float strength) {
    if (!waterTank) return;
    // The wave pivot follows the stream just while the hose is held; water still falling after the
    // release does not move it.
    if (_panState && waterTank->waterSimmulator)
        waterTank->waterSimmulator->MoveWaveRotationPivotTo(at, engine::Time::deltaTime());
    EmitAt(_streamOnWaterFx, {at.x, waterTank->waterLevelPosition.y, at.z + 1.0f}, Clamp01(strength));
    // Pushes floating things downward and aside, using the strength before clamping. A point
    // landing at speed 10 has strength 2 and pushes with 0.6.
    if (waterTank->waterSimmulator)
        waterTank->waterSimmulator->ApplyForceToObjectsInWater(engine::Ray(at, Vector3(0.0f, -1.0f, 0.0f)),
                                                               0.3f * strength);
}

int WaterTankHose::dustBursts() const {
    int n = 0;
    for (const auto& stream : _streams) n += stream.dustBursts();
    return n;
}

// With no free stream in the pool the cut does not happen, and the stream stays whole rather than
// losing its older water.
void WaterTankHose::OnStreamCutDueToImpactOnPlant(WaterTankHoseWaterStream& stream, int olderPoints) {
    WaterTankHoseWaterStream* part = GetAvailableStream();
    if (!part || part == &_nullStream || part == &stream) return;
    stream.SplitOldestInto(*part, olderPoints);
    ++_streamCuts;
}

void WaterTankHose::OnStreamHitsPlant(const Vector3& at, float strength) {
    EmitAt(_streamOnCharacterFx, at + Vector3(0.0f, 0.0f, -1.0f), Clamp01(strength));
    _sprayLoopSource = AudioManager::PlayLoop(waterSprayPlant, _sprayLoopSource, at);
}

bool WaterTankHose::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || _panState || !touchCollider) return false;
    auto camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    return touchCollider->Raycast(touch->ToRay(camera.get()), hit, 100.0f);
}

void WaterTankHose::ReceiveTouch(const STTouchRef& touch) {
    auto touches = TouchSystem::Instance();
    if (!touches || !touch) return;
    _panState = touches->AcquireRetainedTouchState<PanState>();
    // The callback keeps a pointer to this hose, so the touch state must be given up before the
    // hose goes, as Destroy does.
    _panState->Setup(touch, [this](const STTouch& t) { return t.ScreenPositionOnPlane(_plane); });
    // The gap between nozzle and finger is kept for the whole drag, so the nozzle does not jump to
    // the fingertip when it is grabbed.
    _panState->StartOffset = transform()->position() - touch->ScreenPositionOnPlane(_plane);
    if (!FiniteVector(_panState->StartOffset)) _panState->StartOffset = Vector3(0.0f);
    // Grabbing the hose ends the intro early. The rope's pin is released here too, and Steer sets
    // a new one in the next Step.
    _doingIntro = false;
    if (rope) rope->StopPinning(engine::Time::deltaTime());
    if (hoseAnimator) {
        hoseAnimator->CrossFade(kPressClip, 0.2f);
        hoseAnimator->CrossFadeQueued(kHoldClip, 0.2f);
    }
    AudioManager::PlayEffect(waterHoseOnClick, *touch, -1.0f, -1.0f);
}

void WaterTankHose::Tick() { Step(engine::Time::deltaTime()); }

// Runs the intro, then the held or the free hose, then the pressure and the streams, and measures
// the speed at the end. A step without time is skipped, as both speeds are divided by dt.
void WaterTankHose::Step(float dt) {
    if (!(dt > 0.0f)) return;
    const float now = Now();
    if (_doingIntro && ropeEnd) {
        _introTime += dt;
        if (!_introSoundPlayed && _introTime > _playIntroSoundTime) {
            _introSoundPlayed = true;
            AudioManager::PlayEffect(waterHoseOff, 0.75f, -1.0f, -1.0f);
            AudioManager::PlayEffect(waterHoseOffClick, 0.75f, -1.0f, -1.0f);
        }
        if (rope)
            rope->PinEndTo(_hoseOriginalPosition + Vector3(CurveOr(hoseIntroX, _introTime, 0.0f),
                                                           CurveOr(hoseIntroY, _introTime, 0.0f),
                                                           CurveOr(hoseIntroZ, _introTime, 0.0f)),
                           ropeEnd->rotation());
        if (_introTime >= _introDuration) {
            _doingIntro = false;
            if (rope) rope->StopPinning(dt);
        }
    }
    float strengthTarget = 0.0f;
    if (_panState) {
        _panState->Update();
        if (!_panState->Touch || _panState->IsEnded()) {
            if (_panState->Touch) {
                AudioManager::PlayEffect(waterHoseOffClick, *_panState->Touch, -1.0f, -1.0f);
                AudioManager::PlayEffect(waterHoseOff, *_panState->Touch, -1.0f, -1.0f);
            }
            _panState->Unretain();
            _panState = nullptr;
            if (hoseAnimator) hoseAnimator->CrossFade(kReleaseClip, 0.2f);
            // The old stream gets its last, slower drop before a fresh one is taken for the next
            // press. It then falls by itself and returns to the pool from its own Tick.
            if (_currentWaterStream) _currentWaterStream->Stream(true, now);
            _currentWaterStream = GetAvailableStream();
            Free(dt);
        } else {
            Vector3 target = _panState->CurrentTransformedPosition + _panState->StartOffset;
            if (FiniteVector(target)) {
                target.y = DampedPullY(target.y, hosePullDampCurve, hosePullDampStart, hosePullDampLength);
                if (_currentWaterStream) _currentWaterStream->Stream(false, now);
                const float s = currentStrength() / 5.0f;
                const auto* stream = _currentWaterStream;
                // Filling needs water that has reached the surface and is not being caught by the
                // plant. At strength 5, a fill factor of 0.5 and a step of 0.02 s, the level rises
                // by 0.01.
                if (waterTank && stream && stream->hasImpactedOnWater && !stream->isImpactingOnPlant)
                    waterTank->AddWater(s * waterTankFillFactor * dt, target);
                EmitAt(_hoseDropletsFx, EmissionPoint(), s);
                _waterOnLoopSource = AudioManager::PlayLoop(waterHoseOnLoop, _waterOnLoopSource, *_panState->Touch);
                // A long press goes on seamlessly: the full stream falls by itself while the next
                // one takes over at the nozzle.
                if (_currentWaterStream && _currentWaterStream->ReachedStreamLimit())
                    _currentWaterStream = GetAvailableStream();
                Steer(target, dt);
            }
            strengthTarget = _pressedDuration;
        }
    } else {
        Free(dt);
    }
    // The time on the pressure curve runs forward while the hose is held and five times as fast
    // backward after release, so a second of pressure is gone in 0.2 s.
    _pressedTime = Toward(_pressedTime, strengthTarget, _panState ? dt : 5.0f * dt);
    // Sets the strength of the current stream only. Streams already let go keep theirs, and a new
    // point uses the strength from the step before.
    if (_currentWaterStream)
        _currentWaterStream->streamStrength =
            maxStreamStrength * CurveOr(waterStreamStrengthBasedOnTime, _pressedTime, Clamp01(_pressedTime));
    // Ticking a stream can take another from the pool when the plant cuts it. If that one stands
    // later in the pool, this same loop ticks it right away.
    for (auto& stream : _streams)
        if (stream.used) stream.Tick(dt, false);
    const Vector3 p = transform()->position();
    _velocity = (p - _prevPos) / dt;
    if (!FiniteVector(_velocity)) _velocity = Vector3(0.0f);
    _prevPos = p;
}

void WaterTankHose::Steer(const Vector3& target, float dt) {
    auto tr = transform();
    const Vector3 p = tr->position();
    const float f = Clamp01(followSpeed * dt);
    const engine::Bounds tank =
        waterTank ? waterTank->tankBounds : engine::Bounds({0.0f, 0.0f, 0.0f}, {8.0f, 8.0f, 4.0f});
    const Vector3 Tc = tank.center, Te = tank.extents;
    float x = p.x + (target.x - p.x) * f;
    // Slows the nozzle down near its sideways limits instead of stopping it hard. For a tank
    // centred at 0 with a half width of 4 the limits are -4.4 and 4.4.
    x = Utils::SoftClamp(p.x, x, {(Tc.x - Te.x) * 1.1f, (Tc.x + Te.x) * 1.1f}, std::max(0.2f * Te.x, 1e-3f));
    const float y = p.y + (target.y - p.y) * f;
    // The nozzle's depth follows its sideways place like a tent: 0 at x = -2 and beyond, 2 at x =
    // 0, and 0 again from x = 2.
    const float r = (x + 2.0f) / 4.0f;
    const float z = 2.0f * (1.0f - std::fabs(1.0f - 2.0f * Clamp01(r)));
    const Vector3 next(x, y, z);
    velocity = (next - p) / dt;
    if (!FiniteVector(velocity)) velocity = Vector3(0.0f);
    // A sideways speed of 20 leans the nozzle by 0.3, so it swings with the hand.
    float l = velocity.x / 20.0f * 0.3f;
    // Beyond 80 percent of the half width the nozzle also leans back toward the tank's middle, so
    // that water still lands inside. At the wall this adds 0.4 at the height of the tank's top and
    // 0.275 one full tank height below it.
    const float g = std::fabs(Tc.x - x) - 0.8f * Te.x;
    if (g > 0.0f && Te.x > 0.0f && Te.y > 0.0f)
        l += Clamp01(g / (0.2f * Te.x)) * (Tc.x - x >= 0.0f ? 1.0f : -1.0f) *
             (0.4f - 0.25f * Clamp01(std::fabs(Te.y + Tc.y - y) / (4.0f * Te.y)));
    // The nozzle's up points along the spray: down, leaning with the sideways speed.
    const auto want = engine::Quat::FromToRotation(engine::Vec3::up, glm::normalize(Vector3(l, -1.0f, 0.0f)));
    const auto rot = engine::Quat::Slerp(tr->rotation(), want, Clamp01(followSpeed * dt));
    Vector3 shaken = next;
    const float t = currentStrength() / 5.0f;
    // The nozzle trembles along its spray direction, a little over six times a second, and harder
    // with more pressure. Without the curve it stays still.
    const float A = CurveOr(hoseOffsetDueToStreamStrength, t, 0.0f);
    if (A > 0.0f) shaken += NozzleForward() * (A * std::sin(Now() * 40.0f) * Clamp01(t));
    if (FiniteVector(shaken)) tr->SetPositionAndRotation(shaken, rot);
    if (rope && ropeEnd) {
        // The nozzle is already in place here, so the rope's end is pinned to where it is now and
        // the rope steps after it in the same frame.
        rope->PinEndTo(tr->TransformPoint(_ropeLocalPosToHose), ropeEnd->rotation());
        rope->Tick(dt);
    }
}

void WaterTankHose::Free(float dt) {
    if (!ropeEnd) return;
    Vector3 p = ropeEnd->position();
    // A plant that walks into the hanging end pushes it along at half its own speed, and one that
    // stands still stops it. This replaces any speed left from the interaction clue.
    if (auto plantCollider = PlantCollider(); plantCollider && plantCollider->bounds().Contains(p)) {
        auto plant = plantCollider->gameObject()->GetComponent<CharacterPlant>();
        const Vector3 v = plant ? plant->velocity : Vector3(0.0f);
        _ropeEndVelocity = glm::length(v) > 1e-5f ? v * 0.5f : Vector3(0.0f);
    }
    if (glm::length(_ropeEndVelocity) > 0.0f) {
        p += _ropeEndVelocity * dt;
        ropeEnd->SetPosition(p);
        // Loses a fifth of the speed per step at 0.02 s. The tiny rest is then set to zero, so the
        // end comes to a stop and the rope alone moves it.
        _ropeEndVelocity *= std::max(0.0f, 1.0f - 10.0f * dt);
        if (glm::length(_ropeEndVelocity) < 1e-3f) _ropeEndVelocity = Vector3(0.0f);
    }
    // Read before StopPinning, which clears the pin. During the intro the pin has to stay, so
    // nothing is released then.
    const bool justLetGo = rope && !_doingIntro && rope->endPinned();
    if (rope) {
        if (!_doingIntro) rope->StopPinning(dt);
        rope->Tick(dt);
    }
    // Free, the rope's end leads and the nozzle is hung onto it with the pose measured in Setup.
    transform()->SetPositionAndRotation(ropeEnd->TransformPoint(_localToRopeEndPos),
                                        ropeEnd->rotation() * _localToRopeEndRot);
    // The nozzle takes the rope end's turn as it is let go: its bone springs from there, not from
    // the turn the finger held it at.
    if (justLetGo && rope->endJiggleBone) rope->endJiggleBone->Restart();
}

void WaterTankHose::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    waterTank = nullptr;
    rope = nullptr;
    _hoseDropletsFx = _streamOnWaterFx = _streamOnCharacterFx = nullptr;
}

// [SECTION] The plant ---------------------------------------------------------------------------------

void UnderWaterMouthBubbles::Tick(float dt, float surfaceY, const std::vector<Vector3>& mouths) {
    if (!(dt >= 0.0f) || !std::isfinite(dt)) return;
    for (const Vector3& mouth : mouths) {
        if (!FiniteVector(mouth)) continue;
        if (surfaceY > mouth.y) {
            // One timer serves all mouths. It grows to full strength over TIME_TO_MAX_BUBBLES with
            // a single mouth under water, and any mouth above the surface sets it back to zero.
            _underWaterTime = Toward(_underWaterTime, 1.0f, dt / TIME_TO_MAX_BUBBLES);
            // (a little in front of the mouth, toward the camera)
            EmitAt(bubbleParticles, mouth + Vector3(0.0f, 0.0f, -1.0f), _underWaterTime);
            ++_emissions;
        } else {
            _underWaterTime = 0.0f;
        }
    }
}

void CharacterWaterTankController::Setup() {
    _station = CurrentWaterTankStation();
    if (_station && _station->StationParticles())
        _underWaterBubbles.bubbleParticles = _station->StationParticles()->mouthBubbleParticles;
    _plantLikesWater = _character && _character->blueprint && _character->blueprint->likesWater;
    // The sink's state is taken over without a reaction, so a sink that is already open when the
    // plant arrives does not count as just opened.
    if (_station && _station->StationTank()) _sinkIsOpen = _station->StationTank()->sink.IsOpen();
}

bool CharacterWaterTankController::WillEvolveFromWet() const {
    if (willEvolveFromWet) return willEvolveFromWet();
    return _character && _character->nurtureEffects && _character->nurtureEffects->WillEvolve(NurtureEffectType::Wet);
}

float CharacterWaterTankController::EvolutionProgress() const {
    // The smaller of the two decides, so long soaking on a half-dry plant is not enough and
    // neither is a quick wetting. Soaked halfway and fully wet gives 0.5.
    return std::min(_timeGettingSoaked / REQUIRED_TIME_GETTING_SOAKED, wetFactor);
}

WaterInfo CharacterWaterTankController::ReadStation() const {
    WaterInfo info;
    auto tank = _station ? _station->StationTank() : nullptr;
    auto hose = _station ? _station->StationHose() : nullptr;
    // Without a tank the surface lies far below everything, so all depth tests come out dry.
    info.surfaceY = tank ? tank->waterLevelPosition.y : -1e9f;
    info.aboveStartingLevel = tank && tank->waterLevel > tank->startingWaterLevel;
    info.streamHitsPlant = hose && hose->IsImpactingPlant();
    if (_character) {
        info.plantY = _character->transform()->position().y;
        info.plantTopY = _character->collider ? _character->collider->bounds().max().y : info.plantY;
    }
    return info;
}

// Setup is tried again until a station is found. The wetness is updated before the reaction, which
// uses it to speed up the soaking time.
void CharacterWaterTankController::Tick() {
    if (!_station) Setup();
    const WaterInfo water = ReadStation();
    StepWetness(engine::Time::deltaTime(), water, engine::Time::time());
    WaterReaction(engine::Time::deltaTime());
    std::vector<Vector3> mouths;
    if (_character && _character->attachmentPoints)
        for (const auto& mouth : _character->attachmentPoints->GetMouthTransforms())
            if (mouth) mouths.push_back(mouth->position());
    // An empty tank holds no water to bubble in, even for a mouth squashed down to its floor (the
    // surface then lies on the floor).
    auto tank = _station ? _station->StationTank() : nullptr;
    const float surface = tank && tank->waterLevel > 0.0f ? water.surfaceY : -1e9f;
    _underWaterBubbles.Tick(engine::Time::deltaTime(), surface, mouths);
}

void CharacterWaterTankController::StepWetness(float dt, const WaterInfo& water, float now) {
    if (!(dt >= 0.0f) || !std::isfinite(dt)) return;
    auto config = _character ? NurtureEffectsConfiguration::Get() : nullptr;
    if (_character && config && wetFactor > 0.0f) {
        const float amount = CurveOr(config->wetFactor, wetFactor, wetFactor);
        _character->SetTint(config->wetTintColorGradient.Evaluate(wetFactor), amount, _tintLevel, 0.0f);
    }
    // A stream on the plant wets it up to its top, otherwise the water reaches as far as the
    // surface.
    const float h = water.streamHitsPlant ? water.plantTopY : water.surfaceY;
    const float depth = h - water.plantY;
    float rate = 0.2f;
    // The water a tank starts with does not wet the plant; it has to be filled above that level or
    // the stream has to hit. A dry plant is fully wet after 1 s, and a wet one needs 10 s to dry.
    if (depth > 0.0f && (water.streamHitsPlant || water.aboveStartingLevel)) {
        wetFactor = Toward(wetFactor, 1.0f, dt);
        if (depth > _tintLevel) rate = 2.0f;
    } else {
        wetFactor = Toward(wetFactor, 0.0f, 0.1f * dt);
    }
    // The wet mark aims a tenth above the real depth, so a depth of 2 gives a mark at 2.2. It
    // climbs at 2 per second while it is below the depth and moves at 0.2 per second otherwise, so
    // it rises quickly and sinks slowly.
    _tintLevel = Toward(_tintLevel, std::max(depth, 0.0f) * 1.1f, rate * dt);
    // Happens once for this controller, as the flag is not cleared when the plant dries. The type
    // is stored before the trigger is played.
    if (wetFactor >= 1.0f && !_gaveWet) {
        _gaveWet = true;
        _wetEffectStartTime = now;
        NurtureEffects::SavedType = NurtureEffectType::Wet;
        if (_character && _character->nurtureEffects) _character->nurtureEffects->PlayTrigger();
    }
    if (!_evolutionChecked && EvolutionProgress() >= 1.0f) {
        _evolutionChecked = true;
        if (_character && _character->nurtureEffects)
            _character->nurtureEffects->CheckForEvolution(NurtureEffectType::Wet);
    }
    // The plant's size follows the change curve from the moment it got wet, plus a looping part.
    // The loop's clock runs only after the change curve has ended and while the stream hits; at
    // other times it stays at its phase, so the size does not jump.
    if (_gaveWet && config) {
        const float t = now - _wetEffectStartTime;
        NurtureEffects::factor = CurveOr(config->wetnessScaleAnimationChangeCurve, t, 1.0f) +
                                 CurveOr(config->wetnessScaleAnimationLoopCurve, _wetLoopTime, 0.0f);
        const float loop = CurveEnd(config->wetnessScaleAnimationLoopCurve);
        if (t > CurveEnd(config->wetnessScaleAnimationChangeCurve) && water.streamHitsPlant && loop > 0.0f)
            _wetLoopTime = std::fmod(_wetLoopTime + dt, loop);
    }
}

void CharacterWaterTankController::Animate(bool like, const Vector3& position, float autoStopInXSeconds) {
    auto reactor = _character ? _character->characterReactor : nullptr;
    if (!reactor || !FiniteVector(position)) return;
    // A plant about to evolve shows the build-up instead of liking or disliking the water. Once
    // its seed is out, it reacts normally again.
    const bool seedOut = EvolutionHooks::hasSpawnedSeed && EvolutionHooks::hasSpawnedSeed();
    if (!seedOut && WillEvolveFromWet())
        reactor->LookAtThenReact(position, ReactionEnum::EvolutionBuildup, 0.1f, 0.0f, 0.4f, autoStopInXSeconds, false);
    else
        reactor->LookAtThenReact(position, like ? ReactionEnum::StationLike : ReactionEnum::StationDislike, 0.5f, 0.5f,
                                 0.4f, autoStopInXSeconds, false);
}

void CharacterWaterTankController::WaterReaction(float dt) {
    if (!_character || !_station || !_character->animator) return;
    auto hose = _station->StationHose();
    auto tank = _station->StationTank();
    auto reactor = _character->characterReactor;
    if (hose && hose->IsMoving()) {
        // The plant follows the moving nozzle with its eyes (looking a little in front of it) and,
        // close under the held hose, reacts to it.
        const Vector3 H = hose->transform()->position();
        const Vector3 P(H.x, H.y, H.z + 5.0f);
        const float dx = std::fabs(_character->transform()->position().x - H.x);
        // The look is strongest with the nozzle straight above, 0.6, and falls to 0.2 from one
        // unit aside.
        const float weight = 0.6f - 0.4f * std::min(dx, 1.0f);
        if (hose->HasTouch()) {
            if (WillEvolveFromWet()) {
                // The soaking time counts as long as the hose is held and moves up to twice as
                // fast on a fully wet plant. EvolutionProgress measures it.
                _timeGettingSoaked += dt * (wetFactor + 1.0f);
                Animate(_plantLikesWater, P, 1.0f);
            }
            if (dx < 2.0f) {
                // This timer fills while the held nozzle is far away and empties while it is near.
                // A nozzle that first appears close gets a reaction at once, while one that was
                // far off for a second must stay near for a second; until then the plant just
                // looks.
                _lookAtHoseTime = Toward(_lookAtHoseTime, 0.0f, dt);
                if (_lookAtHoseTime == 0.0f) {
                    _initialLookAtDelay = 0.0f;
                    Animate(_plantLikesWater, P, 1.0f);
                } else if (reactor) {
                    reactor->LookAt(P, _initialLookAtDelay, 0.5f, 20.5f, false);
                }
            } else {
                _lookAtHoseTime = Toward(_lookAtHoseTime, 1.0f, dt);
                // Far aside, it looks toward the water under a low nozzle and up at a high one.
                const float W = tank ? tank->waterLevelPosition.y : H.y;
                // Up to a nozzle height of 8 the gaze rests 2.5 under the surface, and from 13 on
                // it is on the nozzle. With the surface at 4 and the nozzle at 10.5 it is halfway,
                // at 6.
                const float y = (W - 2.5f) + Clamp01((H.y - 8.0f) / 5.0f) * (H.y - (W - 2.5f));
                if (reactor) reactor->LookAt({H.x, y, H.z + 5.0f}, _initialLookAtDelay, weight, 20.5f, false);
            }
        } else if (reactor) {
            reactor->LookAt(P, _initialLookAtDelay, weight, 3.5f, false);
        }
    } else {
        // A hose at rest resets the timer, and the next time it moves the plant takes 0.2 s before
        // it starts to look.
        _lookAtHoseTime = 0.0f;
        _initialLookAtDelay = 0.2f;
    }
    // The plant speaks while the stream soaks it, its mouth shaped to the voice.
    auto voice = _character->characterVoice;
    const float now = engine::Time::time();
    if (hose && hose->IsImpactingPlant() && voice && voice->Available(1.0f) && now - _lastVoiceTime > 1.0f) {
        _lastVoiceTime = now;
        using V = CharacterVoice::VoiceEffect;
        // Asked once, so that voice and mouth agree even if the answer changes in between.
        const bool evolves = WillEvolveFromWet();
        voice->PlayVoice(evolves ? V::happyEvolution : _plantLikesWater ? V::feelNice : V::annoyedGrunt, false);
        const int mouthClip = evolves            ? MouthAnimations::mouthReactNiceOooID
                              : _plantLikesWater ? MouthAnimations::mouthReactNiceMmmID
                                                 : MouthAnimations::mouthReactNiceAaaID;
        if (_character->attachmentPoints)
            if (auto mouth = _character->attachmentPoints->GetMouthAccessory().As<MouthAccessory>())
                mouth->AnimateID(mouthClip, false);
        _lastMouthClip = mouthClip;
    }
    // The sink opened on a tank with water in it: the plant turns to it, glad when it does not
    // like the water, cross when it does.
    if (tank && tank->sink.IsOpen() != _sinkIsOpen) {
        // Stored on closing as well, so that the next opening is seen as a change. Closing itself
        // brings no reaction.
        _sinkIsOpen = tank->sink.IsOpen();
        if (_sinkIsOpen && tank->waterLevel > 0.1f && tank->sink.sinkTransform)
            Animate(!_plantLikesWater, tank->sink.sinkTransform->position(), 8.0f);
    }
}

void CharacterWaterTankController::LateTick() {
    // The wetness so far is the wet evolution's anticipation.
    if (_character && _character->nurtureEffects)
        _character->nurtureEffects->CheckForEvolutionAnticipation(NurtureEffectType::Wet, wetFactor);
}

// Where on the body the lift acts, as a share of its height. Two groups have fixed values; for the
// others it is the top of the legs: legs of 0.5 on a plant 2 high give 0.25, so the body rides
// above the surface on its legs.
float WaterTankLocomotion::FloatingPoint(int group, float legLength, float height) {
    if (group == static_cast<int>(PlantGroupID::Algae)) return 0.8f;
    if (group == static_cast<int>(PlantGroupID::Moss)) return 0.0f;
    return height > 0.0f ? Clamp01(legLength / height) : 0.0f;
}

void WaterTankLocomotion::Setup() {
    LabLocomotion::Setup();
    if (auto* station = CurrentWaterTankStation()) _waterTank = station->StationTank();
}

void WaterTankLocomotion::ConfigureFloat() {
    // Set before the checks, so this is tried once. If the simulation or a float is missing then,
    // the plant stays without one and does not swim.
    _configured = true;
    if (!_waterTank || !_waterTank->waterSimmulator || !plant) return;
    _fakeObject = _waterTank->waterSimmulator->GetObject();
    if (!_fakeObject || !_fakeObject->rigidbody || !_fakeObject->collider) {
        _fakeObject = nullptr;
        return;
    }
    auto& body = *plant;
    // The float sits in the same place as the plant, and without this the two would push each
    // other apart.
    if (body.collider) engine::Physics::IgnoreCollision(body.collider.get(), _fakeObject->collider.get(), true);
    // The body's bounds are measured in the world (the plant's own scale is in them already): the
    // float is the plant's size, a little narrower.
    const Vector3 e = body.bodyBounds.extents;
    const float h = std::max(2.0f * e.y, 0.1f);
    auto floatTr = _fakeObject->rigidbody->transform();
    floatTr->SetLocalScale({std::max(2.0f * e.x * 0.9f, 0.1f), h, std::max(2.0f * e.z * 0.9f, 0.1f)});
    // Half a unit up in the float's own space is half the plant's height after scaling, so the
    // float's origin is at the feet like the plant's. This lets both positions be copied to and
    // fro directly.
    _fakeObject->collider->SetCenter({0.0f, 0.5f, 0.0f});
    const float density = body.blueprint ? body.blueprint->density : 1.0f;
    _fakeObject->rigidbody->SetMass(density > 0.0f ? density : 1.0f);
    _fakeObject->rigidbody->SetAngularDrag(0.1f + 0.4f * Clamp01(body.NormalizedWeight()));
    // A centre of mass below the feet lets the float swing back upright like a buoy.
    _fakeObject->rigidbody->SetCenterOfMass({0.0f, -0.5f, 0.0f});
    const float legs = body.legs ? body.legs->legLength : 0.0f;
    const int group = body.blueprint ? static_cast<int>(body.blueprint->group) : 0;
    _fakeObject->floatingPointPercentage = FloatingPoint(group, legs, h);
    // The surface height from which the lift point is covered: a tank at 0, a height of 2 and a
    // share of 0.25 give 0.5.
    _minimumHeightToBeUnderwater = _waterTank->transform()->position().y + h * _fakeObject->floatingPointPercentage;
    _fakeObject->clampRotation = true;
    floatTr->SetPosition(body.transform()->position());
}

bool WaterTankLocomotion::IsSwimming() const {
    if (!_waterTank || !plant) return false;
    // Measured from the floor under the plant, not from the plant: a plant that floats up with the
    // water keeps swimming while the water stays deep enough, rather than leaving the water as it
    // rises and falling back in.
    const float legs = plant->legs ? plant->legs->legLength : 0.0f;
    // Without a known floor, the tank's lowest water height takes its place. With the floor at 0
    // and legs of 0.5, the plant swims once the surface is above 0.6.
    const float floor = plant->floorInfo.isValid ? plant->floorInfo.point.y : _waterTank->waterLevelMinMax().x;
    return _waterTank->waterLevelPosition.y > floor + legs + 0.1f;
}

void WaterTankLocomotion::Tick() {
    if (!_configured) ConfigureFloat();
    // The target is set before the base class ticks, so the plant follows the float in the same
    // frame.
    if (_swimming && plant) SetTarget(plant->flyingState.swimmingPosition, Vector3(0.0f), true);
    LabLocomotion::Tick();
}

void WaterTankLocomotion::FixedTick() {
    LabLocomotion::FixedTick();
    if (!_fakeObject || !_fakeObject->rigidbody || !plant) return;
    auto body = _fakeObject->rigidbody;
    if (panState) {
        // While the finger holds the plant, the float copies its place, turn and speed, so it is
        // where the plant is when the plant is let go.
        body->SetPosition(plant->transform()->position());
        body->SetRotation(plant->transform()->rotation());
        body->SetVelocity(plant->velocity);
    } else {
        // Swimming, the float turns with the plant (the plant follows the float's place only).
        body->SetRotation(plant->transform()->rotation());
    }
}

bool WaterTankLocomotion::IsControllingPlant() { return _swimming || LabLocomotion::IsControllingPlant(); }

void WaterTankLocomotion::UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) {
    const bool dragged = static_cast<bool>(panState);
    if (dragged || !_fakeObject) {
        // While the plant is dragged, the swimming place is kept on the plant. Otherwise a release
        // in the water would send it back to where it last swam.
        flyingState.swimmingPosition = plant ? plant->transform()->position() : Vector3(0.0f);
        _swimming = false;
        LabLocomotion::UpdateShouldStartFlying(flyingState);
    } else if (IsSwimming()) {
        // On entering the water, the float is brought to the plant and stopped. It has been
        // drifting on its own, and the plant would jump to it otherwise.
        if (!_swimming && _fakeObject->rigidbody) {
            _fakeObject->rigidbody->SetPosition(plant->transform()->position());
            _fakeObject->rigidbody->SetVelocity(Vector3(0.0f));
        }
        _swimming = true;
        flyingState.shouldStart = true;
        const Vector3 at = _fakeObject->rigidbody ? _fakeObject->rigidbody->position() : Vector3(0.0f);
        // A float whose position is broken leaves the last good one in use.
        if (FiniteVector(at)) flyingState.swimmingPosition = at;
        flyingState.swimmingRotation = plant->transform()->rotation();
    } else {
        _swimming = false;
        LabLocomotion::UpdateShouldStartFlying(flyingState);
    }
    // From here on, the flags are set in the same way for all three cases above, so each call
    // refreshes them whether the plant is held, swimming or dry.
    flyingState.simmulatingSwimming = _swimming;
    const float surface = _waterTank ? _waterTank->waterLevelPosition.y : -1e9f;
    flyingState.underWater = _fakeObject && _fakeObject->hasAppliedWaterForce;
    flyingState.followingEnginePhysics = _fakeObject && _minimumHeightToBeUnderwater < surface;
    // Takes a tenth of a second to go from dry to under water or back, so a plant bobbing at the
    // surface does not flicker between the two.
    flyingState.underWaterLerp =
        Toward(flyingState.underWaterLerp, flyingState.underWater ? 1.0f : 0.0f, 10.0f * engine::Time::deltaTime());
    flyingState.waterIntensityWeight =
        _waterTank && _waterTank->waterSimmulator ? _waterTank->waterSimmulator->waveIntensity : 0.0f;
    if (_fakeObject) _fakeObject->applySimmulation = _swimming;
    // A plant held in the water feels heavier the deeper it is, less so the denser it is.
    const float legs = plant && plant->legs ? plant->legs->legLength : 0.0f;
    const float density = plant && plant->blueprint ? plant->blueprint->density : 1.0f;
    float surfaceWeight = 0.0f;
    if (dragged && plant && _waterTank) {
        // The depth over which the weight builds up: 0.8 at density 1 and 1.7 at density 6. It
        // starts half a unit before the water reaches the legs' line, so at that line a plant of
        // density 1 already has 0.625.
        const float reach = std::max(0.8f + 0.9f * (density - 1.0f) / 5.0f, 0.05f);
        surfaceWeight = Clamp01((surface - (plant->transform()->position().y + legs + 0.1f) + 0.5f) / reach);
    }
    // Written in each call, also with 0, so the extra weight ends as soon as the plant is let go.
    if (plant) plant->surfaceWeightModifier = std::isfinite(surfaceWeight) ? surfaceWeight : 0.0f;
    // Swimming, it splashes about its feet.
    if (plant && flyingState.underWater && plant->state == CharacterPlant::State::Flying) {
        auto* station = CurrentWaterTankStation();
        const auto fx =
            station && station->StationParticles() ? station->StationParticles()->swimmingSplashParticles : nullptr;
        const auto bodyTr = plant->body ? plant->body->transform() : plant->transform();
        const Vector3 up = bodyTr->up();
        // The body's position moved down its own axis by the length of the legs, so the splash
        // stays at the feet when the plant tilts.
        const Vector3 at = bodyTr->position() - up * legs;
        if (fx && FiniteVector(at) && FiniteVector(up) && glm::length(up) > 1e-4f) {
            // A look rotation needs a second axis that is not parallel to the first, so the side
            // axis changes when the plant lies almost along z.
            const Vector3 side = std::fabs(up.z) < 0.99f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(1.0f, 0.0f, 0.0f);
            fx->Emit(at, engine::Quat::LookRotation(-glm::normalize(up), side), Clamp01(plant->NormalizedSpeed()));
        }
    }
}

// [SECTION] Registration ------------------------------------------------------------------------------

void RegisterWaterTankParts() {
    // The sink, the streams and the mouth bubbles are not registered, as the tank, the hose and
    // the plant's controller tick them in a fixed order.
    UpdatePriorityHub::RegisterManagedType<WaterTank>();
    UpdatePriorityHub::RegisterManagedType<WaterSimmulator>();
    UpdatePriorityHub::RegisterManagedType<WaterTankHose>();
    UpdatePriorityHub::RegisterManagedType<WaterTankHoseRope>();
    UpdatePriorityHub::RegisterManagedType<WaterTankObjectManipulator>();
}

} // namespace Gruvio
