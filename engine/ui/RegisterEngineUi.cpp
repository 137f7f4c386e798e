// The engine's user-interface canvas: what the library registers, in the order it is registered.
#include "engine/ui/RegisterEngineUi.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace engine {
void RegisterFontAsset();
} // namespace engine

void RegisterEngineUi() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    engine::RegisterFontAsset();
}
