// What the character view's furniture (fridge, shelf, tool buttons) asks of the floors above it:
// the interface's fade, the game controller's two remembered values, the tray, the eater and the
// drinking glass. The scenes (or the part itself, once built) fill the slots; each slot is empty
// until then and every caller tests it first, so the furniture works alone in a test and in a
// kitchen that lacks a part. The slots go back to empty on the way out of the game.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Delegate.h"

#include <functional>
#include <string>

namespace Brasko {

class FoodGameObject;

struct GAMES_COOKING_API KitchenLinks {
    // The interface: whether its fade runs, a fade to black (seconds, with the music's track
    // switch), and the event raised when the fade has reached black (null without an interface).
    static inline std::function<bool()> isFading;
    static inline std::function<void(float, bool)> fadeToBlack;
    static inline std::function<engine::Event<>*()> fadedToBlack;
    // The game controller's fridge scroll height (-1: none) and its auto-open flag, which outlast
    // a tool scene (null without a game controller).
    static inline std::function<float*()> storedYOffset;
    static inline std::function<bool*()> fridgeHasAutoOpen;
    // The tray: open, any plate holding food; the tray raises OnTrayOpen as it opens.
    static inline std::function<bool()> trayIsOpen, trayPlatesHoldFood;
    static inline engine::Event<> OnTrayOpen;
    // The eater: idle (empty: there is no eater, so the fridge never opens by itself), and its
    // reaction to a food just taken out of the fridge.
    static inline std::function<bool()> eaterIsIdle;
    static inline std::function<void(FoodGameObject&)> reactToSpawnFood;
    // The drinking glass's filled share (empty: no glass).
    static inline std::function<float()> glassFill;
    // Swaps to a tool scene through the kitchen's tool loader; false when there is none.
    static inline std::function<bool(const std::string&)> loadTool;

    // Helpers over the slots, each safe with the slot empty.
    static bool IsFading() { return isFading && isFading(); }
    static bool TrayIsOpen() { return trayIsOpen && trayIsOpen(); }
    static bool TrayPlatesHoldFood() { return trayPlatesHoldFood && trayPlatesHoldFood(); }
    static bool GlassIsEmpty() { return !glassFill || glassFill() <= 0.0f; }
    static void Clear();
};

} // namespace Brasko
