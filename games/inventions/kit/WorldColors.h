// WorldColors: what the colour followers read of the main scene's world (the paint colour, the
// colour of a block type, the colour change event), handed in from above as callbacks so that the
// toolkit needs no world. The scenes fill it when the world wakes and clear it when it goes;
// empty, the followers do nothing.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Math.h"

#include <functional>

namespace Tinkra::Scripts::Utilities {

struct GAMES_INVENTIONS_API WorldColors {
    std::function<int()> currentColor;
    std::function<engine::Color(int)> colorForBlockType;
    // Calls the listener with each new colour index; returns a key for unsubscribe.
    std::function<int(std::function<void(int)>)> subscribe;
    std::function<void(int)> unsubscribe;

    bool present() const { return currentColor && colorForBlockType; }

    // The world's callbacks, empty while there is no world.
    static WorldColors& Current();
};

} // namespace Tinkra::Scripts::Utilities
