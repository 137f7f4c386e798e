// The game's update order: the full names of the types that join the update manager, one line
// each, in the order their set-up levels and ticks run (first line, bucket 0, first). A type that
// joins it registers with UpdatePriorityHub::RegisterManagedType<T>() and gets its line here; the
// test in tests/UpdatePriorityTypesTests.cpp fails while a registered type has no line, a line
// names no registered type, or a line is repeated.
#include "games/plant_lab/base/UpdatePriorityHub.h"

namespace Gruvio {

const std::vector<std::string>& UpdatePriorityHub::GameTypes() {
    static const std::vector<std::string> types = {
        // (the lab's scene controllers, managers and plant parts come here as they are built)
        // Buttons (kit/).
        "Gruvio.UiButton",
        "Gruvio.UiAnimationCurveButton",
        "Gruvio.BasicButton",
    };
    return types;
}

} // namespace Gruvio
