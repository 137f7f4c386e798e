// The warmth of the foods (see the header).
#include "games/sushi/food/HeatManager.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Maroki {

using engine::Vector3;

namespace {
// Steps the warmth of table and plating foods each frame: it fades the warmth, then emits steam
// and oil bubbles at rates read from curves. Setup takes the authored curves, LateSetup fills
// empty particle systems from the effect pools, and Tick stores the station's switches that
// SceneFoodWarmTick and PointAbove read. All foods share the two particle systems, while each food
// instance holds its own last emission times. A system that can't be found stays null and its
// effect is skipped.
engine::Ref<engine::ParticleSystem> FirstOfPool(EffectType type) {
    auto effects = ParticleEffectsManager::Current();
    ParticleFx* fx = effects ? effects->GetParticleFx(type) : nullptr;
    return fx && fx->IsPooled() ? fx->Pool()[0] : nullptr;
}

float HeatOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }

// The authored start speed times k (constants and curves alike).
engine::MinMaxCurve Scaled(engine::MinMaxCurve curve, float k) {
    // The curve is a copy, so the base speed kept by LateSetup stays unscaled.
    curve.constantMin *= k;
    curve.constantMax *= k;
    curve.curveMultiplier *= k;
    return curve;
}
} // namespace

void HeatManager::Setup() {
    MasterBehaviour::Setup();
    FoodManager* foods = foodManager ? foodManager : FoodManager::Instance();
    if (!foods || !foods->curves) return;
    const auto& heat = foods->curves->heat;
    auto take = [](engine::AnimationCurve& to, const engine::AnimationCurve& from) {
        // An authored curve without keys leaves the default from the header in place.
        if (!from.keys().empty()) to = from;
    };
    take(heatToDissipationSpeedCurve, heat.heatToDissipationSpeedCurve);
    take(heatToSteamFrequencyCurve, heat.heatToSteamFrequencyCurve);
    take(heatToOilBubblesFrequencyCurve, heat.heatToOilBublesFrequencyCurve);
    take(heatToOilBubblesSpeedCurve, heat.heatToOilBublesSpeedCurve);
}

void HeatManager::LateSetup() {
    MasterBehaviour::LateSetup();
    if (!heatParticles) heatParticles = FirstOfPool(EffectType::FoodHeat);
    if (!oilBubblesParticles) oilBubblesParticles = FirstOfPool(EffectType::FoodHeatOilBubbles);
    // Tick overwrites the system's start speed, so the authored one is kept here. Scaling the live
    // value instead would compound from food to food.
    if (oilBubblesParticles) _oilBubblesStartSpeed = oilBubblesParticles->main().startSpeed;
}

void HeatManager::Unsetup() {
    heatParticles = nullptr;
    oilBubblesParticles = nullptr;
    currentStation = nullptr;
    foodManager = nullptr;
    MasterBehaviour::Unsetup();
}

void HeatManager::Tick() {
    // Reset before the early returns, so a frame without a station reports 0. The puff and bubble
    // counts keep adding up.
    _foodsTicked = 0;
    const std::optional<HeatStation> station = currentStation ? currentStation() : std::nullopt;
    if (!station) return;
    _station = *station;
    // The -90 degree turn about x points the system's local z up along world y. A flipped station
    // uses no turn.
    _currentRotation =
        _station.isFlipped ? engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f) : engine::Quat::Euler(-90.0f, 0.0f, 0.0f);
    if (!_station.dissipateHeat && !_station.createSteam && !_station.createOilBubbles) return;
    FoodManager* foods = foodManager ? foodManager : FoodManager::Instance();
    if (!foods) return;
    const FrameTimes& times = FrameTimes::Current();
    // Copies: a food may go while another is stepped.
    const auto table = foods->sceneFoods;
    for (const auto& food : table)
        if (food) SceneFoodWarmTick(*food, times.time, times.deltaTime);
    // Copied after the table foods are stepped, so changes that loop made to the plating list are
    // already in it.
    const auto plating = foods->platingFoods;
    for (const auto& food : plating)
        if (food) SceneFoodWarmTick(*food, times.time, times.deltaTime);
}

Vector3 HeatManager::PointAbove(const Vector3& c, const Vector3& e) {
    Vector3 p = c;
    p.x += _random.Range(-e.x, e.x);
    // The up axis decides which side of the box is its upper half. With up along y, centre y 1 and
    // half height 0.1, y falls between 1 and 1.1 while x and z spread over the full box.
    if (_station.up.z > 0.0f) {
        p.y += _random.Range(-e.y, e.y);
        p.z += _random.Range(0.0f, e.z);
    } else {
        p.y += _random.Range(0.0f, e.y);
        p.z += _random.Range(-e.z, e.z);
    }
    return p;
}

