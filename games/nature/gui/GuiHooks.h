// The interface's names for the touch records and tools it handles, and the two calls it makes to
// parts that the scene hands in (the ambience and the light cycle). An empty hook is skipped.
#pragma once

#include "games/nature/base/Zuduze.h"
#include "games/nature/tools/NatureTool.h"

#include "engine/core/Ref.h"

#include <functional>

namespace Feldra::Runtime::Gui {

using TouchRef = External::Zuduze::STTouchRef;
using TouchList = External::Zuduze::STTouchList;
// A tool as the bars hold it: a tool component on the bar's own scene object.
using ToolRef = engine::Ref<Nature::NatureTool>;

struct GuiHooks {
    // Ambience.ViewChanged: the back button tells it the view is the overview again.
    std::function<void(bool toOverview)> AmbienceViewChanged;
    // LightController.ScrollTime (0 does nothing): the logo's drag scrolls the time of day.
    std::function<void(float amount)> ScrollTime;
};

} // namespace Feldra::Runtime::Gui
