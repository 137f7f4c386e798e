// The boiler: the pot's controller, water surface, food, bubble groups and warm-up visual, and
// the two shaders the pan and the pot draw with (see the header).
//
// [SECTION] Shared helpers
// [SECTION] BoilerController
// [SECTION] BoilWater
// [SECTION] BoilingFood
// [SECTION] Bubble groups and the warm-up visual
// [SECTION] Shaders
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/internal/StationBodies.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/ParticleHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using namespace Stations;

// [SECTION] Shared helpers -------------------------------------------------------------------------

namespace {

constexpr float kBoilerTwoPi = 6.2831853f;

// A named functor rather than a lambda, because OnDestroy finds its own entry in the callback list
// by asking for this exact type and then comparing token. The weak reference keeps the food list
// from holding the water alive, and a call that arrives after the water is gone does nothing.
struct WaterSpawnedHandler {
    std::shared_ptr<int> token;
    engine::WeakRef<BoilWater> water;
    void operator()(FoodGameObject& o) const {
        if (auto w = water.Lock(); w && o.Instance) w->SetColoringFoodInstance(*o.Instance);
    }
};
struct WaterDestroyedHandler {
    std::shared_ptr<int> token;
    engine::WeakRef<BoilWater> water;
    void operator()(FoodInstance& f) const {
        if (auto w = water.Lock()) w->OnFoodDestroyed(f);
    }
};

} // namespace

// [SECTION] BoilerController ---------------------------------------------------------------------------

BoilerController::BoilerController() { CookingEffect = ToolEffect::BOILING; }

// Derives the water band and force grid that the rest of the boiler reads. With z0 = 0, e = 10 and
// WaterLevels = 4, WaterLimits becomes {1, 5} and levelLength is 1.
void BoilerController::Start() {
    FryingPanController::Start();
    if (Water) {
        const engine::Bounds b = Water->bounds();
        const float z0 = Water->transform()->TransformPoint(b.center).z;
        const float e = b.extents.y;
        WaterLimits = {z0 + 0.1f * e, z0 + 0.5f * e};
    }
    OverWaterZ = -10.0f;
    // These three counts are used as divisors and, less one, as upper clamp bounds, so they must
    // be at least 1 before levelLength and the grid size are worked out.
    WaterLevels = std::max(1, WaterLevels);
    RadialForceFields = std::max(1, RadialForceFields);
    RadiusForceFields = std::max(1, RadiusForceFields);
    levelLength = (WaterLimits.y - WaterLimits.x) / static_cast<float>(WaterLevels);
    // The grid is a flat array laid out sector by sector, with RadiusForceFields rings in a
    // sector. PosToForceIndex and ForceIndextoPos both depend on that order.
    ForceFields.assign(static_cast<size_t>(RadialForceFields * RadiusForceFields), Vector2(0.0f));
    CookingEffect = ToolEffect::BOILING;
    // The starting rates are kept so that BoilStep can scale from them every frame instead of
    // compounding its own result. A null emitter still gets a 0 entry, which keeps both lists on
    // the same index.
    BoilParticlesInitRate.clear();
    for (const auto& ps : BoilParticles)
        BoilParticlesInitRate.push_back(ps ? ps->emission().rateOverTime.constant() : 0.0f);
    TopBoilParticlesInitRate.clear();
    for (const auto& ps : TopBoilParticles)
        TopBoilParticlesInitRate.push_back(ps ? ps->emission().rateOverTime.constant() : 0.0f);
    if (auto hub = GameAudioHub::Instance()) {
        splashEffect = hub->Effect("WaterSplash");
        foodPotCollisionEffect = hub->Effect("FoodHitsPot");
        boilingLoop = hub->Loop("BoilingWaterLoop");
        movementInWaterLoop = hub->Loop("MovementInWater");
    }
    if (boilingLoop) initialBoilingVolume = boilingLoop->BaseVolume;
    if (splashEffect) initialSplashVolume = splashEffect->BaseVolume;
}

// Writes the volumes remembered in Start back to the loop and effect obtained from the audio hub,
// and drops the link to the water surface before the pan's own teardown runs.
void BoilerController::OnDestroy() {
    if (boilingLoop) boilingLoop->BaseVolume = initialBoilingVolume;
    if (splashEffect) splashEffect->BaseVolume = initialSplashVolume;
    if (auto hub = ParticleHub::Instance()) hub->StopEffect(hub->BoilingOverfillSplash);
    BoilWaterSurface = nullptr;
    FryingPanController::OnDestroy();
}

void BoilerController::Update() { BoilStep(engine::Time::deltaTime()); }