void HeatManager::SceneFoodWarmTick(SceneFood& sceneFood, float now, float deltaTime) {
    FoodInstance* food = sceneFood.foodInstance.get();
    if (!food) return;
    ++_foodsTicked;
    float w = food->GetFoodAffectance(FoodEffect::Warm);
    if (_station.dissipateHeat && w > 0.0f && !_station.isFryingStation) {
        // On the default curve, warmth 10 loses 0.9 a second, so a frame of 0.02 s takes 0.018.
        const float loss = HeatOrZero(deltaTime) * std::max(0.0f, HeatOrZero(heatToDissipationSpeedCurve.Evaluate(w)));
        // Fading never takes a food below cold.
        food->AddFoodEffect(FoodEffect::Warm, -std::min(loss, w), 0.0f, kMaxWarmth);
        // Read again so that steam and bubbles follow the faded warmth.
        w = food->GetFoodAffectance(FoodEffect::Warm);
    }
    if (!_station.createSteam && !_station.createOilBubbles) return;
    Vector3 c = sceneFood.transform()->position();
    // Half size of the box used around the food's position when no renderer is found.
    Vector3 e{0.1f};
    // The look is drawn by its own child's renderer; the food's object itself draws nothing.
    const engine::Renderer* renderer = nullptr;
    // Holds the reference to a renderer that was looked up, so the raw pointer stays valid while
    // its bounds are read.
    engine::Ref<engine::Renderer> found;
    if (const auto* table = dynamic_cast<const Food*>(&sceneFood)) renderer = table->renderer.get();
    if (!renderer)
        if (engine::Transform* look = sceneFood.GetRenderTransform())
            renderer = (found = look->gameObject()->GetComponentInChildren<engine::Renderer>()).get();
    if (!renderer) renderer = (found = sceneFood.GetComponent<engine::Renderer>()).get();
    if (renderer) {
        const engine::Bounds b = renderer->bounds();
        c = b.center;
        e = b.extents;
    }
    if (_station.createSteam && heatParticles) {
        const float f = heatToSteamFrequencyCurve.Evaluate(w);
        // The frequency becomes a waiting time: 2 a second means at least 0.5 s between puffs.
        // Testing f first avoids dividing by zero for cool foods. A food gives at most one puff
        // per step, however long the frame was.
        if (std::isfinite(f) && f > 0.0f && now - food->lastSteamTime >= 1.0f / f) {
            heatParticles->transform()->SetPositionAndRotation(PointAbove(c, e), _currentRotation);
            heatParticles->Emit(1);
            food->lastSteamTime = now;
            ++_steamPuffs;
        }
    }
    if (_station.createOilBubbles && oilBubblesParticles) {
        const float speed = HeatOrZero(heatToOilBubblesSpeedCurve.Evaluate(w));
        // Set anew for each food just before its bubble, because the system is shared. The default
        // curve gives half speed at warmth 0 and the authored speed at 10.
        oilBubblesParticles->main().startSpeed = Scaled(_oilBubblesStartSpeed, speed);
        const float f = heatToOilBubblesFrequencyCurve.Evaluate(w);
        if (std::isfinite(f) && f > 0.0f && now - food->lastOilBubbleTime >= 1.0f / f) {
            oilBubblesParticles->transform()->SetPositionAndRotation(PointAbove(c, e), _currentRotation);
            oilBubblesParticles->Emit(1);
            food->lastOilBubbleTime = now;
            ++_oilBubbles;
        }
    }
}

void HeatManager::DebugMakeFoodMaxHeat(SceneFood& sceneFood) {
    if (sceneFood.foodInstance) sceneFood.foodInstance->AddFoodEffect(FoodEffect::Warm, 1000.0f, -20.0f, 20.0f);
}

void HeatManager::DebugMakeEverythingMaxHeat() {
    FoodManager* foods = foodManager ? foodManager : FoodManager::Instance();
    if (!foods) return;
    // Walks the live lists, not copies as Tick does, so adding the effect must not add or remove
    // scene foods.
    for (const auto& f : foods->sceneFoods)
        if (f) DebugMakeFoodMaxHeat(*f);
    for (const auto& f : foods->platingFoods)
        if (f) DebugMakeFoodMaxHeat(*f);
}

} // namespace Maroki
