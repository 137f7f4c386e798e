// The shared kit's screen and device adaptation: what it adds to the program is the device lock's
// component type by name.
#include "games/kit/screen/RegisterGamesKitScreen.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

void RegisterGamesKitScreen() {
    static const bool once = [] {
        engine::TypeRegistry::Register<GamesKit::Zuduze::DeviceLock>();
        return true;
    }();
    (void)once;
}
