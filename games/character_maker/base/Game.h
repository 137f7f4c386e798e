// Game: the editor's game-wide state (the view, the menu, the body part last painted or stamped)
// as three statics that the editor controller, the gesture router, painting and stamping read and
// write. They live for the process; CleanStaticVariables puts them back, and it is registered
// under the game's reset scope, so every way out of the game restores them.
//
// As a component of a scene it clears the tween engine when it starts; the tween engine lives
// above this floor's knowledge, so the clear is a hook the scenes fill.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"

#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API Game : public engine::Component {
public:
    static GameState gameState;
    static MenuState menuState;
    // The body-part object name last painted or stamped; "None" while the editor shows the whole
    // character, empty before the editor first starts.
    static std::string editedBodyPart;

    // Kills every running tween and clears the tween engine's caches and pools; null does nothing.
    static std::function<void()> clearTweenEngine;

    // gameState EditCharacter, menuState Paint, editedBodyPart empty.
    static void CleanStaticVariables();

    void Start() override;
};

} // namespace Dolbo
