// The frying pan's particles (see the header).
#include "games/sushi/food/FryingPanParticles.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/kit/AnimationCurveHub.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {
// Drives the pan's particle systems from its fire. Setup keeps the authored lifetime and rates as
// bases, Tick multiplies them by curve values of the fire level each frame, and EmitParticles adds
// single bubbles on request. Without the curve hub, the lifetime stays at its base and the rates
// follow the fire level directly.
curve_groups::FryingPan* ParticleCurves() {
    auto* manager = FoodManager::Instance();
    return manager && manager->curves ? &manager->curves->fryingPan : nullptr;
}
float ParticleFinite(float v, float otherwise) { return std::isfinite(v) ? v : otherwise; }
engine::Color Shade(const engine::Color& c, float by) { return {c.r * by, c.g * by, c.b * by, 1.0f}; }
} // namespace

void FryingPanParticles::Setup() {
    if (_ready) return;
    // The bases are read once because Tick writes to the same multipliers. With a base rate of 20
    // scaled to 10, a second read would take 10 as the base.
    _ready = true;
    _pan = dynamic_cast<FryingPan*>(master);
    if (fryingPanBoilingParticles) {
        _boilingLifetime = fryingPanBoilingParticles->main().startLifetime.multiplier();
        _boilingRate = fryingPanBoilingParticles->emission().rateOverTime.multiplier();
    }
    if (fryingPanSteamParticles) _steamRate = fryingPanSteamParticles->emission().rateOverTime.multiplier();
}

void FryingPanParticles::Tick() {
    const curve_groups::FryingPan* curves = ParticleCurves();
    // A missing pan, a pan that is off or a fire level that isn't finite all count as no fire.
    const float v =
        _pan && _pan->isOn() && std::isfinite(_pan->fireLevel) ? std::clamp(_pan->fireLevel, 0.0f, 1.0f) : 0.0f;
    const float life = curves ? ParticleFinite(curves->fryingPanFireToBubblesLifeTimeCurve.Evaluate(v), 1.0f) : 1.0f;
    const float rate = curves ? ParticleFinite(curves->fryingPanFireToBubblesEmissionCurve.Evaluate(v), v) : v;
    if (fryingPanBoilingParticles) {
        auto& main = fryingPanBoilingParticles->main();
        main.startLifetime.SetMultiplier(_boilingLifetime * std::max(life, 0.0f));
        fryingPanBoilingParticles->emission().rateOverTime.SetMultiplier(_boilingRate * std::max(rate, 0.0f));
        const engine::Color oil = _pan ? _pan->oilColor() : engine::Color::white();
        // Shade by 1.0 keeps the oil's colour but forces its alpha to 1.
        main.startColor = engine::MinMaxGradient(Shade(oil, 1.0f), Shade(oil, 0.5f));
    }
    if (fryingPanSteamParticles)
        fryingPanSteamParticles->emission().rateOverTime.SetMultiplier(_steamRate * std::max(rate, 0.0f));
}

void FryingPanParticles::EmitParticles(const Condiment& condiment, const engine::Vector3& pos) {
    // One test of the sum covers all three parts, since a NaN or infinity in one of them carries
    // through.
    if (!fryingPanBubbleParticles || !std::isfinite(pos.x + pos.y + pos.z)) return;
    // Along the pan's floor where the drop fell, at the bubbles' own height and depth.
    const auto& t = fryingPanBubbleParticles->transform();
    engine::Vector3 local = pos;
    if (const auto parent = t->parent()) local = parent->InverseTransformPoint(pos);
    const engine::Vector3 own = t->localPosition();
    // Only x comes from the drop, in the parent's space.
    t->SetLocalPosition({local.x, own.y, own.z});
    const engine::Color32 c = condiment.splatColor;
    const engine::Color drop{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    fryingPanBubbleParticles->main().startColor = engine::MinMaxGradient(drop, Shade(drop, 0.8f));
    fryingPanBubbleParticles->Emit(1);
}

} // namespace Maroki
