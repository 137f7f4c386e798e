// The pan's butter, warm-up visuals and sizzle loops (see the header).
#include "games/cooking/stations/PanButter.h"

#include "games/cooking/food/DragJoint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/stations/FryingPan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector2;
using engine::Vector3;
using namespace Stations;
using NativeBox2D::B2D;

// [SECTION] Butter ------------------------------------------------------------------------------------

void Butter::Start() {
    // Leaves before anything is registered or started, so OnDestroy finds registered_ false and
    // takes no delegate off.
    if (CurrentFoodLimits()->LimitParticles) {
        engine::Object::Destroy(gameObject());
        return;
    }
    body = GetComponent<B2DBody>();
    shape = GetComponent<B2DShape>();
    trans = transform();
    initialScale = butterObject ? butterObject->transform()->localScale() : trans->localScale();
    if (auto st = DedozaZazad::Instance(); st && !registered_) {
        st->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Butter::OnTouch), TouchPriority::FOOD);
        registered_ = true;
    }
    if (auto hub = GameAudioHub::Instance()) fryingFoodLoop = hub->Loop("MovementInPan");
    butterTime = 0.0f;
    // A duration of 4 s gives 0.25 per second. 0 is no slow rate but the mark of an unusable
    // duration, which Melt takes as melted at once.
    butterTimeMultiplier =
        meltGuard_.Valid(ButterMeltDuration, "The butter's ButterMeltDuration") ? 1.0f / ButterMeltDuration : 0.0f;
    if (trailObject) trailLineRenderer = trailObject->GetComponent<TimeTrailRenderer>();
    if (trailLineRenderer) {
        initialTrailWidths = trailLineRenderer->widths;
        if (!trailLineRenderer->colors.empty()) initialColor = trailLineRenderer->colors.front();
    }
    if (body) {
        // The Box2D body must exist before its gravity is set. CreateJoint calls Start again, so
        // it has to bear repeated calls.
        body->Start();
        if (body->body) B2D::SetGravityScale(body->body, 1.0f);
    }
}

void Butter::OnDestroy() {
    if (auto st = DedozaZazad::Instance(); st && registered_)
        st->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &Butter::OnTouch));
    registered_ = false;
    DestroyJoint();
    if (trailObject) engine::Object::Destroy(trailObject);
    if (butterObject) engine::Object::Destroy(butterObject);
}

Vector3 Butter::FingerPoint(const STTouch& t) const {
    auto st = DedozaZazad::Instance();
    // Without a camera, or with a non-finite point, the finger counts as being at the origin. z is
    // dropped so that distances are measured in the plane.
    if (!st || !st->MainCamera) return Vector3(0.0f);
    Vector3 p = t.ScreenPositionAtDepthOnPlane(0.0f, *st->MainCamera);
    p.z = 0.0f;
    return Finite(p) ? p : Vector3(0.0f);
}

Vector2 Butter::BodyPosition() const {
    if (body && body->body) {
        B2Vec2 p{};
        B2D::GetPosition(body->body, &p);
        return {p.x, p.y};
    }
    return Vector2(transform()->position());
}

void Butter::OnTouch(const STTouchList& touches) {
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used) continue;
            // The finger's state is not asked for, so one that slides to within 1.5 units takes
            // hold just as a fresh press does.
            if (glm::length(Vector2(FingerPoint(*t)) - BodyPosition()) >= 1.5f) continue;
            touch = t;
            t->Used = true;
            if (BubbleMovement) BubbleMovement->gameObject()->SetActive(false);
            break;
        }
    } else if (touch->State == STTouchState::Release) {
        if (BubbleMovement) BubbleMovement->gameObject()->SetActive(true);
        touch = nullptr;
        DestroyJoint();
    }
}

// An early return leaves jointPtr null, so Step tries again on the next frame while the finger
// stays. The bool has no effect.
void Butter::CreateJoint(bool) {
    if (!body) return;
    if (shape) shape->Start();
    body->Start();
    B2DWorld* w = B2DWorld::Instance();
    world_ = w ? w->World() : nullptr;
    B2Handle b = body->body;
    if (!b || !world_) return;
    B2Vec2 at{};
    B2D::GetPosition(b, &at);
    // The world's anchor for the joint: a static body where the butter is.
    jointPtr = CreateDragJoint(world_, b, at, mouseBody);
}

// Step makes a joint for the next touch only when jointPtr is null, so DestroyDragJoint has to
// leave it null. It is also called when no joint was made.
void Butter::DestroyJoint() {
    // The anchor takes its joint along.
    DestroyDragJoint(world_, mouseBody, jointPtr);
}

void Butter::Update() { Step(engine::Time::deltaTime()); }

