// The plant's events from outside its frame: a finger on it (start, update, release with the
// release force, the pending footsteps and the jump down off a shelf), a body bumping into it,
// a thrown toy's hit, the forced and smash jumps, the idle hold-back and its footsteps with their
// dust, sounds and camera shake (CharacterPlant.h).
//
// [SECTION] Touch
// [SECTION] Bumps, hits and forced jumps
// [SECTION] Footsteps
#include "engine/physics/Rigidbody.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/JiggleBone.h"

#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/StrengthBasedParticleEffect.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// The clamp on t keeps the result between a and b, so a top speed above 5 adds no further steps in
// TouchPendingFootsteps.
float TouchLerp01(float a, float b, float t) { return a + (b - a) * engine::Mathf::Clamp01(t); }

// How many steps a released plant walks toward where the finger let go: 1 to 4 by the distance (up
// to 6 units), times 1 to 3 by the top speed (up to 5); halves go to the even neighbour.
int TouchPendingFootsteps(float groundDistance, float topSpeed) {
    // Distance 3 with top speed 2.5 gives 2.5 * 2 = 5 steps; distance 3 with top speed 0 gives
    // 2.5, rounded to 2. The result runs from 1 to 12, so a release that gets this far is always
    // worth at least one step.
    const float steps =
        (1.0f + 3.0f * std::min(groundDistance / 6.0f, 1.0f)) * TouchLerp01(1.0f, 3.0f, topSpeed / 5.0f);
    return static_cast<int>(std::nearbyint(steps));
}

// The footstep by weight.
engine::Ref<SAEffect> TouchFootstepSound(float weight) {
    if (!AudioHub::general) return nullptr;
    // The upper bounds are inclusive: a weight of exactly 0.5 is still tiny, 2.0 still light and
    // 3.0 still medium.
    if (weight <= 0.5f) return AudioHub::general->plantFootstepTiny;
    if (weight <= 2.0f) return AudioHub::general->plantFootstepLight;
    if (weight <= 3.0f) return AudioHub::general->plantFootstepsMedium;
    return AudioHub::general->plantFootstepsHeavy;
}

// The saved type is static, not held per plant, which is why OnFootstep also asks IsMainPlant
// before it plays the moist sound.
bool TouchSavedWet() { return NurtureEffects::SavedType == NurtureEffectType::Wet; }

} // namespace

// [SECTION] Touch -------------------------------------------------------------------------------

void CharacterPlant::OnTouchStart(const std::shared_ptr<PanState>& pan, bool playUniqueCall) {
    AnimateHappyReaction();
    _lastTouchTime = engine::Time::time();
    // Wipes any time that AllowEnteringIdle stored, so a touch cancels an idle moment set before
    // it.
    _nextIdleCallTime = -1.0f;
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnTouchStart(pan);
    const bool chart = SceneKind() == LabSceneKind::Chart;
    if (chart && legs) legs->ForceStep();
    if (!characterVoice) return;
    const auto effect =
        playUniqueCall ? CharacterVoice::VoiceEffect::uniqueCall : CharacterVoice::VoiceEffect::surprised;
    // Away from the chart a voice already sounding is left to finish, so quick repeated touches do
    // not restart it. On the chart the new call cuts in.
    if (!characterVoice->IsPlaying()) characterVoice->PlayVoice(effect, false);
    else if (chart) characterVoice->InterruptPlay(effect);
}

void CharacterPlant::OnTouchUpdate(const std::shared_ptr<PanState>& pan) {
    _lastTouchTime = engine::Time::time();
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnTouchUpdate(pan);
}

