// The character maker's front door: what the game registers, in the order it does so.
#include "games/character_maker/Game.h"

#include "games/character_maker/base/RegisterBase.h"
#include "games/character_maker/character/RegisterCharacterAnim.h"
#include "games/character_maker/kit/ArtTemplates.h"

void RegisterGamesCharacterMaker() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The editor's game-wide state component.
    Dolbo::RegisterBase();
    Dolbo::RegisterArtTemplates();
    // The animation catalogue, the face's animator and the director.
    Dolbo::RegisterCharacterAnim();
}
