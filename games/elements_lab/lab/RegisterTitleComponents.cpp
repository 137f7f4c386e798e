// Registers the title's, back button's, chart's and congratulations' components.
#include "games/elements_lab/lab/RegisterTitleComponents.h"

#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/ChartRope.h"
#include "games/elements_lab/lab/ChartVeil.h"
#include "games/elements_lab/lab/CongratulationsController.h"
#include "games/elements_lab/lab/ForParents.h"
#include "games/elements_lab/lab/PlayButton.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/ScreenFade.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/lab/TitleCamera.h"
#include "games/elements_lab/lab/TitleEyeController.h"
#include "games/elements_lab/lab/TitleShaders.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

// Prepares the title's shaders and then enters its component types in the engine's type registry,
// all on the first call. A function-local flag, which lasts as long as the process, turns later
// calls into an immediate return, so several callers may each ask for the registration.
void RegisterTitleComponents() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that came back here during the registration would
    // return at once instead of recursing.
    registered = true;
    // ScreenFade::Awake makes this call too, so its shader lookup does not rely on this function
    // having run first.
    RegisterTitleShaders();
    engine::TypeRegistry::Register<PlayButton>();
    engine::TypeRegistry::Register<ForParents>();
    engine::TypeRegistry::Register<TitleCamera>();
    engine::TypeRegistry::Register<TitleEyeController>();
    engine::TypeRegistry::Register<ScreenFade>();
    engine::TypeRegistry::Register<BackButton>();
    engine::TypeRegistry::Register<CongratulationsController>();
    engine::TypeRegistry::Register<PulldownChart>();
    engine::TypeRegistry::Register<ScreenHandle>();
    engine::TypeRegistry::Register<ChartRope>();
    engine::TypeRegistry::Register<ChartVeil>();
}

} // namespace Zintra
