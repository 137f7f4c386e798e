// The counter's one customer slot and the names of the customers' ids.
#include "games/sushi/counter/CounterHooks.h"

#include "games/sushi/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Maroki {

// Turns customer ids into fixed names, with "None" for any value outside the enum, and keeps the
// shared slot through which furniture finds the active customer.
const char* CounterCharacterIdName(CounterCharacterId id) {
    switch (id) {
    case CounterCharacterId::Character_A: return "Character_A";
    case CounterCharacterId::Character_B: return "Character_B";
    case CounterCharacterId::Character_C: return "Character_C";
    case CounterCharacterId::None: break;
    }
    return "None";
}

// Built on the first call, so static initialisers elsewhere may use it too. The reset assigns to
// this same object, so references to it stay valid.
CounterHooks& GetCounterHooks() {
    static CounterHooks hooks;
    return hooks;
}

namespace {
const bool kCounterHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "restaurant: the counter's customer slot", [] { GetCounterHooks() = {}; });
} // namespace

} // namespace Maroki
