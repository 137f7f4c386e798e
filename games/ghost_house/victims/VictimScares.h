// VictimScares: what frightens a victim. Distinct frights make it nervous (sweat, the boo button's
// heartbeat); a visible boo close by gives a medium scare, a hidden boo or a splash a large one
// and a run out through a door, its speed following the ghost's distance; it greets the ghost its
// light spots, and pants when it has run far. A part of VictimContainer, which owns it; the
// container and its other parts call it and read its state.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"
#include "games/ghost_house/base/HouseUnits.h"

#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Wispen {

class VictimContainer;

class GAMES_GHOST_HOUSE_API VictimScares : public ContainerPart<VictimContainer> {
public:
    using ContainerPart::ContainerPart;

    void GetNervous(engine::Transform* scareSource, int scareLevel);
    void ResetNervousity();
    void OnCloseVisibleBoo();
    void OnHiddenBoo();
    void AnimateGreetGhost();
    void AnimateHallwayPanting();
    void AnimateNormalRoomPanting();
    // Sends the ghost the spots it greets from (the animation cache calls it).
    void BroadcastSpotPosition(engine::Transform* spot, float delay);
    // While running out: faster the closer the ghost follows.
    void AdjustRunSpeedToGhost();

    // How near behind a running victim the ghost is felt: nearer, he runs faster and takes no
    // breath in a corridor. Two units of the view the tuning numbers were set for, in house
    // units like the running speeds themselves.
    static constexpr float kGhostCloseBehind = HouseUnits::Scaled(2.0f);
    // The running speed's factor for the ghost at that distance (house units): 2.6 with the ghost
    // on his heels, falling evenly to 1.3 at kGhostCloseBehind, 1 beyond.
    static float RunSpeedFactor(float distance);

    bool nervous = false;
    float distanceToGhost = 0;

private:
    void CalculateNervosity(engine::Transform* scareSource);
    engine::Routine MediumScareDelayed();
    void DoMediumScare();
    void AfterScare();
    engine::Routine AfterScareDelayed();
    engine::Routine BigScareDelayed();
    void DoBigScare();
    void RunOut();
    void AfterGreet();
    void SpeedMultiply(float factor);
    void DoHallwayPanting();
    void AfterHallwayPanting();

    std::vector<engine::Transform*> nervousObjects;
    float curSpeedMultiply = 1.5f;
    float overrideSpeedMultiplier = 1.5f;
    float addSpeedMultiply = 0.5f;
};

} // namespace Wispen
