// SpinWheel: the spinner's big wheel, which the creature sits in. A finger on the wheel turns it by
// the angle it moves round the wheel's middle (each degree -0.03 of speed); a finger held still or
// moving against the turn brakes it from the 11th such physics step on, with sparks under the
// finger, while it stays over the wheel. The speed loses a little each step (0.003 until the first
// touch, 0.01 after), is held within +-MaxVelocity (22), and only up to maxPhysicsVelocity (3) of
// it goes to the physics body: the rest turns the creature's holder and the world's gravity the
// other way, so the creature tumbles as if the wheel turned at full speed.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"
#include "games/elements_lab/kit/SingleBehaviour.h"
#include "games/elements_lab/tools/ToolVisit.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
class Transform;
} // namespace engine

namespace GamesKit {
class B2DBody;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API SpinWheel : public SingleBehaviour<SpinWheel> {
public:
    static constexpr float kPushPerDegree = -0.03f;
    static constexpr int kBrakeAfterSteps = 10;
    static constexpr float kDegPerRad = 57.29578f;

    engine::Ref<GamesKit::B2DBody> body;
    engine::Ref<engine::SphereCollider> coll;
    STTouchRef touch;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Transform> BlobHolder;
    engine::Ref<engine::Transform> FingerEmitter;
    engine::Ref<engine::ParticleSystem> fingerEmitterPS;
    float lastAngle = 0.0f;
    float AnglureVelocity = 0.0f;
    float TotalRotation = 0.0f;
    float Percent = 0.0f;
    float MaxVelocity = 22.0f;
    float maxPhysicsVelocity = 3.0f;
    float physicsVelocity = 0.0f, extraVelocity = 0.0f;
    float ExtraRotation = 0.0f;
    engine::Vector3 orgGravity{0.0f};
    int breakBuffer = 0;
    float fingerFriction = 0.35f;
    engine::Vector3 lastTouchPos{0.0f};
    float generalFriction = 0.003f;
    float introGeneralFriction = 0.003f;
    float actualGeneralFriction = 0.01f;
    bool isBreaking = false;

    // The shortest signed turn from `from` to `to` degrees, in (-180, 180].
    static float ShortestDelta(float from, float to);
    // A speed split into the physics body's part and the shown rest.
    static void Split(float v, float maxPhysics, float& physics, float& extra);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);
    // The finger's angle round the wheel (degrees; lastTouchPos becomes its point on the wheel's plane).
    float FingerAngle(const STTouch& finger);

private:
    void ApplyFingerFriction();
    void UpdateVelocities();
    ToolTouchListener m_Listener;
    bool m_Started = false;
};

GAMES_ELEMENTS_LAB_API void RegisterSpinWheel();

} // namespace Zintra