// Settles what the release leaves behind (force, steps, perhaps a jump request) before the parts
// hear of it, so their OnTouchEnd already sees the new values. A null pan counts as a touch that
// did not slide, so the branch that reads pan is entered only with a real one.
void CharacterPlant::OnTouchEnd(const std::shared_ptr<PanState>& pan) {
    const STTouch* touch = pan ? pan->Touch.get() : nullptr;
    const bool slid = touch && (touch->HorizontallySlided() || touch->VerticallySlided());
    // A plain tap, or a release while a jump is asked for or under way, drops the force and steps
    // left from an earlier swipe, so the plant does not walk off afterwards.
    if (!slid || jumpState.shouldStart || state == State::Jumping || state == State::Flying) {
        _releaseForce = engine::Vector3(0.0f);
        _pendingFootsteps = 0;
    } else {
        const engine::Vector3 p = transform()->position();
        // A downward swipe on a shelf hops off it, ignoring the shelf while the jump lasts.
        const int shelf =
            _collisionManager && floorInfo.collider ? _collisionManager->IndexOfShelf(floorInfo.collider) : -1;
        // A shelf index of 0 or more also means that floorInfo.collider is set, which the lines
        // below rely on. The jump is only requested here; state is not changed by this method.
        if (touch->VerticallySlided() && shelf >= 0 && touch->DeltaPosition.y < 0.0f) {
            lockedByLedgeTimeZ = 10.0f;
            jumpState.shouldStart = true;
            if (CollisionManager::IsShelfIndexBottomShelf(shelf)) {
                const engine::Bounds b = floorInfo.collider->bounds();
                // The forward speed grows with the distance to the shelf's edge on the +z side.
                // With centre 1, extent 0.5 and the plant at z 1.25, the edge is 0.25 away and the
                // speed is 1. Other shelves use a fixed jump with half the lift.
                jumpState.jumpStartVelocity = {0.0f, 20.0f, 4.0f * (b.center.z + b.extents.z - p.z)};
            } else {
                jumpState.jumpStartVelocity = {0.0f, 10.0f, 2.0f};
            }
            jumpState.ignoreFloorID = floorInfo.collider->GetInstanceID();
        }
        const engine::Vector3 finger = pan->CurrentTransformedPosition;
        // Half of the old force is kept, so swipes in a row build up. With the finger 3 units away
        // each time, and nothing else changing the force, it goes 3, 4.5, 5.25 and nears 6. Height
        // is left out because the force acts along the ground.
        _releaseForce = _releaseForce * 0.5f + engine::Vector3(finger.x - p.x, 0.0f, finger.z - p.z);
        _lastCountedStepTime = engine::Time::time();
        // Counts from the blended force, not from the finger's bare distance, so it has to follow
        // the line that updates _releaseForce.
        _pendingFootsteps =
            TouchPendingFootsteps(glm::length(engine::Vector2(_releaseForce.x, _releaseForce.z)), maxSpeed);
    }
    for (auto& part : subcomponentsExecutionOrder)
        if (part) part->OnTouchEnd(pan);
}

// [SECTION] Bumps, hits and forced jumps --------------------------------------------------------

void CharacterPlant::OnCollisionEnter(const engine::Collision& collision) {
    // A plant that is following a target ignores bumps altogether: it neither looks round nor
    // takes a push.
    if (_locomotionTarget.followingTarget) return;
    // Only things with a rigidbody draw the plant's gaze. A collider without one still pushes it
    // below.
    if (collision.collider() && collision.collider()->attachedRigidbody() && lookAt)
        lookAt->LookAtCollider(collision.collider(), 1.0f, -1.0f);
    const engine::Vector3 local = transform()->InverseTransformDirection(collision.relativeVelocity());
    // A tenth of the impact velocity in the plant's own axes, with the vertical part dropped. A
    // local velocity of (30, 8, 40) becomes (3, 0, 4), length 5; a length of 20 is cut to 15 with
    // its direction kept.
    engine::Vector3 push(local.x / 10.0f, 0.0f, local.z / 10.0f);
    const float length = glm::length(push);
    if (length > 15.0f) push *= 15.0f / length;
    // A new bump replaces the one still being applied and restarts its clock; the forces are not
    // added up.
    _collisionImpactForce = _collisionImpartStartForce = push;
    _applyingCollisionImpact = true;
    _collisionStartTime = engine::Time::time();
    // Runs from 0.5 for a faint bump to 1.5 at the capped length of 15; a push of length 5 gives
    // about 0.83. It is measured after the cap.
    _collisionAnimationSpeed = std::min(glm::length(push) / 15.0f, 1.0f) + 0.5f;
}

// Picks the reaction from the number of air impacts alone; the object that hit is not looked at.
// Moss with a body-only mask alternates between Idle on odd counts and Hello on even ones. Other
// plants are Surprised at counts below 2 and Jump from 2 on.
void CharacterPlant::OnObjectImpact(const engine::Ref<engine::GameObject>&, int airImpactsCount) {
    if (!characterAnimator) return;
    if (blueprint && blueprint->group == PlantGroupID::Moss &&
        characterAnimator->GetMaskType() == CharacterMaskType::BodyOnly) {
        characterAnimator->Play(airImpactsCount % 2 != 0 ? ReactionEnum::Idle : ReactionEnum::Hello);
        return;
    }
    characterAnimator->Play(airImpactsCount < 2 ? ReactionEnum::Surprised : ReactionEnum::Jump);
}