// One frame of the pot: the pan's step, then decay of the force grid, the sounds, the finger's
// push on the water, the emitter rates, and last the extra cooking steps. dt is passed on to all
// of them, so the rates below are per second.
void BoilerController::BoilStep(float dt) {
    // Read before Step runs, so the push given to the water further down is measured from the
    // position held when the frame began.
    const Vector3 panFinger = prevPos;
    Step(dt); // the pan's frame: pivot, shake push and the first boiling step
    float s = 0.0f;
    // Every cell fades toward zero, so stirred water settles by itself. The sum of squared lengths
    // measures how much motion is left and drives the loop volume: s = 2.5 gives a target of 0.2,
    // and from s = 5 up it stays at 0.4.
    for (auto& cell : ForceFields) {
        cell = SlerpVector(cell, Vector2(0.0f), dt);
        s += glm::dot(cell, cell);
    }
    auto player = VovadiDudov::Instance();
    // While a finger is down the target is zero, because the touch branch below plays the movement
    // loop through its own source.
    const float target = HasTouch() ? 0.0f : Clamp01(s / 5.0f) * 0.4f;
    waterMovementVolume = Lerp(waterMovementVolume, target, dt * 5.0f);
    if (waterMovementVolume > 0.1f && player && movementInWaterLoop)
        steeringLoopSource = player->PlayLoop(movementInWaterLoop, steeringLoopSource, waterMovementVolume, 1.0f);
    if (HasTouch()) {
        const Vector3 p = TouchPos();
        // The distance test gates the sound alone; the force is applied even for a resting finger.
        // ApplyForceAt caps the push at dt * 15, so with the factor of 20 any finger offset beyond
        // 0.75 units pushes equally hard.
        if (glm::length(p - prevTouchPos) >= 0.01f && player && movementInWaterLoop)
            movementInWaterLoopSource = player->PlayLoop(movementInWaterLoop, movementInWaterLoopSource, 1.0f, 1.0f);
        prevTouchPos = p;
        ApplyForceAt(nullptr, Vector2(p - panFinger) * dt * 20.0f, Vector2(p), dt);
    }
    // The second bound guards against an emitter list that has grown since Start recorded the
    // rates. The curve is clamped, so an emitter can't exceed its starting rate.
    for (size_t i = 0; i < BoilParticles.size() && i < BoilParticlesInitRate.size(); ++i)
        if (BoilParticles[i])
            BoilParticles[i]->emission().rateOverTime.SetConstant(
                BoilParticlesInitRate[i] * Clamp01(BottomBubblesCrescendoCurve.Evaluate(BoillingPercentage)));
    for (size_t i = 0; i < TopBoilParticles.size() && i < TopBoilParticlesInitRate.size(); ++i)
        if (TopBoilParticles[i])
            TopBoilParticles[i]->emission().rateOverTime.SetConstant(
                TopBoilParticlesInitRate[i] * Clamp01(TopBubblesCrescendoCurve.Evaluate(BoillingPercentage)));
    // The factor of one half means a fully boiling pot, at BoillingPercentage 1, plays the loop at
    // half of its initial volume. At zero the loop isn't requested.
    BoilingVolume = Clamp01(0.5f * BoillingPercentage) * initialBoilingVolume;
    if (player && boilingLoop && BoilingVolume > 0.0f)
        boilingLoopSource = player->PlayLoop(boilingLoop, boilingLoopSource, BoilingVolume, 1.0f);
    // The pot boils twice a frame: the frame step above and these.
    for (int i = 1; i < kBoilingStepsPerFrame; ++i) ApplyCookiingEffect(dt);
}

// Gives the z range in which food of this level floats. It covers just the first half of the
// level's slice, leaving a gap to the next one: with WaterLimits {1, 5} and four levels, level 2
// yields {3, 3.5}.
Vector2 BoilerController::GetWaterLevelLimits(int waterLevel) const {
    const float top = WaterLimits.x + levelLength * static_cast<float>(waterLevel);
    return {top, top + levelLength / 2.0f};
}

// Maps a position to a polar cell around the pan's centre. With 3 rings, 8 sectors and a radius of
// 6, an offset of (3, 4) has length 5, so ring = floor(2.5) = 2; its angle of 0.927 gives sector
// 1, and the index is 2 + 1 * 3 = 5.
int BoilerController::PosToForceIndex(Vector3 pos) const {
    const Vector2 d = Vector2(pos) - PanCenter();
    // An unset or infinite radius would break the division below, so 1 stands in for it.
    const float radius = PanRadius > 0.0f && std::isfinite(PanRadius) ? PanRadius : 1.0f;
    const float l = glm::length(d);
    int ring = static_cast<int>(
        std::floor(std::min(radius, std::isfinite(l) ? l : 0.0f) / radius * static_cast<float>(RadiusForceFields)));
    float angle = std::atan2(d.y, d.x);
    if (!std::isfinite(angle)) angle = 0.0f;
    // atan2 returns angles from minus pi to pi; the shift makes them run over one full turn so
    // that sectors count up from zero.
    if (angle < 0.0f) angle += kBoilerTwoPi;
    int sector = static_cast<int>(std::floor(angle / (kBoilerTwoPi / static_cast<float>(RadialForceFields))));
    // A point on or beyond the rim computes ring = RadiusForceFields, one past the end, and is
    // folded into the outermost ring. The sector clamp does the same for an angle that rounds up
    // to a full turn.
    ring = std::clamp(ring, 0, RadiusForceFields - 1);
    sector = std::clamp(sector, 0, RadialForceFields - 1);
    return ring + sector * RadiusForceFields;
}

