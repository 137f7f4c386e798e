// The spider (see the header).
#include "games/plant_lab/chart_and_toys/Spider.h"

#include "games/plant_lab/character/CharacterPlant.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

// Switches a pair of eyes between following a plant and a timed startle. Surprise sets the timer
// and the idle speed; Update counts the timer down, puts the speed back to 1 when it runs out, and
// follows the plant otherwise.
void Spider::Surprise(float strength) {
    // The curves are read over 0 to 4, so a shake of 0.5 looks them up at 2.
    const float s = 4.0f * (std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.0f);
    const float duration = strenghtToSurpriseDuration.keys().empty() ? 1.0f : strenghtToSurpriseDuration.Evaluate(s);
    _surpriseTimer = std::isfinite(duration) ? std::clamp(duration, 0.0f, 30.0f) : 0.0f;
    const float speed = strenghtToAnimationSpeed.keys().empty() ? 1.0f : strenghtToAnimationSpeed.Evaluate(s);
    if (setIdleSpeed) setIdleSpeed(std::isfinite(speed) ? std::clamp(speed, 0.0f, 10.0f) : 1.0f);
}

void Spider::Update() {
    const float dt = engine::Time::deltaTime();
    if (_surpriseTimer > 0.0f) {
        _surpriseTimer -= dt;
        if (eyes) eyes(transform()->position() + engine::Vector3(0.0f, 1.0f, 5.0f), true);
        if (_surpriseTimer <= 0.0f) {
            _surpriseTimer = 0.0f;
            if (setIdleSpeed) setIdleSpeed(1.0f);
        }
        return;
    }
    auto plant = currentPlant ? currentPlant() : nullptr;
    if (!plant) return;
    engine::Vector3 target = plant->transform()->position();
    if (plant->collider) {
        const engine::Bounds b = plant->collider->bounds();
        target = b.center + plant->transform()->up() * b.extents.y;
    }
    // The first target is taken as it is, so the eyes do not sweep in from the origin.
    if (!_hasLook) {
        _lookAtPos = target;
        _hasLook = true;
    }
    // At 0.02 s a frame the look covers a fifth of the way left.
    _lookAtPos += (target - _lookAtPos) * std::clamp(10.0f * dt, 0.0f, 1.0f);
    if (eyes) eyes(_lookAtPos, false);
}

} // namespace Gruvio
