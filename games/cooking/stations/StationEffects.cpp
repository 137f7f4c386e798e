// The pan's and the pot's particle effects (see the header).
#include "games/cooking/stations/StationEffects.h"

#include "games/cooking/kit/ParticleHub.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace Brasko {

using engine::Color;
using engine::GameObject;
using engine::Ref;

namespace {

// Builds the soft-disc particle systems of the stations from one shared base. StationSystem sets
// up a silent one-shot system, and its two callers then give it something to emit: Template wraps
// it in an object with a burst, a stream or neither and stores it in a hub field, while
// AddStationBubbles makes it loop on an object the caller already has. The two public
// Add...Effects functions are lists of Template calls, so a change to the base reaches the hub
// effects and the placed bubbles alike.
Ref<engine::ParticleSystem> StationSystem(GameObject& go, float life, float size, float speed, Color colour) {
    auto ps = go.AddComponent<engine::ParticleSystem>();
    ps->main().duration = 1.0f;
    ps->main().loop = false;
    ps->main().playOnAwake = false;
    // Lifetime, speed and size are ranges whose top is the argument: a life of 0.5 gives 0.3 to
    // 0.5 s.
    ps->main().startLifetime = engine::MinMaxCurve(life * 0.6f, life);
    ps->main().startSpeed = engine::MinMaxCurve(speed * 0.5f, speed);
    ps->main().startSize = engine::MinMaxCurve(size * 0.6f, size);
    ps->main().startColor = engine::MinMaxGradient(colour, Color::white());
    ps->main().maxParticles = 80;
    ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    // Nothing comes out until a caller sets a rate or a burst, or fires particles by hand.
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    ps->shape().shapeType = engine::ParticleSystemShapeType::Circle;
    ps->shape().radius = 0.3f;
    ps->sizeOverLifetime().enabled = true;
    // A disc shrinks to 30% over its life, so one born at 0.3 ends at 0.09.
    ps->sizeOverLifetime().size = engine::MinMaxCurve(1.0f, engine::AnimationCurve::Linear(0, 1, 1, 0.3f));
    ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
    ps->SetDiscSoftness(0.25f);
    return ps;
}

// One hub template: an effect object with a burst of `burst` (0: played as a stream, or only as
// fired one by one when `rate` is 0 too), falling with `gravity` (times 9.81 units/s²).
void Template(ParticleHub& hub, ParticleHub::EffectRef& field, const char* name, int burst, float life, float size,
              float speed, Color colour, float rate = 0.0f, float gravity = 0.0f) {
    // A field that is already filled is left alone, so a second call adds no duplicates and an
    // effect put there earlier wins.
    if (field) return;
    auto go = GameObject::Create(name);
    auto ps = StationSystem(*go, life, size, speed, colour);
    if (gravity != 0.0f) ps->main().gravityModifier = engine::MinMaxCurve(gravity);
    // The last value is half as much again in whole numbers: 10 gives 15, an odd 5 would give 7.
    if (burst > 0) ps->emission().bursts = {engine::ParticleBurst{0.0f, burst, 1, 1.0f, burst + burst / 2}};
    if (rate > 0.0f) ps->emission().rateOverTime = engine::MinMaxCurve(rate);
    go->AddComponent<LimitParticles>()->MaxParticles = 6;
    field = go->AddComponent<ParticleEffect>();
    hub.templateObjects.push_back(go);
}

} // namespace

Ref<engine::ParticleSystem> AddStationBubbles(GameObject& go, float rate, float life, float size, float speed,
                                              float radius, Color colour) {
    auto ps = StationSystem(go, life, size, speed, colour);
    ps->main().loop = true;
    ps->main().playOnAwake = true;
    // Local space makes the bubbles move along with their object; the hub effects stay in world
    // space, where particles remain behind when the emitter moves.
    ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    ps->emission().rateOverTime = engine::MinMaxCurve(rate);
    ps->shape().radius = radius;
    return ps;
}

Ref<engine::ParticleSystem> AddBoilerBubbleGroup(GameObject& go) {
    // At 8 a second and at most 0.7 s of life, about 6 bubbles are alive at once, far below the
    // base cap of 80.
    return AddStationBubbles(go, 8.0f, 0.7f, 0.3f, 0.2f, 0.6f, {1.0f, 1.0f, 1.0f, 0.8f});
}

void AddPanAndBoilerEffects(ParticleHub& hub) {
    // Has to be a named local: it lives to the closing brace, so the templates below are all
    // created inside the scope.
    engine::TemplateScope templates;
    const Color fat{1.0f, 0.95f, 0.75f, 0.9f}, steam{1.0f, 1.0f, 1.0f, 0.5f}, water{0.8f, 0.93f, 1.0f, 0.85f};
    Template(hub, hub.FryingFizzling, "FryingFizzling", 10, 0.4f, 0.25f, 2.0f, fat);
    Template(hub, hub.FryingFizzGroup, "FryingFizzGroup", 16, 0.5f, 0.3f, 2.5f, fat);
    Template(hub, hub.FryingSmoke, "FryingSmoke", 6, 1.2f, 0.8f, 1.0f, steam);
    // The one stream of this list: no burst, but 12 particles a second while it plays.
    Template(hub, hub.FryingTrail, "FryingTrail", 0, 0.5f, 0.2f, 0.3f, fat, 12.0f);
    Template(hub, hub.BoilingBottomBubbles, "BoilingBottomBubbles", 8, 0.8f, 0.25f, 0.8f, water);
    Template(hub, hub.BoilingBubbles, "BoilingBubbles", 8, 0.6f, 0.3f, 1.0f, water);
    Template(hub, hub.BoilingSmoke, "BoilingSmoke", 6, 1.4f, 0.9f, 0.8f, steam);
    Template(hub, hub.BoilingSplash, "BoilingSplash", 10, 0.45f, 0.35f, 4.0f, water);
    Template(hub, hub.BoilingFoodBubbels, "BoilingFoodBubbels", 8, 0.7f, 0.25f, 1.2f, water);
    Template(hub, hub.BoilingOverfillSplash, "BoilingOverfillSplash", 8, 0.5f, 0.35f, 5.0f, water);
    Template(hub, hub.BoilingRipple, "BoilingRipple", 12, 0.5f, 0.3f, 3.0f, water);
}

void AddDeepFryerEffects(ParticleHub& hub) {
    engine::TemplateScope templates;
    const Color foam{1.0f, 0.97f, 0.8f, 0.9f}, oil{0.98f, 0.78f, 0.3f, 0.95f};
    // Fired a particle a frame while a food fries: short-lived, quick, spread round the food.
    Template(hub, hub.DeepFryerBubbels, "DeepFryerBubbels", 0, 0.45f, 0.35f, 2.2f, foam);
    // Fired now and then after the food leaves the oil: slow drops that fall away under it.
    Template(hub, hub.DeepFryerDripping, "DeepFryerDripping", 0, 0.7f, 0.22f, 0.4f, oil, 0.0f, 0.6f);
}

} // namespace Brasko
