// Game: the editor's game-wide state (the view, the menu, the body part last painted or stamped)
// as three statics that the editor controller, the gesture router, painting and stamping read and
// write. They live for the process; CleanStaticVariables puts them back, and it is registered
// under the game's reset scope, so every way out of the game restores them.
//
// As a component of a scene it clears the kit's tween engine when it starts, so that no tween of
// the scene before runs on.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"

#include "engine/core/Component.h"

#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API Game : public engine::Component {
public:
    static GameState gameState;
    static MenuState menuState;
    // The body-part object name last painted or stamped; "None" while the editor shows the whole
    // character, empty before the editor first starts.
    static std::string editedBodyPart;

    // gameState EditCharacter, menuState Paint, editedBodyPart empty.
    static void CleanStaticVariables();

    void Start() override;
};

} // namespace Dolbo