void Butter::Step(float dt) {
    if (melted_) return;
    if (touch) {
        const Vector3 p = FingerPoint(*touch);
        if (!jointPtr) CreateJoint(false);
        if (body && body->body) {
            // The spin is damped toward none, the long way round never taken.
            const float omega = B2D::GetAngularVelocity(body->body);
            const float t = Clamp01((B2DWorld::Instance() && B2DWorld::Instance()->timeStep() > 0.0f
                                         ? B2DWorld::Instance()->timeStep()
                                         : engine::Time::fixedDeltaTime()) *
                                    10.0f);
            // In degrees, -omega is wrapped to at most half a turn either way, then taken back to
            // radians. With omega 1 and a physics step of 0.02, t is 0.2 and next is 1 + 0.2 * (-1
            // - 1) = 0.6.
            float w = std::fmod(-omega * 57.29578f, 360.0f);
            if (w < 0.0f) w += 360.0f;
            if (w > 180.0f) w -= 360.0f;
            w /= 57.29578f;
            const float next = omega + t * (w - omega);
            if (std::isfinite(next)) B2D::SetAngularVelocity(body->body, next);
        }
        if (jointPtr) B2D::MouseJointSetTarget(jointPtr, {p.x, p.y});
        const float d = glm::length(p - prevPos);
        // Movement under 0.01 counts as rest, and a dt of zero also gives 0. With d 0.75 and dt
        // 0.02, s is 0.5: the target volume is 1.0 and the last PlayLoop argument 1.1.
        const float s = d < 0.01f || !(dt > 0.0f) ? 0.0f : Clamp01(d * dt / 0.02f / 1.5f);
        const float target = 2.0f * s;
        if (auto player = VovadiDudov::Instance(); player && fryingFoodLoop) {
            // The volume moves by at most 10 per second, 0.2 in a 0.02 s frame, so a jerky finger
            // does not make it jump.
            if (fryingVolume != target) fryingVolume = MoveTowards(fryingVolume, target, dt * 10.0f);
            fryingFoodLoopSource =
                player->PlayLoop(fryingFoodLoop, fryingFoodLoopSource, p, fryingVolume, 1.0f + 0.2f * s);
        }
        prevPos = p;
    }
    // The knob and its trail are drawn where the body is, a little toward the camera.
    const Vector2 at = BodyPosition();
    const Vector3 drawn{at.x, at.y, DrawDepth};
    if (butterObject) {
        butterObject->transform()->SetPosition(drawn);
        butterObject->transform()->SetRotation(trans ? trans->rotation() : engine::Quat::identity);
    }
    if (trailObject) {
        trailObject->transform()->SetPosition(drawn);
        if (butterLookAtPos) {
            const Vector3 look = butterLookAtPos->position() - drawn;
            // No direction can be taken from a zero vector, so with the two points together the
            // trail keeps its last rotation.
            if (glm::length(look) > 1e-4f)
                trailObject->transform()->SetRotation(engine::Quat::LookRotation(look, {0, 0, -1}));
        }
    }
    // Comes last, since it may destroy the butter; melted_ then ends any further Step at its first
    // line.
    Melt(dt);
}

void Butter::Melt(float dt) {
    if (butterTime > 1.0f) return;
    // The value just above 1 meets the end test below in this same call. A frame of 0.8 s or more
    // adds nothing, so a stall cannot melt the butter in one jump. At a duration of 4 s, dt 0.02
    // adds 0.005.
    if (butterTimeMultiplier == 0.0f) butterTime = 1.0f + 1e-3f; // no melting time: melted at once
    else if (dt < 0.8f) butterTime += dt * butterTimeMultiplier;
    else return;
    // butterTime may overstep 1 in its last frame; the cap keeps the curve and the blends at their
    // end values.
    const float t = std::min(butterTime, 1.0f);
    if (butterObject) butterObject->transform()->SetLocalScale(initialScale * std::max(0.0f, MeltingCurve.Evaluate(t)));
    if (trailLineRenderer) {
        // Blended from the widths saved in Start, not from the current ones, so the shrinking does
        // not compound from frame to frame.
        for (size_t i = 0; i < 2 && i < initialTrailWidths.size() && i < trailLineRenderer->widths.size(); ++i)
            trailLineRenderer->widths[i] = Lerp(initialTrailWidths[i], 0.0f, t);
        if (!trailLineRenderer->colors.empty())
            trailLineRenderer->colors.front() = Lerp(initialColor, engine::Color::clear(), t);
    }
    if (bubblesParticleSystem) bubblesParticleSystem->emission().rateOverTime.SetConstant(Lerp(25.0f, 5.0f, t));
    if (butterTime > 1.0f) {
        melted_ = true;
        if (bubblesParticleSystem) bubblesParticleSystem->Stop();
        engine::Object::Destroy(gameObject());
    }
}

// [SECTION] Followers of the butter clock ---------------------------------------------------------------

void AnimateButterColor::Start() {
    if (!butterColor) butterColor = ButterColor::Instance();
    if (ParticleSystem) initialEmissionRate = ParticleSystem->emission().rateOverTime.constant();
}

