// A fish that leaps out of the water around the island now and then: after a wait it jumps at a
// random place outside the world's square (its "Jump" clip, whose "JumpOver" event ends the leap),
// splashing where it leaves the water and again where it falls back in: its particle systems burst
// there and its splash sound plays from the same place.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cmath>
#include <string>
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
    // The effect played with the splash (the game's effects by name); none when empty.
    std::string splashSound;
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

    // Gives the fish its splash: a burst of droplets (a child particle system, played where the
    // fish leaves the water and at `landing`, in the fish's own space, where it falls back in)
    // and the game's splash sound with it.
    void AddSplash(engine::Vector3 landing);

    // Resets the fish for its next leap (the "Jump" clip's event).
    void JumpOver();
    void Update() override;

private:
    void Leap();
    void PlayEffects(engine::Vector3 offset);
    engine::Animation* Clip();
};

} // namespace Tinkra::Scripts