// An index outside the grid yields zero force rather than an invalid read, which also covers a
// grid that is still empty.
Vector2 BoilerController::GetForce(Vector2 pos) const {
    const int i = PosToForceIndex(Vector3(pos, 0.0f));
    return i >= 0 && static_cast<size_t>(i) < ForceFields.size() ? ForceFields[static_cast<size_t>(i)] : Vector2(0.0f);
}

// Adds a push to the cell under pos, which GetForce later hands to floating food and bubble
// groups. Non-finite forces are dropped because one NaN would stay in the cell for good.
void BoilerController::ApplyForceAt(FoodGameObject*, Vector2 force, Vector2 pos, float dt) {
    const int i = PosToForceIndex(Vector3(pos, 0.0f));
    if (i < 0 || static_cast<size_t>(i) >= ForceFields.size() || !std::isfinite(force.x) || !std::isfinite(force.y))
        return;
    auto& cell = ForceFields[static_cast<size_t>(i)];
    // Two limits apply: one call adds at most dt * 15, and the cell's total length stays within 2.
    // At dt = 0.02 that is 0.3 per call, so a steady push needs about seven calls to fill a cell,
    // ignoring decay.
    cell = ClampLength(cell + ClampLength(force, std::max(0.0f, dt) * 15.0f), 2.0f);
}

// Reverses PosToForceIndex, but returns the cell's inner corner instead of its middle. For index 5
// in a grid of 3 rings and 8 sectors with radius 6, that is ring 2 and sector 1, so 4 units out at
// 45 degrees.
Vector3 BoilerController::ForceIndextoPos(int i) const {
    const int ring = i % RadiusForceFields, sector = i / RadiusForceFields;
    const float angle = static_cast<float>(sector) * kBoilerTwoPi / static_cast<float>(RadialForceFields);
    const float d = PanRadius / static_cast<float>(RadiusForceFields) * static_cast<float>(ring);
    const Vector2 c = PanCenter();
    const float z = (PanTransform ? PanTransform->position().z : 0.0f) + OverWaterZ;
    return {c.x + std::cos(angle) * d, c.y + std::sin(angle) * d, z};
}

engine::Color BoilerController::WaterColor() const {
    return BoilWaterSurface ? BoilWaterSurface->Color() : engine::Color{0.55f, 0.80f, 0.95f, 0.55f};
}

void BoilerController::PlayPotEffect(const engine::Ref<SAEffect>& effect, float volume) {
    auto player = VovadiDudov::Instance();
    // Written as a negated comparison so that a NaN volume is rejected along with zero and
    // negative ones.
    if (!player || !effect || !(volume > 0.0f) || !std::isfinite(volume)) return;
    player->PlayEffect(effect, volume, -1.0f);
}

void BoilerController::OnTouch() {
    PlayPotEffect(splashEffect, 1.0f);
    if (auto hub = ParticleHub::Instance()) hub->FireEffect(hub->BoilingRipple, TouchPos(), WaterColor());
}

// Turns a hit by food into a knock sound and a splash at the rim, both scaled by speed. Hits at or
// below MinSpeedForFeedback leave no trace, not even in lastCollisionSound.
void BoilerController::OnFoodCollision(FoodGameObject& fgo, Vector2 v) {
    const float a = glm::length(v);
    if (!(a > MinSpeedForFeedback) || !std::isfinite(a)) return;
    const float k = SpeedForMaxRotation > 0.0f ? Clamp01(a / SpeedForMaxRotation) : 1.0f;
    // Between 5 and 10 particles, truncated: half of SpeedForMaxRotation gives k = 0.5 and n = 7.
    const int n = static_cast<int>(5.0f + 5.0f * k);
    // The splash is placed on the rim in the food's direction from the centre, not at the food
    // itself.
    const Vector2 u = UnitOrZero(Vector2(fgo.GetCenterInWorld()) - PanCenter());
    const Vector2 c = PanCenter() + u * PanRadius;
    const Vector3 splash{c.x, c.y, WaterLimits.x - 5.0f};
    const float now = engine::Time::time();
    if (splashEffect && now - fgo.lastCollisionSound > 0.1f) {
        const Vector2 out = UnitOrZero(Vector2(fgo.transform()->position()) - PanCenter());
        // Splits the velocity into a part along the line from the centre and a part sideways to
        // it. The knock plays when the first is larger, so food sliding round the wall stays
        // silent: v = (3, 1) with out = (1, 0) gives 3 against 1 and plays.
        const float along = std::abs(glm::dot(v, out));
        const float across = std::abs(v.y * out.x - v.x * out.y);
        if (along > across) PlayPotEffect(foodPotCollisionEffect, Clamp01(0.8f * k) * initialSplashVolume);
    }
    // Stamped for silent hits too, so food rattling against the wall with gaps under 0.1 s keeps
    // pushing the next knock back. It has to follow the test above, which reads the previous
    // stamp.
    fgo.lastCollisionSound = now;
    if (limitParticles) return;
    if (auto hub = ParticleHub::Instance()) {
        const Vector3 w = UnitOrZero(Vector3(v, 0.0f));
        const Vector3 forward = (w - fgo.transform()->forward()) / 2.0f;
        // A forward vector near zero has no direction to look along, so such hits use the identity
        // rotation.
        const Quaternion look = glm::length(forward) > 1e-5f ? engine::Quat::LookRotation(forward, {v.x, v.y, 0.0f})
                                                             : engine::Quat::identity;
        hub->FireEffect(hub->BoilingOverfillSplash, splash, WaterColor(), n,
                        Finite(look) ? look : engine::Quat::identity);
    }
}

