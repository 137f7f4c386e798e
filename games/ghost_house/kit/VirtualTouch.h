// VirtualTouch: the ghost-house game's own touch source, over the games' shared touch core
// (games/kit: the records, the reading of touches and mouse, the two passes). Each frame it turns
// the device's touches (or, without any, the mouse) into VTouch records and offers each one to
// every enabled touch parser in two passes: a test pass in which the parsers compete and write the
// winning depth, height or distance into the touch, then a claim-and-dispatch pass in which only
// the winners claim a new touch and every parser holding a touch gets its phase. While `inputBusy`
// is set (room switches, zooms) only ending and cancelled touches pass (the game's policy).
//
// One handler exists while the game runs: the first parser makes it, it survives scene loads, and
// leaving the game destroys it. More than eleven touches at once count as no touches.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/TouchReader.h"
#include "games/kit/touch/VTouch.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Wispen {

class GAMES_GHOST_HOUSE_API VirtualTouch : public engine::Component {
public:
    using VTouch = GamesKit::VTouch;
    using VTouchPtr = GamesKit::VTouchPtr;
    using VirtualTouchInput = std::function<void(const VTouchPtr&)>;

    // Endings pass while the input is busy, so that a held ghost or victim is let go; device
    // touches beyond eleven at once are treated as none.
    static constexpr GamesKit::TouchPolicy kPolicy{GamesKit::TouchPolicy::WhileBusy::PassEndings, 11};

    static inline std::vector<VTouchPtr> VTouches; // this frame's touches (empty: none)
    static inline VirtualTouch* VTHandler = nullptr;
    static inline bool inputBusy = false;

    // Adds one parser's two pass handlers, making the handler object when there is none.
    // Returns the id RemoveDelegates takes.
    static uint64_t AddDelegates(VirtualTouchInput test, VirtualTouchInput callback);
    static void RemoveDelegates(uint64_t id);
    static void ClearDelegates();
    static bool HasTouchIndex(int index);
    static int delegateCount() { return Passes().count(); }

    void ResetMouseTouch() { reader.DropMouseTouch(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Runs both passes over `touches` as one frame does (the update reads the device first).
    static void Dispatch(const std::vector<VTouchPtr>& touches);

private:
    static GamesKit::TouchPasses& Passes();

    GamesKit::TouchReader reader;
};

} // namespace Wispen
