// The frying pan's oil (see the header).
#include "games/sushi/food/FryingPanOil.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/kit/AnimationCurveHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector3;

namespace {
// Keeps an amount, a colour and a sprung offset for the oil, and turns them each frame into the
// renderer's place, turn, size, blend shape and tint. A poured drop mostly moves targets and
// starts timers in IncreaseLiquidAmount; Tick then eases the shown values toward them. Within Tick
// the slide is solved first, because the turn and the heap's weight read it, and the amount
// changes last, so the size drawn comes from the amount the previous step left. Setup must run
// before Tick, as positions, scales and the bubbles' rate are built on the values it records.
curve_groups::FryingPan* OilCurves() {
    auto* manager = FoodManager::Instance();
    return manager && manager->curves ? &manager->curves->fryingPan : nullptr;
}
// A NaN or an infinity gives 0, since std::clamp would hand a NaN straight back.
float OilClamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float OilFinite(float v, float otherwise) { return std::isfinite(v) ? v : otherwise; }
} // namespace

void FryingPanOil::Setup() {
    _pan = dynamic_cast<FryingPan*>(master);
    if (fryingPanOilRenderer) {
        const auto& t = fryingPanOilRenderer->transform();
        _oilOriginalPosition = t->localPosition();
        _oilOriginalRotation = t->localRotation();
        _oilOriginalScale = t->localScale();
        _oilMaterial = fryingPanOilRenderer->material();
    }
    _oilColor = _oilColorTarget = oilStartColor;
    _liquidAmount = _liquidAmountTarget = 0.0f;
    // The rate is read before Tick first writes to the same multiplier; read later, it would
    // already carry the fire's factor.
    if (_pan && _pan->particles && _pan->particles->fryingPanOilBubbleParticles)
        _oilBubblesEmissionRate =
            _pan->particles->fryingPanOilBubbleParticles->emission().rateOverDistance.multiplier();
    Show(false);
}

// The flag is kept even without a renderer, as the bubbles' rate in Tick depends on it.
void FryingPanOil::Show(bool on) {
    _shows = on;
    if (fryingPanOilRenderer) fryingPanOilRenderer->gameObject()->SetActive(on);
}

void FryingPanOil::IncreaseLiquidAmount(const Condiment& condiment) {
    if (_liquidAmount < 0.01f || !_shows) Show(true);
    _liquidInteractionTimer = 0.2f;
    const engine::Color32 c = condiment.splatColor;
    // The alpha is taken from the current target, so a drop tints the oil without changing how
    // see-through it is.
    const engine::Color drop{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, _oilColorTarget.a};
    // Each drop closes a quarter of the gap, so after four drops of one colour about 32% of the
    // first difference is left (0.75 to the fourth).
    _oilColorTarget = engine::Color::Lerp(_oilColorTarget, drop, 0.25f);
    // Added to the target, not to the amount still catching up, so three quick drops into an empty
    // pan aim at 0.3.
    _liquidAmountTarget = std::min(_liquidAmountTarget + 0.1f, 2.0f);
    // A swell already running is left to finish; restarting it at each drop of a steady pour would
    // hold it at its beginning.
    if (_reactToPourTime < 0.0f) _reactToPourTime = 0.0f;
}