// [SECTION] BoilWater -------------------------------------------------------------------------------------

void BoilWater::Start() {
    auto filter = GetComponent<engine::MeshFilter>();
    if (filter && filter->sharedMesh()) {
        // The surface is deformed every frame, so it works on its own clone; writing to the shared
        // mesh would bend it for every other user of that asset.
        auto copy = filter->sharedMesh()->CloneAsset();
        mesh = engine::Ref<engine::Mesh>(std::dynamic_pointer_cast<engine::Mesh>(copy.shared()));
        if (mesh) {
            mesh->MarkDynamic();
            filter->SetSharedMesh(mesh);
            indices = mesh->GetIndices(0);
            normals = mesh->normals();
            verticesOrg = verticesBuffer = mesh->vertices();
            // Step writes normals by vertex index, so the array must match the vertex count even
            // when the mesh has none.
            if (normals.size() != verticesOrg.size()) normals.assign(verticesOrg.size(), Vector3(0, 1, 0));
        }
    }
    if (auto renderer = GetComponent<engine::MeshRenderer>()) mat = renderer->material();
    // The cast leaves bc null when the current pan isn't a boiler; the water then still animates
    // but reports to nobody. Otherwise the surface registers itself so that WaterColor can read
    // the live colour.
    if (auto pan = FryingPanController::Instance())
        bc = engine::Ref<BoilerController>(std::dynamic_pointer_cast<BoilerController>(pan.shared()));
    if (bc) bc->BoilWaterSurface = SelfRef<BoilWater>();
    t = 0.0f;
    startTime = engine::Time::time();
    // The token doubles as a flag that the handlers are registered, so a repeated Start doesn't
    // add them twice.
    if (auto fc = FoodController::Instance(); fc && !handlerToken_) {
        handlerToken_ = std::make_shared<int>(0);
        fc->OnFoodGameObjectSpawned.push_back(WaterSpawnedHandler{handlerToken_, SelfRef<BoilWater>()});
        fc->OnFoodGameObjectDestroyed.push_back(WaterDestroyedHandler{handlerToken_, SelfRef<BoilWater>()});
    }
    // With all three colours equal, the blend in Step has nothing to change until food with a boil
    // colour appears.
    color = colorTarget = lastColorTarget = BaseColor;
}

// Stored callables can't be compared with each other, so the entries are recognised by functor
// type plus token. Handlers of another water surface carry a different token and stay in place.
void BoilWater::OnDestroy() {
    if (auto fc = FoodController::Instance(); fc && handlerToken_) {
        std::erase_if(fc->OnFoodGameObjectSpawned, [&](const auto& f) {
            const auto* h = f.template target<WaterSpawnedHandler>();
            return h && h->token == handlerToken_;
        });
        std::erase_if(fc->OnFoodGameObjectDestroyed, [&](const auto& f) {
            const auto* h = f.template target<WaterDestroyedHandler>();
            return h && h->token == handlerToken_;
        });
    }
    handlerToken_.reset();
    bc = nullptr;
}

void BoilWater::Update() { Step(engine::Time::deltaTime()); }

