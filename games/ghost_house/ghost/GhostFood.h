// GhostFood: the ghost's mouth and food. It opens its mouth over food, eats it and gets the food's
// power-up (its particles and sounds, the soda's fizz, the plum's farts) until the next large boo.
// A part of GhostContainer, which owns it; the container and its other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include "engine/core/Routine.h"

namespace Wispen {

class GhostContainer;
enum class FoodType;

class GAMES_GHOST_HOUSE_API GhostFood : public ContainerPart<GhostContainer> {
public:
    using ContainerPart::ContainerPart;

    void OpenMouth();
    void CloseMouth();
    void OnEatingStart();
    bool IsEatReady() const;
    void Eat(FoodType type);
    void SwitchParticles(FoodType type, bool on);
    engine::Routine PlaySodaSoundLater(float seconds);
    void Fart(int frame);

private:
    void KeepMouthOpen();
    void PostEat();

    bool recentlyFarted = false;
};

} // namespace Wispen
