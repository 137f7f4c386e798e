// The character maker's front door: what the game registers, in the order it does so.
#include "games/character_maker/Game.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/RegisterBase.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/AnimationMaker.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/character/CharacterShaders.h"
#include "games/character_maker/character/FaceStampPaint.h"
#include "games/character_maker/character/RegisterCharacterAnim.h"
#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/editor/ClearCharacter.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/LoadCharacter.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/NotchPositionAdjuster.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/StampPaint.h"
#include "games/character_maker/editor/StampPaintBase.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/kit/ArtTemplates.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/show/PhotoButton.h"
#include "games/character_maker/show/PhotoFrame.h"

#include "engine/core/PlacedComponents.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "character_maker";
    // base/
    PlacedComponents::Own<Dolbo::Game>(kGame);
    // character/
    PlacedComponents::Own<Dolbo::AnimControl, Dolbo::Animation3D, Dolbo::CharacterAnimation, Dolbo::FaceStampPaint,
                          Dolbo::SetupCharacterTextures>(kGame);
    // editor/
    PlacedComponents::Own<Dolbo::ClearCharacter, Dolbo::FaceStampPlacement, Dolbo::FaceStamps, Dolbo::InputManager,
                          Dolbo::LinePaint, Dolbo::LoadCharacter, Dolbo::StampDrag, Dolbo::FaceStampDrag,
                          Dolbo::TFButtonMessage, Dolbo::SaveCharacter, Dolbo::StampPaint, Dolbo::StampPaintBase,
                          Dolbo::UserInteraction>(kGame);
    // show/
    PlacedComponents::Own<Dolbo::PhotoButton, Dolbo::PhotoFrame>(kGame);
    // flow/
    PlacedComponents::Own<Dolbo::MainSceneController, Dolbo::IntroScene, Dolbo::MoviePlayer, Dolbo::MenuScene,
                          Dolbo::EmptySceneBeforeLoader, Dolbo::LoadingScene, Dolbo::SetFramerate,
                          Dolbo::FullScreenAntialiasing, Dolbo::ScreenShotCamera>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Dolbo::AnimationMaker>(
        kGame, PlacedComponents::Optional("an authoring aid for catalogue rows that nothing calls"));
    PlacedComponents::Own<Dolbo::EmptySceneBeforeMenu>(
        kGame, PlacedComponents::Optional("a spare step that no scene of the flow has"));
    PlacedComponents::Own<Dolbo::NotchPositionAdjuster>(
        kGame, PlacedComponents::Later("the editor's panels raised clear of the notch"));
}

} // namespace

void RegisterGamesCharacterMaker() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The editor's game-wide state component.
    Dolbo::RegisterBase();
    // The atlases' and face parts' template types, by the names their content files give.
    Dolbo::RegisterArtTemplates();
    // The face parts and the saved character.
    Dolbo::RegisterFaceStampPaint();
    Dolbo::RegisterFaceStamps();
    Dolbo::RegisterFaceStampPlacement();
    Dolbo::RegisterSaveCharacter();
    Dolbo::RegisterLoadCharacter();
    Dolbo::RegisterClearCharacter();
    // The animation catalogue, the face's animator and the director.
    Dolbo::RegisterCharacterAnim();
    // The editor controller's and the gesture router's operations by name.
    Dolbo::RegisterUserInteraction();
    Dolbo::RegisterInputManager();
    Dolbo::RegisterMenuIcons();
    // The body-part layers, the brush and the stickers.
    Dolbo::RegisterCharacterShaders();
    Dolbo::RegisterSetupCharacterTextures();
    Dolbo::RegisterLinePaint();
    Dolbo::RegisterStampPaintBase();
    Dolbo::RegisterStampPaint();
    // The photo's button and frame.
    Dolbo::RegisterPhoto();
    // The scene flow's components, found by name.
    Dolbo::RegisterFlow();
    // The five scenes, from the intro the shell opens by the content description's main scene.
    Dolbo::RegisterCharacterMakerScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