// Advances the warm-up, the waves and the colour blend. It also publishes the warm-up value as
// BoillingPercentage, the number that the boiler's emitters and volume, the floating food and the
// heat visual all follow.
void BoilWater::Step(float dt) {
    const float now = engine::Time::time();
    const float a = WarmUpCurve.Evaluate(warmupGuard_.Ratio(now - startTime, WarmupTime, "The water's WarmupTime"));
    if (bc) bc->BoillingPercentage = a;
    // The phase is accumulated instead of computed from the clock, so the waves speed up with the
    // heat without jumping.
    t += a * MaxTimeSpeed * dt;
    if (mesh && !verticesOrg.empty()) {
        for (size_t i = 0; i < verticesOrg.size(); ++i) {
            const Vector3& r = verticesOrg[i];
            // Heights are rebuilt from the resting x and z, so errors don't build up over frames.
            // The sum of sine and cosine stays within 2, which bounds a wave at twice a *
            // MaxWaveHeight; cold water, with a = 0, is flat.
            verticesBuffer[i] = {r.x, a * MaxWaveHeight * (std::sin(t + r.x) + std::cos(t + r.z)), r.z};
        }
        mesh->SetVertices(verticesBuffer);
        // Gives all three corners the normal of their triangle for a faceted look. A vertex shared
        // between triangles keeps the normal of the last one written. Triangles with an index out
        // of range are skipped, which protects normals as well, since both arrays have the same
        // length.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t ia = indices[i], ib = indices[i + 1], ic = indices[i + 2];
            if (ia >= verticesBuffer.size() || ib >= verticesBuffer.size() || ic >= verticesBuffer.size()) continue;
            const Vector3 n = UnitOrZero(
                glm::cross(verticesBuffer[ib] - verticesBuffer[ia], verticesBuffer[ic] - verticesBuffer[ia]));
            normals[ia] = normals[ib] = normals[ic] = n;
        }
        mesh->SetNormals(normals);
    }
    const float f =
        switchGuard_.Progress(now - switchColorTime, SwitchColorDuration, "The water's SwitchColorDuration");
    // Alpha comes from BaseColor throughout, so food tints the water without altering how
    // transparent it is.
    color = {Lerp(lastColorTarget.r, colorTarget.r, f), Lerp(lastColorTarget.g, colorTarget.g, f),
             Lerp(lastColorTarget.b, colorTarget.b, f), BaseColor.a};
    if (mat) {
        mat->SetColor("_Color", color);
        // The light's forward is negated so that the key direction points from the water toward
        // the light. The key colour is multiplied by its own alpha, which thus acts as intensity.
        const Vector3 key = KeyTransform ? -KeyTransform->forward() : Vector3(0, 0, 1);
        mat->SetVector("_KeyDir", engine::Vector4(key, 0.0f));
        mat->SetColor("_KeyColor", {KeyColor.r * KeyColor.a, KeyColor.g * KeyColor.a, KeyColor.b * KeyColor.a, 1.0f});
    }
}

void BoilWater::SetColoringFoodInstance(FoodInstance& food) {
    if (!food.OriginBlueprint || food.OriginBlueprint->BoilColorless) return;
    switchColorTime = engine::Time::time();
    coloringFoodInstance = food.weak_from_this();
    // The blend restarts from the colour shown at this moment, so food dropped in halfway through
    // a change causes no jump.
    lastColorTarget = color;
    colorTarget = food.OriginBlueprint->BoilColor;
}

// Matters just for the food that currently colours the water. The tint then passes to the first
// other active food that has a boil colour; when there is none, colorTarget is left alone and the
// water keeps its tint.
void BoilWater::OnFoodDestroyed(FoodInstance& food) {
    auto current = coloringFoodInstance.lock();
    if (current.get() != &food) return;
    auto fc = FoodController::Instance();
    if (!fc || fc->activeFood.empty()) {
        coloringFoodInstance.reset();
        return;
    }
    for (const auto& f : fc->activeFood)
        if (f && f.get() != &food && f->OriginBlueprint && !f->OriginBlueprint->BoilColorless) {
            SetColoringFoodInstance(*f);
            return;
        }
}

// [SECTION] BoilingFood -----------------------------------------------------------------------------------

FoodDrag* BoilingFood::Drag() const { return fgo ? dynamic_cast<FoodDrag*>(fgo->drag.get()) : nullptr; }

void BoilingFood::Start() {
    trans = transform();
    fgo = GetComponent<FoodGameObject>();
    if (auto pan = FryingPanController::Instance())
        boilerController = engine::Ref<BoilerController>(std::dynamic_pointer_cast<BoilerController>(pan.shared()));
    if (auto hub = GameAudioHub::Instance()) foodMovementInWaterLoop = hub->Loop("MovementInWater");
    originalRot = trans->rotation();
    // A random phase, so that pieces of food don't bob in unison.
    faseShifter = engine::Random::Range(0.0f, kBoilerTwoPi);
    const int levels = boilerController ? boilerController->WaterLevels : 4;
    // The clamp keeps the level valid if the random draw returns its upper bound.
    waterLevel = std::clamp(static_cast<int>(engine::Random::Range(0.0f, static_cast<float>(levels))), 0, levels - 1);
    initialDropZ = baseZ = (boilerController ? boilerController->OverWaterZ : -10.0f) - 5.0f;
    if (fgo && fgo->Instance) {
        const float h = fgo->Instance->rootAABBSize.y * fgo->Scale.x;
        // Small food is shifted by part of its height, fading out as it grows: h = 3 subtracts 3 *
        // 0.8 * 0.5 = 1.2, while from h = 6 nothing is subtracted.
        offsetToCenter = fgo->GetCenter().z * fgo->Scale.x - h * 0.8f * (1.0f - Clamp01(h / 6.0f));
    }
    startTime = engine::Time::time();
    prevPhysicsFactor = 0.0f;
    PhysicsStep(PhysicsStepLength());
}

