// InteractiveObjectContainer: the base of every house object a victim can use (the lures and the
// bed). It holds the spots a victim walks through to use the object (the last one is where it
// uses it), picks the right-hand set when the victim stands to the right of the object, and takes
// the common step of a victim sitting down on it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/house/RoomsHandler.h"

#include "engine/core/Math.h"

namespace Wispen {

class TouchInputParser;

class GAMES_GHOST_HOUSE_API InteractiveObjectContainer : public InteractiveObjectBase {
public:
    enum class OnStart { NONE = 0, INTERACT = 1, LURE = 2 };
    enum class ScareLevel { NONE = 0, SMALL = 1, MEDIUM = 2 };
    enum class InteractType { NONE = 0, SIT = 1, SLEEP = 2 };

    OnStart onStart = OnStart::NONE;
    ScareLevel scareLevel = ScareLevel::NONE;
    // Shared with the victims that store them: "StopLure" names the array it means by identity.
    StoreTransforms::Array interactSpots = std::make_shared<std::vector<engine::Transform*>>();
    StoreTransforms::Array interactSpotsToTheRight = std::make_shared<std::vector<engine::Transform*>>();
    bool scareOnLure = true;
    float nervousDelay = 1.0f;
    bool disableTouchOnSit = false;
    float riseAfterSeconds = 0.0f;

    // The state of the house object itself.
    virtual bool IsTurnedOn() const = 0;
    virtual bool IsCosmetic() const = 0;
    virtual bool IsLuring() const = 0;
    virtual void RiseAfterSeconds() {}

    // The use spot; null when the object has no spots.
    engine::Transform* GetFinalInteractSpot() const;
    const StoreTransforms::Array& GetInteractSpots() const { return currentInteractSpots; }
    void UpdateInteractSpots();
    const StoreTransforms::Array& UpdateAndGetInteractSpots() {
        UpdateInteractSpots();
        return currentInteractSpots;
    }
    // A victim that reached `position`: it sits when that is the use spot.
    void Sit(engine::Vector2 position);
    void Sit();
    bool SitsFromSide() const { return sitFromSide; }
    InteractType VictimInteractingOnMe() const { return victimInteractingOnMe; }
    // Whether `position` is the use spot (the victim's arrival is reported exactly there).
    bool IsFinalSpot(engine::Vector2 position) const;

protected:
    bool sitFromSide = false;
    StoreTransforms::Array currentInteractSpots = interactSpots;
    InteractType victimInteractingOnMe = InteractType::NONE;
    TouchInputParser* touchInputParser = nullptr;
};

} // namespace Wispen
