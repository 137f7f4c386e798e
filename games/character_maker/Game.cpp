// The character maker's front door: what the game registers, in the order it does so.
#include "games/character_maker/Game.h"

#include "games/character_maker/base/RegisterBase.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/character/RegisterCharacterAnim.h"
#include "games/character_maker/editor/ClearCharacter.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/LoadCharacter.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/kit/ArtTemplates.h"

void RegisterGamesCharacterMaker() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The editor's game-wide state component.
    Dolbo::RegisterBase();
    // The face parts and the saved character.
    Dolbo::RegisterFaceStampPaint();
    Dolbo::RegisterFaceStamps();
    Dolbo::RegisterFaceStampPlacement();
    Dolbo::RegisterSaveCharacter();
    Dolbo::RegisterLoadCharacter();
    Dolbo::RegisterClearCharacter();
    Dolbo::RegisterArtTemplates();
    // The animation catalogue, the face's animator and the director.
    Dolbo::RegisterCharacterAnim();

    // The editor controller's and the gesture router's operations by name.
    Dolbo::RegisterUserInteraction();
    Dolbo::RegisterInputManager();
    Dolbo::RegisterMenuIcons();
}