void BoilingFood::OnDestroy() {
    if (auto hub = ParticleHub::Instance()) hub->StopEffect(hub->BoilingFoodBubbels);
    boilerController = nullptr;
    fgo = nullptr;
}

void BoilingFood::FixedUpdate() { PhysicsStep(PhysicsStepLength()); }

// Dragged food has its velocity scaled by physicsFactor; loose food is instead carried by the
// water cell beneath it. A cell at its limit of 2 adds 2 * 0.02 * 90 = 3.6 to the velocity in a
// step of 0.02.
void BoilingFood::PhysicsStep(float step) {
    if (!fgo || !fgo->NativeBody()) return;
    Vector2 v = BodyVelocity(fgo->NativeBody());
    FoodDrag* drag = Drag();
    if (drag && drag->Dragging()) v *= fgo->physicsFactor;
    else if (boilerController) v += boilerController->GetForce(Vector2(trans->position())) * step * 90.0f;
    if (std::isfinite(v.x) && std::isfinite(v.y)) NativeBox2D::B2D::SetLinearVelocity(fgo->NativeBody(), {v.x, v.y});
}

void BoilingFood::Update() { Step(engine::Time::deltaTime()); }

// Computes height, sound, tilt and bubbles for one piece of food. The height goes to
// fgo->zPosition and isn't applied to the transform here; sideways motion belongs to PhysicsStep.
void BoilingFood::Step(float dt) {
    if (!fgo || !trans || !boilerController) return;
    const float z0 = trans->position().z;
    const Vector2 band = boilerController->GetWaterLevelLimits(waterLevel);
    const float p = Clamp01(boilerController->BoillingPercentage);
    t += Lerp(BoilingGitterSpeed.x, BoilingGitterSpeed.y, p) * dt;
    const float wave = Clamp01((std::sin(t + faseShifter) + 1.0f) / 2.0f);
    const float pf = fgo->physicsFactor;
    auto hub = ParticleHub::Instance();
    // Detects physicsFactor rising through 0.9, so the splash happens once per entry. It needs the
    // previous frame's value, hence the store after the block.
    if (prevPhysicsFactor < 0.9f && pf >= 0.9f) {
        if (auto audio = GameAudioHub::Instance(); audio && VovadiDudov::Instance())
            if (auto splash = audio->Effect("WaterSplash")) VovadiDudov::Instance()->PlayEffect(splash, 5.0f, -1.0f);
        if (hub && fgo->Instance) {
            const Vector3 at{trans->position().x, trans->position().y, boilerController->WaterLimits.x};
            hub->FireEffect(hub->BoilingSplash, at, Vector3(0, 0, 1),
                            std::min(glm::length(fgo->Instance->rootAABBSize) / 20.0f, 1.0f) * 10.0f);
        }
    }
    prevPhysicsFactor = pf;
    FoodDrag* drag = Drag();
    const bool dragged = drag && drag->Dragging();
    // Eases to 0 during a drag and back to 1 afterwards. On release, press moves from 2 along
    // FloatingCurve, so the food drifts back to its float height; a curve value of 1 means no
    // offset.
    boilerPressTime = Lerp(boilerPressTime, dragged ? 0.0f : 1.0f, dt * 10.0f);
    const float press = dragged ? 2.0f : 2.0f - 2.0f * boilerController->FloatingCurve.Evaluate(boilerPressTime);
    const float rate = engine::Time::time() - startTime < 1.0f ? dt * 10.0f : dt * (dragged ? 10.0f : 30.0f);
    baseZ = Lerp(baseZ, press, rate);
    // At physicsFactor 0 this holds the food at initialDropZ, and at 1 it leaves baseZ unchanged,
    // so the food sinks in as physics takes over.
    baseZ = Lerp(initialDropZ, baseZ, pf);
    // The boiling percentage enters twice, in the blend and as a factor, so cold water adds no
    // extra amplitude and the food bobs just within its band.
    const float amplitude = Lerp(BoilingGitterAmount.x, BoilingGitterAmount.y, p) * glm::length(band) * p;
    fgo->zPosition =
        Lerp(fgo->zPosition, Lerp(band.x - amplitude, band.y + amplitude, wave) + offsetToCenter + baseZ, dt * 15.0f);
    Vector2 v = BodyVelocity(fgo->NativeBody());
    if (dragged) {
        v *= pf;
        // Dragged food stirs the water: its velocity feeds the cell below it, and loose food and
        // bubble groups read that cell through GetForce.
        boilerController->ApplyForceAt(fgo.get(), v, Vector2(trans->position()), dt);
        const Vector3 at = drag->Position();
        const float d = glm::length(at - prevPos);
        const float s = d < 0.01f || !(dt > 0.0f) ? 0.0f : d * dt / 0.02f / 1.5f;
        movementInWaterVolume = Lerp(movementInWaterVolume, Clamp01(s) * 0.4f, dt * 10.0f);
        if (auto player = VovadiDudov::Instance(); player && foodMovementInWaterLoop)
            foodMovementInWaterSource =
                player->PlayLoop(foodMovementInWaterLoop, foodMovementInWaterSource, movementInWaterVolume, 1.0f);
        prevPos = at;
    }
    // The axis is perpendicular to the velocity in the pan's plane, so the food tips along its
    // path. The tilt reaches full weight at speed 2, and resting food returns to originalRot.
    const Quaternion q = TurnAbout(10.0f, {v.y, -v.x, 0.0f});
    const Quaternion q2 = engine::Quat::Slerp(originalRot, q, Clamp01(glm::length(v) * 0.5f));
    const Quaternion r = engine::Quat::Slerp(trans->rotation(), q2, Clamp01(dt * 5.0f * (pf < 1.0f ? 4.0f : 1.0f)));
    if (Finite(r)) {
        const Vector3 e = engine::Quat::ToEuler(r);
        const float z = trans->eulerAngles().z;
        // Just x and y come from the tilt; the current z angle is written back, so the spin in the
        // pan's plane survives.
        if (Finite(e)) trans->SetEulerAngles({e.x, e.y, z});
    }
    // The bubble effect is a single instance owned by the hub, so nearly still food may claim it
    // when it isn't already playing.
    if (hub && fgo->Instance && glm::length(v) < 0.1f && z0 + offsetToCenter > boilerController->OverWaterZ + 5.0f &&
        hub->BoilingFoodBubbels &&
        !(hub->BoilingFoodBubbels->parts.size() && hub->BoilingFoodBubbels->parts[0] &&
          hub->BoilingFoodBubbels->parts[0]->isPlaying())) {
        hub->CheckEffect(hub->BoilingFoodBubbels);
        if (auto& e = hub->BoilingFoodBubbels) {
            // The scale is changed for this one emission and then restored, because the next food
            // to use the shared effect may have another size.
            const Vector3 before = e->transform()->localScale();
            e->transform()->SetLocalScale(fgo->Instance->rootAABBSize / 6.0f);
            hub->FireEffect(hub->BoilingFoodBubbels, trans->position() + fgo->GetCenter());
            e->transform()->SetLocalScale(before);
        }
    }
}