void AnimateButterColor::Update() {
    // Works up to a LerpTime of 0.5: at 0.25 the rate is half the initial one, and from 0.5 on
    // colour and rate keep their last values.
    if (!butterColor || !ParticleSystem || !(2.0f * butterColor->LerpTime < 1.0f)) return;
    ParticleSystem->main().startColor = engine::MinMaxGradient(butterColor->Color);
    ParticleSystem->emission().rateOverTime.SetConstant(Clamp01(2.0f * butterColor->LerpTime) * initialEmissionRate);
}

void AnimateHeat::Start() {
    trans = transform();
    initialScale = trans->localScale();
    if (!butterColor) butterColor = ButterColor::Instance();
}

void AnimateHeat::Update() {
    if (!hasCurve || !trans || !butterColor) return;
    // Full size is reached at LerpTime 0.125; at 0.0625 the curve is read at 0.5.
    const float x = 8.0f * butterColor->LerpTime;
    trans->SetLocalScale(Lerp(Vector3(0.0f), initialScale, ScaleCurve.Evaluate(x)));
    if (x >= 1.0f) {
        // Sets the exact size whatever the curve ends on, and clearing hasCurve makes later frames
        // return at once.
        trans->SetLocalScale(initialScale);
        hasCurve = false;
    }
}

void CookingPanBlender::Start() {
    if (auto renderer = GetComponent<engine::Renderer>()) mat = renderer->material();
    startTime = engine::Time::time();
}

void CookingPanBlender::Update() {
    const float t = warmupGuard_.Progress(engine::Time::time() - startTime, WarmupDuration, "The pan's WarmupDuration");
    Blend = WarmupCurve.Evaluate(t);
    if (mat) mat->SetFloat("_Blend", Blend);
}

// [SECTION] The pan's sizzle loops -----------------------------------------------------------------------

void FryinPanSoundFX::Start() {
    fryingPan = FryingPanController::Instance();
    if (auto hub = GameAudioHub::Instance()) {
        fryingLoop = hub->Loop("FryingLoop");
        fryingFoodLoop = hub->Loop("MovementInPan");
    }
    // Kept as the ceiling of FryingVolume and written back to the loop in OnDestroy.
    if (fryingLoop) initialFryingVolume = fryingLoop->BaseVolume;
    starTime = engine::Time::time();
    // Taken now so that the first Step measures no jump from a default position.
    if (fryingPan) prevTouchPos = fryingPan->TouchPos();
}

void FryinPanSoundFX::OnDestroy() {
    if (fryingLoop) fryingLoop->BaseVolume = initialFryingVolume;
}

void FryinPanSoundFX::Update() { Step(engine::Time::deltaTime()); }

void FryinPanSoundFX::Step(float dt) {
    auto st = DedozaZazad::Instance();
    auto player = VovadiDudov::Instance();
    if (!st || !st->IsRunning() || !player) return;
    const float share = introGuard_.Ratio(engine::Time::time() - starTime, introLoopCrescendoDuration,
                                          "The pan's introLoopCrescendoDuration");
    FryingVolume = Clamp01(FryingLoopCrescendoCurve.Evaluate(share)) * initialFryingVolume;
    if (fryingLoop) fryingLoopSource = player->PlayLoop(fryingLoop, fryingLoopSource, FryingVolume, 1.0f);
    auto fc = FoodController::Instance();
    // Five active foods give full volume: 2 give 0.4, and 7 still give 1. Without a controller the
    // target is 0 and the loop fades.
    const float target = Clamp01(static_cast<float>(fc ? fc->activeFood.size() : 0) / 5.0f);
    if (fryingFoodVolume != target) fryingFoodVolume = MoveTowards(fryingFoodVolume, target, dt * 5.0f);
    if (fryingFoodLoop)
        fryingFoodLoopSource = player->PlayLoop(fryingFoodLoop, fryingFoodLoopSource, fryingFoodVolume, 1.0f);
    if (fryingPan) {
        const Vector3 p = fryingPan->TouchPos();
        const float d = glm::length(prevTouchPos - p);
        // A touch point at rest neither changes fryingTouchVolume nor feeds the loop, so the
        // volume waits at its last value for the next movement.
        if (d > 0.0f) {
            const float s = d < 0.01f || !(dt > 0.0f) ? 0.0f : Clamp01(d * dt / 0.02f / 1.5f);
            fryingTouchVolume = Lerp(fryingTouchVolume, 2.0f * s, dt * 10.0f);
            // The same loop as the food's sizzle but on its own source, so each keeps its own
            // volume.
            if (fryingFoodLoop)
                fryingTouchLoopSource =
                    player->PlayLoop(fryingFoodLoop, fryingTouchLoopSource, p, fryingTouchVolume, 1.0f + 0.2f * s);
        }
        prevTouchPos = p;
    }
}

} // namespace Brasko
