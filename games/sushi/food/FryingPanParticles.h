// FryingPanParticles: the frying pan's own particles, a part its pan steps (a SubComponent). The
// boiling over its floor lives longer and the boiling and the steam off it come thicker the
// stronger the fire (none with it out), the boiling tinted by the oil (from its colour to half
// of it); a condiment drop entering the pan bubbles up once where it fell, in the drop's colour.
// The oil's own bubbles follow the oil (FryingPanOil sets them).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Maroki {

class FryingPan;

class GAMES_SUSHI_API FryingPanParticles : public SubComponent {
public:
    engine::Ref<engine::ParticleSystem> fryingPanBubbleParticles;
    engine::Ref<engine::ParticleSystem> fryingPanBoilingParticles;
    engine::Ref<engine::ParticleSystem> fryingPanSteamParticles;
    engine::Ref<engine::ParticleSystem> fryingPanOilBubbleParticles;

    // One bubble where a drop fell (world), in its colour.
    void EmitParticles(const Condiment& condiment, const engine::Vector3& pos);
    float boilingLifetimeBase() const { return _boilingLifetime; }
    float boilingRateBase() const { return _boilingRate; }
    float steamRateBase() const { return _steamRate; }

    void Setup() override;
    void Tick() override;

private:
    FryingPan* _pan = nullptr;
    float _boilingLifetime = 1.0f, _boilingRate = 0.0f, _steamRate = 0.0f;
    bool _ready = false;
};

} // namespace Maroki
