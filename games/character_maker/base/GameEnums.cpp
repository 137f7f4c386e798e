// The names of the editor's enumerations, as the tests print them.
#include "games/character_maker/base/GameEnums.h"

namespace Dolbo {

// Gives each enumerator its own spelling as a string literal, so the returned pointer stays valid
// and nobody frees it. The switches have no default, which lets a compiler warn about an
// enumerator without a name.
const char* ToString(GameState v) {
    switch (v) {
    case GameState::EditCharacter: return "EditCharacter";
    case GameState::ZoomedInHead: return "ZoomedInHead";
    case GameState::ZoomedInBody: return "ZoomedInBody";
    case GameState::ZoomedInLegs: return "ZoomedInLegs";
    case GameState::ZoomedInLeftArm: return "ZoomedInLeftArm";
    case GameState::ZoomedInRightArm: return "ZoomedInRightArm";
    }
    // Reached only by a number outside the enumeration, such as a cast 6.
    return "?";
}

const char* ToString(MenuState v) {
    switch (v) {
    case MenuState::Paint: return "Paint";
    case MenuState::Headparts: return "Headparts";
    case MenuState::Faceparts: return "Faceparts";
    case MenuState::Stamps: return "Stamps";
    case MenuState::Accessories: return "Accessories";
    case MenuState::None: return "None";
    }
    return "?";
}

} // namespace Dolbo
