// Registers the burner's, the freezer's and the spinner's components.
#include "games/elements_lab/tools/RegisterHeatTools.h"

#include "games/elements_lab/tools/BurnFlame.h"
#include "games/elements_lab/tools/BurnSlider.h"
#include "games/elements_lab/tools/BurnerController.h"
#include "games/elements_lab/tools/FrezzNozzle.h"
#include "games/elements_lab/tools/FrezzRope.h"
#include "games/elements_lab/tools/FrezzVavle.h"
#include "games/elements_lab/tools/FrezzerController.h"
#include "games/elements_lab/tools/Frost.h"
#include "games/elements_lab/tools/HeatShaders.h"
#include "games/elements_lab/tools/LiquidController.h"
#include "games/elements_lab/tools/SpinEffect.h"
#include "games/elements_lab/tools/SpinWheel.h"
#include "games/elements_lab/tools/SpinnerController.h"
#include "games/elements_lab/tools/SpinnerSplat.h"

namespace Zintra {

void RegisterHeatTools() {
    // The frost's, the flame's and the liquid's shaders.
    RegisterHeatShaders();
    // The burner.
    RegisterBurnerController();
    RegisterBurnSlider();
    RegisterBurnFlame();
    RegisterLiquidController();
    // The freezer.
    RegisterFrezzerController();
    RegisterFrezzNozzle();
    RegisterFrezzRope();
    RegisterFrezzVavle();
    RegisterFrost();
    // The spinner.
    RegisterSpinnerController();
    RegisterSpinWheel();
    RegisterSpinnerSplat();
    RegisterSpinEffect();
}

} // namespace Zintra
