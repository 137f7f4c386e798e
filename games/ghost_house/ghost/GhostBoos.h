// GhostBoos: the ghost's boos. From afar at the snake, medium in plain sight, large from hiding or
// powered up (the power-up's own large boo), each with its follow-up; its being spotted, its cheer
// when a victim leaves the screen, and the victims it has scared. A part of GhostContainer, which
// owns it; the container and its other parts call it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include <string>

namespace Wispen {

class GhostContainer;

class GAMES_GHOST_HOUSE_API GhostBoos : public ContainerPart<GhostContainer> {
public:
    using ContainerPart::ContainerPart;

    void OnBooButtonPressed(bool isVictim);
    void AnimateSpotted();
    void AnimateSuccess();
    void AddScaredVictim(const std::string& victimName);

private:
    void AnimateBigBoo();
    void AfterDistantBoo();
    void AfterMediumBoo();
    void AfterBigBoo();
};

} // namespace Wispen