void FryingPanOil::Tick() {
    const FrameTimes& times = FrameTimes::Current();
    const float dt = times.clampedDeltaTime;
    const float sdt = times.clampedSmoothDeltaTime > 0.0f ? times.clampedSmoothDeltaTime : dt;
    curve_groups::FryingPan* curves = OilCurves();
    const float fire = _pan && _pan->isOn() ? OilClamp01(_pan->fireLevel) : 0.0f;

    // The low side: where the pan's up axis leans from its rest, in the oil's own parent's space,
    // full from 5 degrees of lean.
    Vector3 target(0.0f);
    const engine::Ref<engine::Transform> parent =
        fryingPanOilRenderer ? fryingPanOilRenderer->transform()->parent() : nullptr;
    if (_pan && _pan->panGraphics) {
        const Vector3 up = _pan->panGraphics->up();
        const Vector3 rest = _pan->graphicsRestRotation() * engine::Vec3::up;
        // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
        const float tilt = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(up), rest), -1.0f, 1.0f)));
        const float k = std::min(OilFinite(tilt, 0.0f) / 5.0f, 1.0f);
        Vector3 lean = up - rest;
        if (parent) lean = parent->InverseTransformDirection(lean);
        const float planar = std::sqrt(lean.x * lean.x + lean.z * lean.z);
        // Only the direction of the lean is used here; its strength is k. At 2.5 degrees k is 0.5,
        // so the target lies 0.3 off the middle. With next to no lean the target stays at the
        // middle and nothing is divided by zero.
        if (planar > 0.00001f) target = Vector3(lean.x, 0.0f, lean.z) / planar * k * kMaxSlide;
    }
    // The slide's spring, without a cap; it stops at its reach and bounces back at half speed.
    _oilOffsetAngleSpeed -= _oilOffsetAngleSpeed * std::min(sdt * oilDamp, 1.0f);
    // The speed is updated before the offset that uses it, which keeps a stepped spring steadier
    // than the other order.
    _oilOffsetAngleSpeed += (target - _oilSpringOffset) * sdt * oilToTarget;
    _oilSpringOffset += _oilOffsetAngleSpeed * sdt;
    _oilSpringOffset.y = 0.0f;
    _oilOffsetAngleSpeed.y = 0.0f;
    const float slide = glm::length(_oilSpringOffset);
    if (!std::isfinite(slide)) {
        // Both are cleared, since a NaN in either would carry over into each later frame.
        _oilSpringOffset = _oilOffsetAngleSpeed = Vector3(0.0f);
    } else if (slide > kMaxSlide) {
        _oilSpringOffset *= kMaxSlide / slide;
        _oilOffsetAngleSpeed *= -0.5f;
    }
    const float distance = std::min(glm::length(_oilSpringOffset), kMaxSlide);

    if (fryingPanOilRenderer) {
        const auto& t = fryingPanOilRenderer->transform();
        t->SetLocalPosition(_oilOriginalPosition + _oilSpringOffset);
        // Slid well off its middle, the heap (the strip's own +x end) turns toward its side.
        if (glm::dot(_oilSpringOffset, _oilSpringOffset) > 0.1f) {
            // The test above compares a squared length, so the turn starts at a slide of about
            // 0.32; nearer the middle the oil keeps the turn it has.
            const Vector3 heap = _oilOriginalRotation * engine::Vec3::right;
            const Vector3 facing = _oilOriginalRotation * engine::Vec3::forward;
            const engine::Quaternion toward = glm::dot(heap, _oilSpringOffset) >= 0.0f
                                                  ? _oilOriginalRotation
                                                  : engine::Quat::AngleAxis(180.0f, facing) * _oilOriginalRotation;
            t->SetLocalRotation(engine::Quat::Slerp(t->localRotation(), toward, OilClamp01(dt * 42.0f)));
        }
        // Its size follows the amount, swelling for a moment at a pour.
        const float size = curves ? OilFinite(curves->fryingPanLiquidToOilAmountCurve.Evaluate(_liquidAmount), 1.0f)
                                  : 0.5f + 0.5f * std::sqrt(std::clamp(_liquidAmount, 0.0f, 2.0f) / 2.0f);
        // Built from the recorded scale each time, so sizes and swells do not pile up over frames.
        // Without curves the size runs from 0.5 when empty to 1 at an amount of 2; an amount of
        // 0.5 gives 0.75.
        Vector3 scale = _oilOriginalScale * size;
        if (_reactToPourTime >= 0.0f) {
            _reactToPourTime += dt;
            if (curves) {
                const Vector3 pop = curves->fryingPanOilReactToPourScaleCurve.EvaluateXYX(_reactToPourTime);
                if (std::isfinite(pop.x + pop.y + pop.z)) scale += pop;
                if (_reactToPourTime > curves->fryingPanOilReactToPourScaleCurve.Duration()) _reactToPourTime = -1.0f;
            } else {
                // With no curves there is no swell to play, so the timer ends at once.
                _reactToPourTime = -1.0f;
            }
        }
        t->SetLocalScale(scale);
    }
    // The heap's blend shape weighs in with the slide.
    const float heap =
        curves ? curves->fryingPanRotationToOilBlendShapeCurve.Evaluate(distance / kMaxSlide) : distance / kMaxSlide;
    // The weight is a percentage: without curves a slide of 0.3 out of 0.6 gives 50.
    _blendShapeWeight = std::clamp(100.0f * OilFinite(heap, 0.0f), 0.0f, 100.0f);
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(fryingPanOilRenderer.get()))
        skinned->SetBlendShapeWeight(0, _blendShapeWeight);

    _oilColor = engine::Color::Lerp(_oilColor, _oilColorTarget, OilClamp01(dt * 2.0f));
    if (_oilMaterial) _oilMaterial->SetColor(_oilColor);
    // Its bubbles, thicker on a stronger flame, in its colour.
    if (_pan && _pan->particles)
        if (const auto& bubbles = _pan->particles->fryingPanOilBubbleParticles) {
            const float rate =
                curves ? OilFinite(curves->fryingPanFireToBubblesEmissionCurve.Evaluate(fire), fire) : fire;
            // They go with the oil as it slides, and only while it shows.
            if (fryingPanOilRenderer)
                bubbles->transform()->SetPosition(fryingPanOilRenderer->transform()->position() +
                                                  Vector3(0.0f, 0.0f, 0.05f));
            // The rate is per distance moved, so bubbles come from the position set above
            // changing, not from time passing.
            bubbles->emission().rateOverDistance.SetMultiplier(_shows ? _oilBubblesEmissionRate * std::max(rate, 0.0f)
                                                                      : 0.0f);
            bubbles->main().startColor =
                engine::MinMaxGradient(engine::Color{_oilColor.r, _oilColor.g, _oilColor.b, 1.0f},
                                       engine::Color{0.6f * _oilColor.r, 0.6f * _oilColor.g, 0.6f * _oilColor.b, 1.0f});
        }

    // The amount follows what was poured for a fifth of a second, then boils away.
    const float before = _liquidAmount;
    if (_liquidInteractionTimer >= 0.0f) {
        _liquidInteractionTimer -= dt;
        // The share of the gap closed grows as the timer runs out, and is 1 once it reaches 0.
        // With steps of 0.05 s and a target of 0.1, an empty pan goes to 0.025, 0.0625, 0.0906 and
        // 0.1.
        _liquidAmount += (_liquidAmountTarget - _liquidAmount) * OilClamp01(1.0f - _liquidInteractionTimer / 0.2f);
    } else {
        // Oil dries up without a fire too: lacking curves the factor is 1 unlit and 3 at full
        // fire, or 0.1 to 0.3 a second.
        const float factor = curves ? OilFinite(curves->fryingPanFireToOilEvaporationFactorCurve.Evaluate(fire), 1.0f)
                                    : 1.0f + 2.0f * fire;
        _liquidAmount = engine::Mathf::MoveTowards(_liquidAmount, 0.0f, dt * 0.1f * std::max(factor, 0.0f));
        // The target sinks with the amount, so the next drop adds to what is left and does not
        // bring back what has boiled away.
        _liquidAmountTarget = _liquidAmount;
    }
    // Only a fall through 0.01 hides the oil; a fresh pour, shown while its amount is still 0, is
    // left visible.
    if (before > 0.01f && _liquidAmount <= 0.01f) Show(false);
}

} // namespace Maroki