// [SECTION] Bubble groups and the warm-up visual ----------------------------------------------------------

void BoilingBubbleGroup::Start() {
    trans = transform();
    if (auto pan = FryingPanController::Instance())
        boilerController = engine::Ref<BoilerController>(std::dynamic_pointer_cast<BoilerController>(pan.shared()));
    if (boilerController) {
        const Vector2 c = boilerController->PanCenter();
        // The pivot takes the group's own z, so the orbit in Step stays at that depth.
        centerPanPos = {c.x, c.y, trans->position().z};
    }
    pSystem = GetComponent<engine::ParticleSystem>();
    // Without a particle system of its own the group borrows one from the pool. That one isn't
    // attached to this object, so Update must move it along, and OnDestroy gives it back through
    // Dispose.
    if (!pSystem)
        if (auto pool = BubblesPool::Instance()) {
            auto lent = pool->GetInstance(gameObject());
            pooled = engine::Ref<PoolableParticles>(std::dynamic_pointer_cast<PoolableParticles>(lent.shared()));
            if (pooled) {
                pooled->Follow(trans->position(), trans->rotation());
                pSystem = pooled->particles;
            }
        }
    if (pSystem) initialColor = pSystem->main().startColor.colorMax;
    if (trans->childCount() > 0) subEmitter = trans->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
}

void BoilingBubbleGroup::Update() {
    Step(engine::Time::deltaTime());
    // Runs after Step so that the borrowed emitter gets the position reached in this frame.
    if (pooled && trans) pooled->Follow(trans->position(), trans->rotation());
}

void BoilingBubbleGroup::OnDestroy() {
    if (pooled) pooled->Dispose();
    pooled = nullptr;
    pSystem = nullptr;
}

