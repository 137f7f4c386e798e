// The bird in flight: it glides now and then; near its target it lands in its tree, or decides
// again where to go; coming in, it flies over the approach point behind the perch and then onto it.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/AnimalMoveBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Feldra::Runtime::Nature {

class FlyerBehaviour;

class GAMES_NATURE_API FlyerMoveBehaviour : public AnimalMoveBehaviour {
public:
    explicit FlyerMoveBehaviour(FlyerBehaviour* context);
    void Start() override;
    void Update() override;

    FlyerBehaviour* context = nullptr;
    float timeToGlide = 0;
    engine::Vector2 glideInterval{2, 5};
    bool towardsTree = false;

private:
    // After the frame's steering: turns toward the perch and, once the perch is reached, lands.
    engine::Routine SettleOnPerch();
};

} // namespace Feldra::Runtime::Nature
