// The frying pan (see the header).
#include "games/sushi/food/FryingPan.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/ParticleEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector3;

namespace {
// In front of a food as the camera sees the pan, so the effects are not hidden inside it.
constexpr float kPanEffectsFront = 0.55f;
} // namespace

float FryingPanAudioController::Volume(float mass) { return std::clamp(mass / 0.4f * 1.5f, 0.2f, 1.0f); }

void FryingPanAudioController::AddFoodImpact(SceneFood& food) {
    auto* table = dynamic_cast<Food*>(&food);
    if (!table || !table->body || !play) return;
    const float mass = table->body->mass();
    const bool heavy = IsHeavy(mass);
    int& last = heavy ? _heavyPlayId : _lightPlayId;
    if (last >= 0 && stopByPlayId) stopByPlayId(last);
    last = play(heavy, food.transform(), Volume(mass));
}

void FryingPan::Init() {
    if (panGraphics) _restScale = panGraphics->localScale();
    if (flame) flame->SetActive(false);
}

void FryingPan::TurnOn() {
    const bool wasOn = _on;
    _on = true;
    _butter = 1.0f;
    _hopTimer = 0.0f;
    if (flame) flame->SetActive(true);
    if (!wasOn && onFireLevelSet) onFireLevelSet(fireLevel);
}

void FryingPan::TurnOff() {
    _on = false;
    if (flame) flame->SetActive(false);
}

void FryingPan::OnFoodImpactOnFloor(SceneFood& food, float strengthMultiplier) {
    auto* table = dynamic_cast<Food*>(&food);
    if (!table || !table->body) return;
    const float strength = table->body->mass() / 0.4f * strengthMultiplier;
    _impact = std::max(_impact, std::clamp(strength, 0.0f, 1.0f));
    if (audioController) audioController->AddFoodImpact(food);
    // Hot butter splashes up around the food from the pan's floor, more for a harder landing.
    if (auto effects = bubblesEnabled ? ParticleEffectsManager::Current() : nullptr) {
        Vector3 at = food.transform()->position() + Vector3(0.0f, 0.0f, kPanEffectsFront);
        if (floor) at.y = floor->bounds().max().y + 0.1f;
        effects->Emit(EffectType::FoodHeatOilBubbles, at,
                      6 + static_cast<int>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 10.0f)));
    }
}

bool FryingPan::Holds(const Food& food) const {
    if (!floor) return false;
    const engine::Bounds b = floor->bounds();
    const Vector3 p = food.transform()->position();
    return p.x >= b.min().x && p.x <= b.max().x && p.y >= b.min().y && p.y <= b.max().y + 1.2f;
}

void FryingPan::Tick() {
    const float dt = FrameTimes::Current().clampedDeltaTime;
    _impact = std::max(0.0f, _impact - dt * 4.0f);
    if (panGraphics) {
        // A landing squashes the pan down and out, and it springs back.
        const float s = _impact * 0.18f;
        panGraphics->SetLocalScale({_restScale.x * (1.0f + s), _restScale.y * (1.0f - s), _restScale.z * (1.0f + s)});
    }
    if (!_on) return;
    _butter = std::max(0.0f, _butter - dt * 0.02f);
    auto* manager = FoodManager::Instance();
    if (!manager) return;
    _hopTimer += dt;
    const bool hop = _hopTimer >= hopInterval;
    if (hop) _hopTimer = 0.0f;
    _steamTimer += dt;
    const bool steam = _steamTimer >= steamInterval;
    if (steam) _steamTimer = 0.0f;
    auto effects = steam && steamEnabled ? ParticleEffectsManager::Current() : nullptr;
    int n = 0;
    for (const auto& food : manager->sceneFoods) {
        if (!food || !food->body || food->dragger || !Holds(*food)) continue;
        if (food->foodInstance) {
            food->foodInstance->UpdateCookingState(FoodCookingState::Fried, fryRate * dt);
            food->foodInstance->AddFoodEffect(FoodEffect::Warm, warmRate * dt, 0.0f, 20.0f);
        }
        if (effects)
            effects->Emit(EffectType::FoodHeat, food->transform()->position() + Vector3(0, 0.25f, kPanEffectsFront), 1);
        if (hop) {
            // The sizzle pops each food up a little, each its own way.
            const float side = (n++ % 2 == 0 ? 1.0f : -1.0f) * 0.15f;
            food->body->AddForce({side * hopImpulse * food->body->mass(), hopImpulse * food->body->mass()},
                                 engine::ForceMode2D::Impulse);
            food->body->AddTorque(side * 2.0f, engine::ForceMode2D::Impulse);
        }
    }
    if (hop && n > 0) ++_hops;
}

void FryingPan::FixedTick() {}

} // namespace Maroki
