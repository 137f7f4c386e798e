// The choice carried between scenes, and its reset with the game's statics.
#include "games/cooking/kit/CharacterChoice.h"

#include "games/cooking/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Brasko {

// Gives the chosen character's name and registers a callback that returns the choices carried
// between scenes to their defaults.
const char* CharacterName(Character character) {
    switch (character) {
    case Character::GIRL: return "Girl";
    case Character::BOY: return "Boy";
    case Character::MONSTER: return "Monster";
    }
    // Reached only by a value outside the enum, such as a cast 3, which gets the default
    // character's name.
    return "Girl";
}

namespace {
// Initialising this constant is what registers the callback. A new field in CharacterChoice needs
// its own line here, or its value survives the reset.
const bool kChoiceReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                         "scenes: the chosen character", [] {
                                                             CharacterChoice::CharacterToLoad = Character::GIRL;
                                                             CharacterChoice::DoGreetingAnimation = false;
                                                             CharacterChoice::GoDirectlyToChracterScene = false;
                                                         });
} // namespace

} // namespace Brasko
