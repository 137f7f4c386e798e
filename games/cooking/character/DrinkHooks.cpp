// The one set of drink slots, cleared with the game's statics.
#include "games/cooking/character/DrinkHooks.h"

#include "games/cooking/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

const bool kDrinkHooksReset = engine::ProcessState::Register(
    kStaticsScope, engine::ProcessState::Stage::Services, "character: the drink hooks", [] { DrinkHooks::Get() = {}; });

} // namespace

DrinkHooks& DrinkHooks::Get() {
    static DrinkHooks hooks;
    return hooks;
}

} // namespace Brasko
