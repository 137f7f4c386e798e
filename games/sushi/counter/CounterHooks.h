// What the serving counter's furniture asks of the customer who sits there. The counter floor lies
// below the customers, so the belt, the meal, the chair and the plate stack reach the customer
// only through this interface; the customers' behaviour implements it and the scenes (or the
// customer manager) fill the counter's one slot with the active customer.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"

#include <functional>

namespace Maroki {

// A customer's identity as the counter knows it (the chair rigs and the play statistics use it).
enum class CounterCharacterId { None = 0, Character_A = 1, Character_B = 2, Character_C = 3 };

// The name of an id as the play statistics report it ("None", "Character_A", ...).
GAMES_SUSHI_API const char* CounterCharacterIdName(CounterCharacterId id);

// The customer at the counter, as the counter's furniture sees it.
class GAMES_SUSHI_API CounterCustomer {
public:
    virtual ~CounterCustomer() = default;
    // The belt's turntable sets off toward the counter with a plate; isEmpty: no food on it.
    virtual void PlateEnterOnConveyorBelt(bool isEmpty) = 0;
    // The child left the counter before a plate rode: the customer stops waiting for it.
    virtual void CancelReactToPlateEneter() = 0;
    // Where the customer sits (the meal orders the stacks from the customer's side, by its z).
    virtual engine::Vector3 GetCounterPosition() const = 0;
    // Which customer this is (the chair rig it sits on, the name the statistics report).
    virtual CounterCharacterId GetCounterCharacterId() const = 0;
};

// The counter's slot for the active customer: empty (or returning none) while nobody sits there.
struct GAMES_SUSHI_API CounterHooks {
    std::function<CounterCustomer*()> activeCustomer;

    CounterCustomer* Active() const { return activeCustomer ? activeCustomer() : nullptr; }
};

// The one slot of the restaurant's counter; the scenes fill it, leaving the game empties it.
GAMES_SUSHI_API CounterHooks& GetCounterHooks();

} // namespace Maroki
