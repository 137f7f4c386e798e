// CharacterBody: makes the plant's body feel alive on top of its motion. Every plant tick it writes
// the body bone's (this component's bone's) local pose as its rest pose plus a sum of offsets and
// a product of turns, each driven by a curve of the plant's curve set: a bob while walking and a
// breath while idle, a lean into the velocity and a sway with each stride, a bounce and a wobble
// when touched, a crouch while a finger lifts it and a spring on a jump, a tilt and a dip on
// landing, a take-off and a hovering loop in flight, a rock while swimming, and shoves that decay.
// It also stretches the body with counter-scaled children (SetScaleModifier).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/core/Math.h"

#include <limits>
#include <memory>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterBody : public CharacterSubcomponent {
public:
    // A bone scaled by SetScaleModifier and WobbleScale, with its scale when cached.
    struct TransformScaleModifer {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 originalScale{1.0f};
    };

    engine::Vector2 bodyVelocityOffsetClamp{0.2f, 0.5f};
    engine::Quaternion _flyingBodyRotationStart = engine::Quat::identity;
    engine::Quaternion _flyingBodyRotation = engine::Quat::identity;
    float _flyingDirectionSign = 1.0f;
    engine::Vector3 _flyingBodyTranslationStart{0.0f};
    float _flyingLoopWeight = 0.0f;
    engine::Quaternion _swimmingRotation = engine::Quat::identity;
    float _swimmingWeight = 0.0f;
    float _movingVerticalOffsetTime = 0.0f;
    float _idleOffsetTime = 0.0f;
    float _idleOffsetDuration = 0.0f;
    float _idleOffsetWeight = 1.0f;
    float _movingVerticalOffsetDuration = 0.0f;
    float _onTouchRotationSign = 1.0f;
    float _onTouchRotationAnimationStartTime = -std::numeric_limits<float>::infinity();
    float _onTouchRotationAnimationDuration = 0.0f;
    float _verticalOffsetAnimationDuration = 0.0f;
    float _verticalOffsetAnimationStartTime = 0.0f;
    engine::Quaternion _onTouchStartRotation = engine::Quat::identity;
    float _verticalOffsetGroundedMovementWeight = 0.0f;
    engine::Vector3 _originalLocalPos{0.0f};
    engine::Quaternion _originalLocalRotation = engine::Quat::identity;
    float _touchOffset = 0.0f;
    engine::Vector3 _velocityOffset{0.0f};
    float _sidewaysWalkRotationSign = 1.0f;
    float _forwardRotationTime = 0.0f;
    float _jumpStartAnticipationDuration = 0.0f;
    engine::Vector3 _jumpPrepareOffset{0.0f};
    bool _doingJumpStart = true;
    float _touchVerticalOffset = 0.0f;
    float maxPushForce = 20.0f;
    float damingPushForce = 20.0f;
    float pushForceLerpToZero = 20.0f;
    float _landingTime = 0.0f;
    float _landForceFactor = 0.0f;
    float _landingVelocity = 0.0f;
    engine::Quaternion _landingRotation = engine::Quat::identity;
    engine::Vector3 _landingOffset{0.0f};
    engine::Vector3 scaleModifier{1.0f};
    std::vector<TransformScaleModifer> _scaleModifiers;
    engine::Vector3 _externalForce{0.0f};
    engine::Vector3 _externalPushForce{0.0f};
    float _pushForceRecoverTime = 0.0f;
    // When finite, the body stays above the scene's floor (the water tank's moss).
    float minBodyY = -std::numeric_limits<float>::infinity();

    void Setup() override;
    void Tick() override;
    void OnTouchStart(const std::shared_ptr<PanState>& pan) override;
    void OnTouchUpdate(const std::shared_ptr<PanState>& pan) override;
    void OnTouchEnd(const std::shared_ptr<PanState>& pan) override;
    void OnJumpStart() override;
    void OnJumpEnd() override;
    void OnFlyStart() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // The rig's body bone ("body_jnt") under a plant template's root.
    static constexpr const char* kBodyBone = "body_jnt";
    // Puts a body on the template's body bone (on the root when the rig has none).
    static engine::Ref<CharacterBody> AddToPlantTemplate(engine::GameObject& root);

    // The body bone, then every child of "root_jnt_anim" but its bubble.
    void CacheScaleTransforms();
    // The body takes the scale, the cached parts under it the inverse, so that they keep their size.
    void SetScaleModifier(const engine::Vector3& scale);
    // A travelling squash along the cached bones, each 0.4 s further along a triangle wave.
    void WobbleScale(float strength, float speed);
    void Reset();
    // A shove that keeps pushing for 0.1 s and then fades; pushes add up to maxPushForce (scaled
    // with the legs' length).
    void ApplyPushForce(const engine::Vector3& force);

private:
    bool IsChartScene() const;
};

} // namespace Gruvio
