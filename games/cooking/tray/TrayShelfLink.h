// What the kitchen's fridge, shelf and tool buttons ask of the tray, and what the tray asks of the
// shelf and the fridge in return. The tray lives on a lower floor than the kitchen, so it cannot
// see the shelf or the fridge: they fill ShelfTrayHooks while they exist and call the tray's two
// "opened" entries when they open (which closes the tray). The tray is the one TrayShelfLink; it
// is Current() while it is enabled and null otherwise, so ask for it every time.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Delegate.h"

#include <cstddef>
#include <functional>

namespace Brasko {

class FoodGameObject;

class GAMES_COOKING_API TrayShelfLink {
public:
    using TrayDelegate = engine::Event<>;
    // The tray opened; it closed; a condiment was carried off the tray into the kitchen.
    TrayDelegate OnTrayOpen, OnTrayClose, OnTrayItemMovedDelegate;

    virtual ~TrayShelfLink() = default;

    virtual bool IsTrayClosed() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // The shelf and the fridge call these as they raise their own open events: the tray closes.
    virtual void OnShelfOpen() = 0;
    virtual void OnFrigdeOpen() = 0;
    // Takes a kitchen food onto a temporary spot (its object goes); a null food does nothing.
    virtual void AbsorbFood(FoodGameObject* fgo) = 0;
    // Whether any plate holds food (the temporary spots do not count).
    virtual bool GotFood() const = 0;
    // Tray foods on every plate and temporary spot.
    virtual int FoodCount() const = 0;
    // Condiments out in the kitchen right now.
    virtual std::size_t TrayItemsInSceneCount() const = 0;
    // The layer of food floating over the tray and of food taken out of it.
    virtual int GetTrayLayer() const = 0;

    static TrayShelfLink* Current() { return s_Current; }

protected:
    static inline TrayShelfLink* s_Current = nullptr;
};

// The shelf's answers to the tray; each is empty while there is no shelf in the scene.
struct GAMES_COOKING_API ShelfTrayHooks {
    // The shelf exists and is closed: only then may the tray open by itself.
    static inline std::function<bool()> shelfIsClosed;
    // The shelf exists and is open.
    static inline std::function<bool()> shelfIsOpen;
    // The kitchen food the shelf's own food touch carries, or null.
    static inline std::function<FoodGameObject*()> shelfFoodTouchFood;
};

} // namespace Brasko
