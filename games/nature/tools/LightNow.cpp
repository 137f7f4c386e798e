// The tools' reading of the light cycle.
#include "games/nature/tools/internal/LightNow.h"

#include "games/nature/world/LightController.h"

namespace Feldra::Runtime::Nature::ToolsInternal {

bool IsDayNow() {
    auto light = LightController::Instance();
    return !light || light->DayTime() == DayTime::Day;
}

} // namespace Feldra::Runtime::Nature::ToolsInternal
