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
#include "games/character_maker/editor/ColorPickerMain.h"
#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/FaceStampPlacement.h"
#include "games/character_maker/editor/FaceStamps.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/LinePaint.h"
#include "games/character_maker/editor/LoadCharacter.h"
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/editor/NotchPositionAdjuster.h"
#include "games/character_maker/editor/RotationManager3D.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/StampPaint.h"
#include "games/character_maker/editor/StampPaintBase.h"
#include "games/character_maker/editor/TFScrollView.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/flow/SceneFlow.h"
#include "games/character_maker/kit/ArtTemplates.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/show/AnimateBox.h"
#include "games/character_maker/show/ChangeBackgroundPattern.h"
#include "games/character_maker/show/FadeIn.h"
#include "games/character_maker/show/MenuScene.h"
#include "games/character_maker/show/PhotoButton.h"
#include "games/character_maker/show/PhotoFrame.h"
#include "games/character_maker/show/RegisterBoxShow.h"
#include "games/character_maker/show/StartCharacters.h"
#include "games/character_maker/show/StartMenuShowcase.h"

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
                          Dolbo::LinePaint, Dolbo::LoadCharacter, Dolbo::RotationManager3D, Dolbo::StampDrag,
                          Dolbo::FaceStampDrag, Dolbo::TFButtonMessage, Dolbo::NotchPositionAdjuster,
                          Dolbo::SaveCharacter, Dolbo::StampPaint, Dolbo::StampPaintBase, Dolbo::UserInteraction>(
        kGame);
    // editor/: the colour choosers and the menus' scroll views.
    PlacedComponents::Own<Dolbo::ColorPicker, Dolbo::ColorPickerArmPositioning, Dolbo::ColorPickerMain,
                          Dolbo::ColorSelectWheelMain, Dolbo::ColorSelectWheelArm, Dolbo::ColorSelectWheelButton,
                          Dolbo::StampScrollView, Dolbo::FaceStampScrollView, Dolbo::ColorPickerScrollView>(kGame);
    // show/: the box, its patterns and the fades.
    PlacedComponents::Own<Dolbo::AnimateBox, Dolbo::RotateDish, Dolbo::ChangeBackgroundPattern, Dolbo::FadeIn>(kGame);
    PlacedComponents::Own<Dolbo::CameraFade>(
        kGame, PlacedComponents::Optional("a sprite fade that no scene of the game calls for"));
    // show/: the start menu and its showcase.
    PlacedComponents::Own<Dolbo::MenuScene, Dolbo::StartCharacters, Dolbo::LoadCharacter_StartMenu,
                          Dolbo::AnimateCharacterStartMenu>(kGame);
    PlacedComponents::Own<Dolbo::StartAnim>(
        kGame, PlacedComponents::Optional("the receiver of a start animation's end, which no clip of the menu calls"));
    // show/: the photo's button and frame.
    PlacedComponents::Own<Dolbo::PhotoButton, Dolbo::PhotoFrame>(kGame);
    // flow/
    PlacedComponents::Own<Dolbo::MainSceneController, Dolbo::IntroScene, Dolbo::MoviePlayer,
                          Dolbo::EmptySceneBeforeLoader, Dolbo::LoadingScene, Dolbo::SetFramerate,
                          Dolbo::FullScreenAntialiasing, Dolbo::ScreenShotCamera>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Dolbo::AnimationMaker>(
        kGame, PlacedComponents::Optional("an authoring aid for catalogue rows that nothing calls"));
    PlacedComponents::Own<Dolbo::EmptySceneBeforeMenu>(
        kGame, PlacedComponents::Optional("a spare step that no scene of the flow has"));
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
    Dolbo::RegisterRotationManager3D();
    // The colour choosers and the menus' scroll views.
    Dolbo::RegisterColorPicker();
    Dolbo::RegisterColorSelectWheel();
    Dolbo::RegisterTFScrollView();
    // The body-part layers, the brush and the stickers.
    Dolbo::RegisterCharacterShaders();
    Dolbo::RegisterSetupCharacterTextures();
    Dolbo::RegisterLinePaint();
    Dolbo::RegisterStampPaintBase();
    Dolbo::RegisterStampPaint();
    // The start menu, its start characters and their showcase.
    Dolbo::RegisterMenuScene();
    Dolbo::RegisterStartCharacters();
    Dolbo::RegisterStartMenuShowcase();
    // The box, its patterns and the fades.
    Dolbo::RegisterBoxShow();
    // The photo's button and frame.
    Dolbo::RegisterPhoto();
    // The scene flow's components, found by name.
    Dolbo::RegisterFlow();
    // The five scenes, from the intro the shell opens by the content description's main scene.
    Dolbo::RegisterCharacterMakerScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