// Only notes the time of the hit; neither state nor jumpState changes here.
void CharacterPlant::SmashJumpYiey() { _smashHitTime = engine::Time::time(); }

// Enters the jump at once, without going through jumpState.shouldStart, and leaves
// jumpStartVelocity as it was. With playSound false the sound is marked as already played; with
// true the mark keeps its present value.
void CharacterPlant::ForceJumpState(bool playSound) {
    state = State::Jumping;
    jumpState.isJumping = true;
    jumpState.startedInMidAir = false;
    jumpState.isWeightedJump = true;
    if (!playSound) jumpState.hasPlayedSound = true;
}

void CharacterPlant::AllowEnteringIdle(float time) { _nextIdleCallTime = time; }

// [SECTION] Footsteps ---------------------------------------------------------------------------

void CharacterPlant::OnFootstep(const engine::Ref<CharacterLeg>& leg, const FloorInfo&) {
    if (!GameManager::Instance()) return;
    const float now = engine::Time::time();
    const engine::Vector3 foot = leg ? leg->FootPosition() : transform()->position();
    // Steps the plant takes for other reasons count as well, so the number can go below zero.
    --_pendingFootsteps;
    _lastCountedStepTime = now;
    Shake(engine::Vector3(0.0f, -1.0f, 0.0f) * speed);
    float strength = weight * 0.25f * (NormalizedSpeed() - 0.2f) / 0.8f;
    const auto& scene = _sceneController;
    // Softens the wet and moist sounds of steps in quick succession: 0.15 s after the stored time
    // gives 0.5, from 0.3 s on it is 1. It must be read before PlayFootStepSound, which may move
    // _lastFootstepTime to now.
    const float sinceLast = engine::Mathf::Clamp01((now - _lastFootstepTime) / 0.3f);
    auto effect = _floorFootstepParticles;
    if (scene && scene->SceneKind() == LabSceneKind::WaterTank && foot.y < scene->WaterLevelY() &&
        scene->FadeSoundLevel() > 0.9f) {
        effect = _floorFootstepInWaterParticles;
        if (AudioHub::general)
            AudioManager::PlayEffect(AudioHub::general->plantFootstepWet, foot,
                                     sinceLast * scene->FadeSoundLevel() * NormalizedSpeed(), -1.0f);
        strength *= 4.0f;
    }
    if (scene && scene->SceneKind() == LabSceneKind::Lab)
        scene->OnCharacterFootstep(foot, SelfRef<engine::Component>());
    if (effect) effect->Play(foot, engine::Quat::identity, strength);
    for (const auto& listener : OnStep)
        if (listener) listener(foot, weight);
    if ((!scene || scene->SceneKind() != LabSceneKind::WaterTank) && TouchSavedWet() && IsMainPlant() &&
        AudioHub::general)
        AudioManager::PlayEffect(AudioHub::general->plantFootstepMoist, foot,
                                 sinceLast * (scene ? scene->FadeSoundLevel() : 1.0f) * NormalizedSpeed(), -1.0f);
    // The ordinary step sound comes on top of a wet or moist one, not in place of it.
    PlayFootStepSound(foot);
}

void CharacterPlant::PlayFootStepSound(const engine::Vector3& position) {
    const float now = engine::Time::time();
    // A slow plant is still heard, at 0.15 of full volume, but a step right after the stored time
    // is almost silent. Normalized speed 0.5 at 0.125 s gives 0.5 * 0.5 = 0.25, and a fifth of
    // that, 0.05, for a seedling.
    float volume =
        std::clamp(NormalizedSpeed(), 0.15f, 1.0f) * engine::Mathf::Clamp01((now - _lastFootstepTime) * 4.0f);
    if (IsSeedling()) volume *= 0.2f;
    // The time moves only after more than 0.25 s, so fast steps do not keep resetting the fade.
    // With steps 0.1 s apart the factor goes 0.4, 0.8, 1, and only the third step stores a new
    // time.
    if (now - _lastFootstepTime > 0.25f) _lastFootstepTime = now;
    AudioManager::PlayEffect(TouchFootstepSound(weight), position, volume, -1.0f);
}

} // namespace Gruvio
