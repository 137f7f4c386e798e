// The bird's perched state: it keeps to its perch, turns to the perch's direction and pecks now
// and then; after maxIdleTime it flies around.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/AnimalIdleBehaviour.h"

namespace Feldra::Runtime::Nature {

class FlyerBehaviour;

class GAMES_NATURE_API FlyerIdleBehaviour : public AnimalIdleBehaviour {
public:
    explicit FlyerIdleBehaviour(FlyerBehaviour* context);
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    float timeToPeck = 0;
    int currentPeckAnimation = 0;
    FlyerBehaviour* context = nullptr;
};

} // namespace Feldra::Runtime::Nature
