// UiAnimationCurveButton: an interface button whose clips are scale motions along authored curves
// (the shared curve core, games/kit/touch/ScreenButtons.h, with the lab's rules). It grows from nothing
// to its start scale as it appears (0.3 s), shrinks to 80 % as the finger comes onto it (0.2 s) and
// back as it leaves (0.1 s), and shrinks away as it is removed (0.4 s: from 80 % after a release,
// from full size otherwise), then hides. While not pressed, an idle curve adds its value (over
// [0, 1) once every 2 s) to the scale. Set-up hides it until it appears.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/UiButton.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API UiAnimationCurveButton : public detail::LabButton<GamesKit::UiCurveButtonCore>,
                                                   public ITickable {
public:
    UiAnimationCurveButton() : LabButton(GamesKit::UiButtonPolicy::Lab(), GamesKit::UiCurveButtonPolicy::Lab()) {}

    void Setup() override;
    void Tick() override { TickCurve(); }
};

} // namespace Gruvio
