// The kitchen's touch manager: the games' shared touch core (games/kit/touch/DedozaZazad.h) under the
// kitchen's policy. One manager sits in each scene that takes input (character select and the
// kitchen); each frame it hands the frame's records to the handlers in descending TouchPriority,
// and a handler claims a record by setting Used. A handheld device (or ForceTouchMode) reads the
// fingers into a fixed pool of 100 records; a desktop reads its two mouse buttons as two records
// of index 0 that are reported only when they change (a button held still dispatches nothing). A
// record's UserData is what the finger carries, cleared when the record starts a new touch.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STTouch.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Brasko {

using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchRef;
using GamesKit::Zuduze::STTouchState;

// The handler priorities: a larger value is served earlier.
struct TouchPriority {
    static constexpr int GUI = 10;         // interface buttons, the character plates
    static constexpr int TOOL = 7;         // the juicer
    static constexpr int TRAY_ITEMS = 6;   // tray items, tray food, tray spots
    static constexpr int TRAY = 5;         // the tray
    static constexpr int SHELVES_FOOD = 4; // food dragged out of the fridge, tool buttons
    static constexpr int SHELVES = 3;      // fridge, shelf, oven, deep-fryer basket, hose
    static constexpr int GLASS = 2;        // the drinking glass (and the touch stealer, FOOD + 1)
    static constexpr int FOOD = 1;         // the food controller, food and plate dragging, butter
    static constexpr int LAST = 0;         // the eater's mouth and eyes, the knife, the pan
};

// 100 pooled finger records, never more; released records back to the pool at the end of their
// frame and not in that frame's list; a release of everything reads Release; two mouse fingers;
// the desktop's mouse is not a finger of the touch pool. The sound player's rules are here too:
// effect sources in turn over the whole pool (1, 2, ..., 9, 0 with ten), clips from a shuffle bag,
// sources placed by the set's pan level, a loop's volume-and-pitch request setting the volume with
// the fade off.
GAMES_COOKING_API GamesKit::Zuduze::ZuduzePolicy CookingKitPolicy();

class GAMES_COOKING_API DedozaZazad : public GamesKit::Zuduze::DedozaZazad {
public:
    DedozaZazad();
    DedozaZazad(const DedozaZazad& o) = default;

    // Use the finger pool on a desktop too (set before the manager starts).
    bool ForceTouchMode = false;

    // The enabled manager when it is the kitchen's, else null.
    static engine::Ref<DedozaZazad> Instance();

    void Start() override;
};

// Puts a manager on `host`, converting through `mainCamera`. It starts two frames after its object
// is first active.
GAMES_COOKING_API engine::Ref<DedozaZazad> AddTouchManager(engine::GameObject& host,
                                                           engine::Ref<engine::Camera> mainCamera);

} // namespace Brasko
