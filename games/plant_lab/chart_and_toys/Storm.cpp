// The lab's storm (see the header).
#include "games/plant_lab/chart_and_toys/Storm.h"

#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterReactor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

// Cycles between waiting and flashing. Update counts down to the next flash, StartLighting picks
// its curve and strength, sets off the plants' reactions and the thunder effect, and Update then
// plays the curve through the gradient onto the material until its duration is over. The one
// random strength sets the flash's brightness, its length and the effect, so they agree with each
// other.
float Storm::FlashWeight(float weight, float strength) {
    const float w = weight * (0.5f + 0.5f * std::clamp(strength, 0.0f, 1.0f));
    return std::isfinite(w) ? std::clamp(w, 0.0f, 1.0f) : 0.0f;
}

float Storm::NextInterval() const {
    // The bounds may come in either order: (9, 4) draws between 4 and 9.
    const float lo = std::min(interval.x, interval.y), hi = std::max(interval.x, interval.y);
    const float next = lo < hi ? engine::Random::Range(lo, hi) : lo;
    // A zero or broken interval would flash every frame.
    return std::isfinite(next) && next > 0.5f ? next : 0.5f;
}

void Storm::Start() {
    _started = true;
    _meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (_meshRenderer) {
        _material = _meshRenderer->material();
        // The mesh is hidden between flashes; StartLighting shows it.
        _meshRenderer->SetEnabled(false);
    }
    _colorID = engine::Shader::PropertyToID("_Color");
    _nextThunderTimer = NextInterval();
}

void Storm::Update() {
    // Start may already have run from elsewhere; the flag keeps Update from using an unset timer
    // and colour id.
    if (!_started) Start();
    const float dt = engine::Time::deltaTime();
    if (!_isAnimating) {
        _nextThunderTimer -= dt;
        if (_nextThunderTimer < 0.0f) StartLighting();
        return;
    }
    _animationTime += dt * _thunderDurationFactor;
    // The curve does not give a brightness but a position in the gradient, whose colour is then
    // mixed up from black by the weight.
    const float at = _lightingAnimation.keys().empty() ? 0.0f : _lightingAnimation.Evaluate(_animationTime);
    const engine::Color colour = gradient.Evaluate(at);
    const float w = FlashWeight(addhitiveWeight, _thunderSrength);
    if (_material) {
        const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
        _material->SetColor(_colorID, engine::Color::Lerp(black, colour, w));
    }
    if (_animationTime > _animationDuration) {
        _isAnimating = false;
        if (_meshRenderer) _meshRenderer->SetEnabled(false);
    }
}

void Storm::StartLighting() {
    if (_meshRenderer) _meshRenderer->SetEnabled(true);
    _isAnimating = true;
    _animationTime = 0.0f;
    // The new wait is drawn now but counts down only after the flash, so it is the gap between
    // flashes and not between their starts.
    _nextThunderTimer = NextInterval();
    if (!lightingAnimations.empty()) {
        // Curves are taken in turn and wrap round; with an empty list the current curve stays.
        _lightingIt = (_lightingIt + 1) % static_cast<int>(lightingAnimations.size());
        _lightingAnimation = lightingAnimations[static_cast<std::size_t>(_lightingIt)];
    }
    _animationDuration = AnimationCurveExtensions::Duration(_lightingAnimation);
    _thunderSrength = engine::Random::value();
    // Weak flashes play faster: strength 1 runs at normal speed, strength 0 at 1.5 times, lasting
    // two thirds as long.
    _thunderDurationFactor = 1.5f - 0.5f * _thunderSrength;
    ReactPlants();
    if (thunderFx) thunderFx(transform()->position(), 0.5f + 0.5f * _thunderSrength);
}

void Storm::ReactPlants() {
    auto plant = currentPlant ? currentPlant() : nullptr;
    // A plant that is busy with something else is not interrupted.
    if (plant && plant->state == CharacterPlant::State::Idle && plant->characterReactor) {
        // Six times in ten the plant looks to one side, chosen by which half of the room it is in;
        // otherwise it is surprised.
        if (engine::Random::value() < 0.6f)
            plant->characterReactor->React(plant->transform()->position().x > 0.0f ? ReactionEnum::LookLeft
                                                                                   : ReactionEnum::LookRight,
                                           0.0f, -1.0f, false);
        else plant->characterReactor->React(ReactionEnum::Surprised, 0.0f, -1.0f, false);
    }
    if (!seedlings) return;
    for (const auto& seedling : seedlings()) {
        if (!seedling || seedling->state != CharacterPlant::State::Idle || !seedling->characterAnimator) continue;
        // Seedlings wearing a mask are passed over, and each of the others jumps with an even
        // chance, so they do not all move together.
        if (seedling->characterAnimator->GetMaskType() != CharacterMaskType::None) continue;
        if (engine::Random::value() < 0.5f && seedling->characterReactor)
            seedling->characterReactor->React(ReactionEnum::Jump, 0.0f, -1.0f, false);
    }
}

} // namespace Gruvio
