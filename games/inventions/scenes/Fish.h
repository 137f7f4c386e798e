// A fish that leaps out of the water around the island now and then: after a wait it jumps at a
// random place outside the world's square (its "Jump" clip, whose "JumpOver" event ends the leap),
// splashes as it lands and again when it is gone.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cmath>
#include <vector>

namespace engine {
class Animation;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API Fish : public engine::Component {
public:
    float repeatInterval = 3.0f;
    float randomizationTime = 1.0f;
    float timeBeforeDeath = 1.0f;
    std::vector<engine::ParticleSystem*> particleSystems;
    engine::Vector3 effectOffset{0, 0, 0};
    engine::Renderer* fishRenderer = nullptr;
    engine::Animation* animation = nullptr; // default: the one on the fish or below it

    float repeatTimer = 0.0f;
    float deathTimer = 0.0f;
    bool hasLanded = false;

    // Where a leap may happen: x in [-50, 50]; within |x| < 32, z lies in 32..50 on either side,
    // elsewhere anywhere in [-50, 50]. So never inside the 64 by 64 square around the centre.
    // `draw(a, b)` gives a uniform value in [a, b].
    template <class Draw>
    static engine::Vector2 LeapPlace(Draw&& draw) {
        const float x = draw(-50.0f, 50.0f);
        float z;
        if (std::abs(x) < 32.0f) {
            z = draw(32.0f, 50.0f);
            if (draw(-1.0f, 1.0f) < 0.0f) z = -z;
        } else {
            z = draw(-50.0f, 50.0f);
        }
        return {x, z};
    }

    // Resets the fish for its next leap (the "Jump" clip's event).
    void JumpOver();
    void Update() override;

private:
    void Leap();
    void PlayEffects(engine::Vector3 offset);
    engine::Animation* Clip();
};

} // namespace Tinkra::Scripts
