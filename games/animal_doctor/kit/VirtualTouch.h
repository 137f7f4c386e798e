// VirtualTouch: the animal doctor's own touch source, over the games' shared touch core (games/kit:
// the records, the reading of fingers and the mouse, the two passes). Once per frame it turns the
// screen's touches (between one and eleven; or, without any, the mouse's stand-in finger) into
// VTouch records and offers every record to every enabled touchable in two passes: the test pass,
// in which the objects hit by a beginning touch record how near they are, then the dispatch pass,
// in which the nearest claims it and every object holding a touch is told its phase. It also turns
// the back key into the game's home or back button.
//
// While `inputBusy` is set (scene switches, the ends of treatments, the reset) nothing of this runs,
// not even the back key: the game's policy holds everything. One handler lives while the game runs;
// a second copy destroys itself, the first survives scene loads until the game's clean-up.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/kit/touch/TouchPasses.h"
#include "games/kit/touch/TouchReader.h"
#include "games/kit/touch/VTouch.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API VirtualTouch : public engine::Component {
public:
    using VTouch = GamesKit::VTouch;
    using VTouchPtr = GamesKit::VTouchPtr;
    using VirtualTouchInput = std::function<void(const VTouchPtr&)>;

    // Nothing at all passes while the input is busy; more than eleven touches at once are none.
    static constexpr GamesKit::TouchPolicy kPolicy{GamesKit::TouchPolicy::WhileBusy::HoldAll, 11};
    // The scene in which the back key does nothing.
    static constexpr const char* kMenuScene = "_Menu";

    static inline std::vector<VTouchPtr> VTouches; // this frame's records (empty: none)
    static inline VirtualTouch* VTHandler = nullptr;
    static inline bool inputBusy = false;

    // The back key's two targets, set by the interface buttons: each acts when its button is live
    // and says whether it did. Home is asked first, back only when no home button took it.
    static inline std::function<bool()> backKeyGoHome;
    static inline std::function<bool()> backKeyGoBack;

    // Adds one touchable's test-pass and dispatch-pass listeners (they run in the order of adding);
    // returns the id RemoveDelegates takes.
    static uint64_t AddDelegates(VirtualTouchInput test, VirtualTouchInput callback);
    static void RemoveDelegates(uint64_t id);
    // Removes every listener of both passes.
    static void ClearDelegates();
    static int delegateCount() { return Passes().count(); }
    // The game's clean-up: ends a released mouse touch, removes every listener, frees the input.
    static void CleanUp();
    // The live handler, made (and kept across scene loads) when there is none.
    static VirtualTouch* EnsureHandler();

    // When a mouse touch is held and its button went up this frame, ends it and this frame's records.
    void ResetMouseTouch();
    bool hasMouseTouch() const { return reader.hasMouseTouch(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Runs both passes over `touches` as a frame does (the update reads the device first).
    static void Dispatch(const std::vector<VTouchPtr>& touches);

private:
    static GamesKit::TouchPasses& Passes();
    static void BackKey();

    GamesKit::TouchReader reader;
};

} // namespace Pawlo
