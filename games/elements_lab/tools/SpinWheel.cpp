// The wheel: the finger's turn and brake, friction, the split of the speed between the physics
// body and the shown rest, the holder and the turned gravity.
#include "games/elements_lab/tools/SpinWheel.h"

#include "games/elements_lab/kit/Vec2.h"
#include "games/elements_lab/physics/Physics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

// Turns a held finger's movement into one signed speed and shows that speed on the wheel, physics
// step by physics step. OnTouch only picks the finger that holds the wheel; FixedUpdate reads its
// angle, changes AnglureVelocity, and has UpdateVelocities take off friction and split the result.
// One part drives the physics body, whose angle is read back; the other adds up in ExtraRotation,
// and both together make the shown angle. Finger and transform angles are in degrees,
// ExtraRotation in radians. Start must have set trans before touches or physics steps do anything.
float SpinWheel::ShortestDelta(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Both parts keep the sign of v and add up to it again: with a limit of 3, v = -3.5 gives physics
// -3 and extra -0.5, and v = 2 gives 2 and 0.
void SpinWheel::Split(float v, float maxPhysics, float& physics, float& extra) {
    if (v >= 0.0f) {
        physics = std::min(v, maxPhysics);
        extra = std::max(v - maxPhysics, 0.0f);
    } else {
        physics = std::max(v, -maxPhysics);
        extra = std::min(v + maxPhysics, 0.0f);
    }
}

void SpinWheel::Start() {
    body = GetComponent<GamesKit::B2DBody>();
    coll = GetComponent<engine::SphereCollider>();
    trans = transform();
    if (!body) engine::Debug::LogWarning("[Spinner] The wheel has no physics body; it turns on screen only");
    if (!coll) engine::Debug::LogWarning("[Spinner] The wheel has no sphere collider; no finger can take it");
    // The world's gravity is kept as it was at the start, because FixedUpdate overwrites it each
    // step with a turned copy.
    if (auto world = B2DWorld::Instance()) orgGravity = {world->Gravity.x, world->Gravity.y, 0.0f};
    m_Listener.Attach(DedozaZazad::OnTouchDelegate(this, &SpinWheel::OnTouch));
    if (FingerEmitter)
        fingerEmitterPS = FingerEmitter->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    generalFriction = introGeneralFriction;
    m_Started = true;
}

void SpinWheel::Update() {
    // Attach fails while no touch dispatcher is up, so it is tried again each frame, though not
    // before Start has run.
    if (m_Started && !m_Listener.attached()) m_Listener.Attach(DedozaZazad::OnTouchDelegate(this, &SpinWheel::OnTouch));
}

// The dispatcher holds a delegate bound to this wheel, which has to go before the wheel does.
void SpinWheel::OnDestroy() { m_Listener.Detach(); }

float SpinWheel::FingerAngle(const STTouch& finger) {
    auto camera = m_Listener.Camera();
    const engine::Vector3 w = trans->position();
    const engine::Vector3 p = finger.ScreenPositionAtDepthOnPlane(w.z, camera.get());
    lastTouchPos = p;
    // Taking y as w.y - p.y mirrors the sense of the turn; kPushPerDegree is negative to match.
    return Vec2::Angle({p.x - w.x, w.y - p.y}) * kDegPerRad;
}

void SpinWheel::OnTouch(const STTouchList& touches) {
    if (!trans) return;
    // While one finger holds the wheel no other is looked at. The call that sees its release only
    // lets go, so a new finger is taken at the next call at the earliest.
    if (touch) {
        if (touch->State == STTouchState::Release) touch.reset();
        return;
    }
    if (!coll) return;
    auto camera = m_Listener.Camera();
    for (const auto& record : touches) {
        STTouchRef t = LabTouch(record);
        if (!t || t->State == STTouchState::Release) continue;
        if (!TouchHits(*t, camera.get(), *coll)) continue;
        touch = t;
        // Starting from the finger's present angle keeps the first step from pushing the wheel by
        // a stale difference.
        lastAngle = FingerAngle(*t);
        return;
    }
}

void SpinWheel::ApplyFingerFriction() {
    if (AnglureVelocity > 0.0f) AnglureVelocity -= fingerFriction;
    else if (AnglureVelocity < 0.0f) AnglureVelocity += fingerFriction;
    // Stops the brake from rocking the wheel about zero: with 0.35 a step, 0.6 goes to 0.25 and is
    // then set to 0.
    if (AnglureVelocity != 0.0f && std::abs(AnglureVelocity) < fingerFriction) AnglureVelocity = 0.0f;
}

void SpinWheel::FixedUpdate() {
    if (!trans) return;
    // Sparks and isBreaking are cleared first, so they hold only for a step in which the brake
    // really acts.
    if (fingerEmitterPS) fingerEmitterPS->emission().enabled = false;
    isBreaking = false;
    if (touch) {
        // The first hold ends the lighter intro friction for good; letting go does not bring it
        // back.
        generalFriction = actualGeneralFriction;
        const float a = FingerAngle(*touch);
        // The short way round matters where the angle wraps: from 170 to -170 this is +20, not
        // -340.
        const float delta = ShortestDelta(lastAngle, a);
        lastAngle = a;
        const float push = kPushPerDegree * delta;
        // The push has the opposite sign to delta, so equal signs of delta and speed mean that the
        // finger works against the turn.
        if (delta == 0.0f || (delta < 0.0f) == (AnglureVelocity < 0.0f)) {
            ++breakBuffer;
            auto camera = m_Listener.Camera();
            if (breakBuffer > kBrakeAfterSteps && coll && TouchHits(*touch, camera.get(), *coll)) {
                ApplyFingerFriction();
                if (AnglureVelocity != 0.0f) {
                    isBreaking = true;
                    if (fingerEmitterPS) {
                        fingerEmitterPS->emission().enabled = true;
                        // The spark rate climbs steeply with speed: about 18 at half of
                        // MaxVelocity, 100 at the full value.
                        fingerEmitterPS->emission().rateOverTime =
                            engine::MinMaxCurve(100.0f * std::pow(std::abs(AnglureVelocity) / MaxVelocity, 2.5f));
                    }
                    if (FingerEmitter) {
                        const engine::Vector3 centre = trans->position();
                        const float z = FingerEmitter->position().z;
                        FingerEmitter->SetPosition({lastTouchPos.x, lastTouchPos.y, z});
                        FingerEmitter->LookAt({centre.x, centre.y, z});
                        engine::Vector3 e = FingerEmitter->eulerAngles();
                        e.x += lastAngle < 180.0f && AnglureVelocity > 0.0f ? 90.0f : -90.0f;
                        FingerEmitter->SetEulerAngles(e);
                    }
                }
            }
            if (delta != 0.0f) AnglureVelocity += push;
        } else {
            breakBuffer = 0;
            AnglureVelocity += push;
        }
        // Held in before friction and Percent are worked out, so Percent cannot pass 1: 21.5 plus
        // a push of 0.9 becomes 22.
        AnglureVelocity = std::clamp(AnglureVelocity, -MaxVelocity, MaxVelocity);
    }
    // Must come before the next line, which adds up the extraVelocity set here.
    UpdateVelocities();
    ExtraRotation += extraVelocity * engine::Time::fixedDeltaTime();
    const float physicsAngle = body && body->body ? API::GetAngle(body->body) : 0.0f;
    TotalRotation = -(physicsAngle + ExtraRotation) * kDegPerRad;
    engine::Vector3 e = trans->localEulerAngles();
    trans->SetLocalEulerAngles({e.x, e.y, TotalRotation});
    if (BlobHolder) BlobHolder->SetLocalEulerAngles({0.0f, 0.0f, ExtraRotation * kDegPerRad});
    if (auto world = B2DWorld::Instance()) {
        // Always turned from orgGravity and not from the last result, so rounding errors do not
        // pile up. With ExtraRotation at a quarter turn, (0, -10) becomes (-10, 0).
        const float c = std::cos(-ExtraRotation), s = std::sin(-ExtraRotation);
        world->Gravity = {orgGravity.x * c - orgGravity.y * s, orgGravity.x * s + orgGravity.y * c};
        if (auto handle = world->World()) API::SetGravity(handle, {world->Gravity.x, world->Gravity.y});
    }
}

void SpinWheel::UpdateVelocities() {
    if (AnglureVelocity > 0.0f) AnglureVelocity -= generalFriction;
    else if (AnglureVelocity < 0.0f) AnglureVelocity += generalFriction;
    // A tiny remainder becomes an exact zero, so Percent is exactly 0 too, which SpinnerController
    // tests for.
    if (AnglureVelocity != 0.0f && std::abs(AnglureVelocity) < 1e-4f) AnglureVelocity = 0.0f;
    Split(AnglureVelocity, maxPhysicsVelocity, physicsVelocity, extraVelocity);
    if (body && body->body) API::SetAngularVelocity(body->body, physicsVelocity);
    Percent = MaxVelocity > 0.0f ? std::abs(AnglureVelocity) / MaxVelocity : 0.0f;
}

void RegisterSpinWheel() { engine::TypeRegistry::Register<SpinWheel>(); }

} // namespace Zintra
