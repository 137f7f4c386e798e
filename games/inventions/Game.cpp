// The inventions workshop's front door: what the game registers, in the order it does so.
#include "games/inventions/Game.h"

#include "games/inventions/scenes/MenuScene.h"

void RegisterGamesInventions() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Tinkra::Scripts::GUI::MenuScene::RegisterMenuScene();
}
