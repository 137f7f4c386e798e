// The frying pan's butter (see the header).
#include "games/sushi/food/FryingPanButter.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/kit/AnimationCurveHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector3;

namespace {
// Burns the pat's remaining life down while the pan is lit, turns what is left into the pat's
// sizes and the trail's width, and lays the look over a physics body. That life steers the rest:
// above 0 the pat melts and is kept from colliding with the foods, and at 0 its body and pivot are
// switched off until Reset fills it again. Setup has to read the starting scales, widths and
// positions first, because later steps write over them and work out each new size from those first
// values. Tick ends in Follow, which runs even when nothing melts.
curve_groups::FryingPan* ButterCurves() {
    auto* manager = FoodManager::Instance();
    return manager && manager->curves ? &manager->curves->fryingPan : nullptr;
}
// The id is looked up on the first call and kept, so Follow does not resolve the name again each
// frame.
int PanPosId() {
    static const int id = engine::Shader::PropertyToID("_PanPos");
    return id;
}
} // namespace

void FryingPanButter::Setup() {
    if (_ready) return; // a pan lit before its set-up step set the butter up then
    _pan = dynamic_cast<FryingPan*>(master);
    if (graphics) _originalGraphicsScale = graphics->localScale();
    if (trail) {
        _trailOriginalWidth = trail->widthMultiplier();
        _originalTime = trail->time();
        _trailMaterial = trail->material();
    }
    if (butterPhysics) {
        _physicsOriginalScale = butterPhysics->transform()->localScale();
        _bodyStart = butterPhysics->position();
    }
    if (butterPivot) _originalPosition = butterPivot->localPosition();
    _ready = true;
    // Unlit until the pan first lights, which brings the pat.
    _lifeTime = 0.0f;
    if (butterPhysics) {
        butterPhysics->SetSimulated(false);
        butterPhysics->gameObject()->SetActive(false);
    }
    if (butterPivot) butterPivot->gameObject()->SetActive(false);
}

void FryingPanButter::Reset() {
    // Setup leaves the life at 0, so the branch below then wakes the body and the pivot as well.
    if (!_ready) Setup();
    if (_lifeTime <= 0.0f) {
        if (butterPhysics) {
            butterPhysics->gameObject()->SetActive(true);
            butterPhysics->SetSimulated(true);
        }
        if (butterPivot) butterPivot->gameObject()->SetActive(true);
    }
    // A fresh pat lies where the first one did, still.
    if (butterPhysics) {
        butterPhysics->SetPosition(_bodyStart);
        butterPhysics->SetRotation(0.0f);
        butterPhysics->SetVelocity({0.0f, 0.0f});
        butterPhysics->SetAngularVelocity(0.0f);
        // The 2-D body holds only x and y, so the transform is moved with it and keeps its own z.
        butterPhysics->transform()->SetPosition({_bodyStart.x, _bodyStart.y, butterPhysics->transform()->position().z});
    }
    // Cleared after the move, or a streak could be left from where the old pat lay.
    if (trail) trail->Clear();
    _lifeTime = lifeTime;
    // One step now puts the pivot over the body without waiting for the next frame.
    Tick();
}

void FryingPanButter::Tick() {
    if (_lifeTime > 0.0f && _pan && _pan->isOn() && !(_pan->viewTransitioning && _pan->viewTransitioning())) {
        const curve_groups::FryingPan* curves = ButterCurves();
        // std::clamp lets a NaN through, so a level that is not finite counts as no fire.
        const float fire = std::isfinite(_pan->fireLevel) ? std::clamp(_pan->fireLevel, 0.0f, 1.0f) : 0.0f;
        // Without curves the pace is the fire itself: at a level of 0.5, a lifeTime of 2 lasts 4
        // seconds.
        const float pace = curves ? curves->fryingPanFireStrengthToButterLifeTimeCurve.Evaluate(fire) : fire;
        const float c = std::min(FrameTimes::Current().deltaTime, FrameTimes::kMaxDeltaTime);
        if (std::isfinite(pace) && c > 0.0f) _lifeTime -= c * std::max(pace, 0.0f);
        const float share = lifeTime > 0.0f ? std::clamp(_lifeTime / lifeTime, 0.0f, 1.0f) : 0.0f;
        // Without curves the pat loses height faster than width: with 0.5 left of 2 the share is
        // 0.25, so it is half as wide and a quarter as high.
        const engine::Vector2 shape = curves ? curves->fryingPanButterLifeTimeToScaleCurve.Evaluate(share)
                                             : engine::Vector2(std::sqrt(share), share);
        const float sx = std::isfinite(shape.x) ? std::max(shape.x, 0.0f) : 0.0f;
        const float sy = std::isfinite(shape.y) ? std::max(shape.y, 0.0f) : 0.0f;
        if (graphics)
            graphics->SetLocalScale(
                {_originalGraphicsScale.x * sx, _originalGraphicsScale.y * sy, _originalGraphicsScale.z * sx});
        if (trail) {
            trail->SetWidthMultiplier(_trailOriginalWidth * sx);
            trail->SetTime(_originalTime * sx);
        }
        if (butterPhysics)
            butterPhysics->transform()->SetLocalScale(
                {sx * _physicsOriginalScale.x, sy * _physicsOriginalScale.y, _physicsOriginalScale.z});
        // Reached once for each pat, since a life of 0 closes the outer test until Reset.
        if (_lifeTime <= 0.0f) {
            // Melted: the body stops and the pat is gone.
            _lifeTime = 0.0f;
            if (butterPhysics) {
                butterPhysics->SetSimulated(false);
                butterPhysics->gameObject()->SetActive(false);
            }
            if (butterPivot) butterPivot->gameObject()->SetActive(false);
        }
    }
    Follow();
}

void FryingPanButter::Follow() {
    // The look follows the body in the pan's plane, keeping its own depth; the trail's material
    // hears where the pan is.
    if (butterPivot && butterPhysics) {
        const engine::Vector2 at = butterPhysics->position();
        Vector3 local(at.x, at.y, 0.0f);
        if (const auto parent = butterPivot->parent()) local = parent->InverseTransformPoint(local);
        // The sum is finite only if x and y both are, so one test covers the two. The depth is put
        // back because the change of space may have altered z.
        if (std::isfinite(local.x + local.y)) butterPivot->SetLocalPosition({local.x, local.y, _originalPosition.z});
        const float turn = butterPhysics->rotation();
        if (std::isfinite(turn)) butterPivot->SetRotation(engine::Quat::Euler(0.0f, 0.0f, turn));
    }
    if (_trailMaterial && _pan && _pan->panGraphics)
        _trailMaterial->SetVector(PanPosId(), engine::Vector4(_pan->panGraphics->position(), 0.0f));
}

void FryingPanButter::FixedTick() {
    // The pat slides under the foods, not into them.
    auto* manager = FoodManager::Instance();
    if (!manager || !butterPhysics || _lifeTime <= 0.0f) return;
    const auto own = butterPhysics->gameObject()->GetComponent<engine::Collider2D>();
    if (!own) return;
    // Gone through at each fixed step, so a food that joins the scene later is covered too; pairs
    // already ignored are skipped.
    for (const auto& food : manager->sceneFoods) {
        if (!food) continue;
        const engine::Ref<engine::Collider2D> theirs[] = {food->polygonCollider, food->circle};
        for (const auto& c : theirs)
            if (c && !engine::Physics2D::GetIgnoreCollision(own, c)) engine::Physics2D::IgnoreCollision(own, c);
    }
}

} // namespace Maroki
