// ITouchReceiver: an object that wants new touches. The scene's touch system (kit/, a floor above)
// offers each new, unused touch to its receivers from the highest priority down and gives it to the
// first that accepts; that receiver owns the touch from then on. TouchReceivers is the way down here
// to that touch system: managed behaviours register through it when they start and leave when they
// are destroyed (UpdateManagedBehaviour.h); the touch system fills its hooks when the game
// registers.
#pragma once

#include "games/plant_lab/Export.h"

#include <climits>
#include <functional>
#include <memory>
#include <utility>

namespace Gruvio {

// The plant lab's touch record (kit/).
class STTouch;
using STTouchRef = std::shared_ptr<STTouch>;

// The usual values of GetTouchPriority, higher first.
enum class TouchPriority : int {
    Lowest = INT_MIN,
    None = 0,
    Camera = 1,
    WorkStation = 2,
    GameBackground = 3,
    Game = 4,
    GameOverlay = 5,
    Cutscenes = 6,
    Gui = 7,
    Highest = INT_MAX,
};

class GAMES_PLANT_LAB_API ITouchReceiver {
public:
    virtual ~ITouchReceiver() = default;
    // Asked for a new touch; true claims it.
    virtual bool ShouldReceiveTouch(const STTouchRef& touch) = 0;
    // The receiver owns the touch from now on.
    virtual void ReceiveTouch(const STTouchRef& touch) = 0;
    virtual int GetTouchPriority() const = 0;
};

// Registration of receivers with the scene's touch system, through hooks the touch system installs
// (once, from the game's registration; they are not put back between visits). Without hooks, or
// without a touch system in the scene, the calls do nothing.
class GAMES_PLANT_LAB_API TouchReceivers {
public:
    using Hook = std::function<void(const std::shared_ptr<ITouchReceiver>&)>;
    static void Add(const std::shared_ptr<ITouchReceiver>& receiver);
    static void Remove(const std::shared_ptr<ITouchReceiver>& receiver);
    // The touch system's queueing of an addition and of a removal. Gives back the hooks they
    // replace, so that a test that puts its own in puts the game's back.
    static std::pair<Hook, Hook> SetHooks(Hook add, Hook remove);
};

} // namespace Gruvio