void BoilingBubbleGroup::Step(float dt) {
    if (!boilerController || !trans) return;
    const Vector2 f = boilerController->GetForce(Vector2(trans->position()));
    const Vector3 r = UnitOrZero(trans->position() - centerPanPos);
    // The cross product keeps just the part of the force that turns the group about the pan's
    // centre; a push straight outward has no effect. With f = (0, 1), r = (1, 0) and dt = 0.02 the
    // spin gains 40, which the damping below cuts to 36.
    angularVelocity += (f.y * r.x - f.x * r.y) * dt * 2000.0f;
    angularVelocity = Lerp(angularVelocity, 0.0f, dt * 5.0f);
    const engine::Color c = boilerController->WaterColor();
    // Halfway from the water's colour to white, so 0.55 becomes 0.775. The alpha stays that of the
    // particle system's starting colour.
    const engine::Color bubble{c.r + (1.0f - c.r) * 0.5f, c.g + (1.0f - c.g) * 0.5f, c.b + (1.0f - c.b) * 0.5f,
                               initialColor.a};
    if (AnimateColor && pSystem) pSystem->main().startColor = engine::MinMaxGradient(bubble);
    if (subEmitter) subEmitter->main().startColor = engine::MinMaxGradient(bubble);
    if (std::isfinite(angularVelocity)) trans->RotateAround(centerPanPos, {0, 0, 1}, angularVelocity * dt);
}

void AnimateHeatBoiler::Start() {
    trans = transform();
    initialScale = trans->localScale();
    if (auto pan = FryingPanController::Instance())
        boilerController = engine::Ref<BoilerController>(std::dynamic_pointer_cast<BoilerController>(pan.shared()));
}

// Grows the visual from nothing to its initial scale as the water heats. On reaching 1 it snaps to
// the exact scale, whatever the curve ends on, and clearing hasCurve ends the animation for good.
void AnimateHeatBoiler::Update() {
    if (!hasCurve || !trans || !boilerController) return;
    const float x = boilerController->BoillingPercentage;
    trans->SetLocalScale(Lerp(Vector3(0.0f), initialScale, ScaleCurve.Evaluate(x)));
    if (x >= 1.0f) {
        trans->SetLocalScale(initialScale);
        hasCurve = false;
    }
}

// [SECTION] Shaders -----------------------------------------------------------------------------------------

namespace {

const char* kStationVertex = R"(
out vec4 v_Color;
out vec3 v_Normal;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
    v_Normal = normalize(mat3(u_ObjectToWorld) * a_Normal);
}
)";

// The water: its colour, lit a little by the key light on each flat facet.
const char* kWaterFragment = R"(
uniform vec4 _Color;
uniform vec4 _KeyColor;
uniform vec4 _KeyDir;
in vec4 v_Color;
in vec3 v_Normal;
void main() {
    vec3 n = normalize(v_Normal);
    float key = clamp(abs(dot(n, normalize(_KeyDir.xyz + vec3(0.0, 0.0, 1e-4)))), 0.0, 1.0);
    vec3 c = _Color.rgb * (0.75 + 0.25 * key) + _KeyColor.rgb * pow(key, 24.0) * 0.35;
    o_Color = vec4(c, _Color.a);
}
)";

// The pan's warm glow over its face: clear when cold, a soft ember tint by "_Blend", brighter
// toward the middle.
const char* kPanBlendFragment = R"(
uniform float _Blend;
uniform vec4 _HotColor;
in vec4 v_Color;
in vec3 v_Normal;
void main() {
    float b = clamp(_Blend, 0.0, 1.0);
    o_Color = vec4(_HotColor.rgb, _HotColor.a * b);
}
)";

// Blended shaders go in the transparent queue and skip depth writes, so they don't hide what is
// drawn behind them later. Culling is off, so both sides of a face are drawn.
void RegisterStationShader(const char* name, const char* fragment, std::vector<engine::ShaderProperty> props,
                           bool blended) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kStationVertex;
    d.fragmentSource = fragment;
    d.properties = std::move(props);
    d.renderQueue = blended ? engine::RenderQueue::Transparent : engine::RenderQueue::Geometry;
    d.blend = blended ? engine::BlendMode::Alpha : engine::BlendMode::Opaque;
    d.zWrite = !blended;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

} // namespace

// The static initialiser runs once per process, so repeated calls don't register the shaders
// again.
void RegisterStationShaders() {
    static const bool once = [] {
        using P = engine::ShaderProperty;
        using T = engine::ShaderPropertyType;
        // The property names must match the uniforms in the fragment source and the names
        // BoilWater::Step sets. The default colour equals the fallback in WaterColor.
        RegisterStationShader(kWaterShader, kWaterFragment,
                              {P{"_Color", T::Color, engine::Vector4(0.55f, 0.8f, 0.95f, 0.55f), ""},
                               P{"_KeyColor", T::Color, engine::Vector4(1.0f), ""},
                               P{"_KeyDir", T::Vector, engine::Vector4(0, 0, 1, 0), ""}},
                              true);
        // With _Blend at its default of 0 the output alpha is 0, so the glow is invisible until
        // something raises it.
        RegisterStationShader(kPanBlendShader, kPanBlendFragment,
                              {P{"_Blend", T::Float, engine::Vector4(0.0f), ""},
                               P{"_HotColor", T::Color, engine::Vector4(1.0f, 0.62f, 0.3f, 0.32f), ""}},
                              true);
        return true;
    }();
    (void)once;
}

} // namespace Brasko
