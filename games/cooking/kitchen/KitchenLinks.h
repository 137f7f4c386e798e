// What the character view's furniture (fridge, shelf, tool buttons) asks of the floors above it
// beyond the tool floor's KitchenHooks (the eater, the interface's fade, the tool loader): the game
// controller's two remembered values, the tray and the drinking glass. The scenes (or the part itself, once built) fill
// the slots; each slot is empty until then and every caller tests it first, so the furniture works alone in a test and
// in a kitchen that lacks a part. The slots go back to empty on the way out of the game.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Delegate.h"

#include <functional>

namespace Brasko {

class FoodGameObject;

struct GAMES_COOKING_API KitchenLinks {
    // The game controller's fridge scroll height (-1: none) and its auto-open flag, which outlast
    // a tool scene (null without a game controller).
    static inline std::function<float*()> storedYOffset;
    static inline std::function<bool*()> fridgeHasAutoOpen;
    // The tray: open, any plate holding food; the tray raises OnTrayOpen as it opens.
    static inline std::function<bool()> trayIsOpen, trayPlatesHoldFood;
    static inline engine::Event<> OnTrayOpen;
    // The drinking glass's filled share (empty: no glass).
    static inline std::function<float()> glassFill;
    // Helpers over the slots, each safe with the slot empty.
    static bool TrayIsOpen() { return trayIsOpen && trayIsOpen(); }
    static bool TrayPlatesHoldFood() { return trayPlatesHoldFood && trayPlatesHoldFood(); }
    static bool GlassIsEmpty() { return !glassFill || glassFill() <= 0.0f; }
    static void Clear();
};

} // namespace Brasko
