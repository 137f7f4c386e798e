// The inventions workshop's front door: what the game registers, in the order it does so.
#include "games/inventions/Game.h"

#include "games/inventions/characters/BallCharacter.h"
#include "games/inventions/characters/BlockCharacter2.h"
#include "games/inventions/characters/BlockCharacterAnimatedBlock.h"
#include "games/inventions/characters/BlockCharacterDropBlock.h"
#include "games/inventions/characters/BlockManLegacy.h"
#include "games/inventions/characters/BlockTemplates.h"
#include "games/inventions/characters/Character.h"
#include "games/inventions/characters/CharacterShadowFollow.h"
#include "games/inventions/characters/CraneCharacter.h"
#include "games/inventions/characters/JumpMan.h"
#include "games/inventions/characters/PaintCharacter.h"
#include "games/inventions/characters/StompCharacter.h"
#include "games/inventions/characters/StretchMan.h"
#include "games/inventions/characters/StretchManIndicatorTemplate.h"
#include "games/inventions/controls/ControlsView.h"
#include "games/inventions/controls/HUDBall.h"
#include "games/inventions/controls/HUDBlockSwitch.h"
#include "games/inventions/controls/HUDButton.h"
#include "games/inventions/controls/HUDColorWheel.h"
#include "games/inventions/controls/HUDControlTemplates.h"
#include "games/inventions/controls/HUDJoystick.h"
#include "games/inventions/controls/HUDModuleBase.h"
#include "games/inventions/controls/HUDScrollWheel.h"
#include "games/inventions/controls/HUDWheel.h"
#include "games/inventions/controls/MoveToTargetPosition.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"
#include "games/inventions/controls/TouchReceiver.h"
#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/ColorWheel.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/interface/MenuBar.h"
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/items/BlockAnimation.h"
#include "games/inventions/items/BlockExplosion.h"
#include "games/inventions/items/CraneBlock.h"
#include "games/inventions/items/InteractiveObject.h"
#include "games/inventions/items/ItemTemplates.h"
#include "games/inventions/items/PaintManShot.h"
#include "games/inventions/items/SaveWorld.h"
#include "games/inventions/items/SingleBlock.h"
#include "games/inventions/kit/AudioManager.h"
#include "games/inventions/kit/AutoSelectAtlas.h"
#include "games/inventions/kit/CameraAndMusicFade.h"
#include "games/inventions/kit/CameraController.h"
#include "games/inventions/kit/CameraFade.h"
#include "games/inventions/kit/ColorFollowers.h"
#include "games/inventions/kit/FadeWidget.h"
#include "games/inventions/kit/IKLimb_Tolvane.h"
#include "games/inventions/kit/InterfaceFades.h"
#include "games/inventions/kit/LogHandler.h"
#include "games/inventions/kit/MusicPlayer.h"
#include "games/inventions/kit/MusicSync.h"
#include "games/inventions/kit/NotchFixers.h"
#include "games/inventions/kit/ObjectPool.h"
#include "games/inventions/kit/PaintSplatter.h"
#include "games/inventions/kit/ScreenShape.h"
#include "games/inventions/kit/ScreenShotCamera.h"
#include "games/inventions/kit/SpiderLegShadows.h"
#include "games/inventions/kit/StartupHelpers.h"
#include "games/inventions/kit/TextureGrid.h"
#include "games/inventions/kit/Visibility.h"
#include "games/inventions/kit/WaterPlaneSelection.h"
#include "games/inventions/scenes/BackButton.h"
#include "games/inventions/scenes/BuildingObjects.h"
#include "games/inventions/scenes/CameraOffsetCalculator.h"
#include "games/inventions/scenes/Fish.h"
#include "games/inventions/scenes/GameController.h"
#include "games/inventions/scenes/GameScenes.h"
#include "games/inventions/scenes/GridButtons.h"
#include "games/inventions/scenes/GridManager.h"
#include "games/inventions/scenes/GridPage.h"
#include "games/inventions/scenes/GridPagination.h"
#include "games/inventions/scenes/IntroSceneController.h"
#include "games/inventions/scenes/LevelBoxes.h"
#include "games/inventions/scenes/LevelStart.h"
#include "games/inventions/scenes/MenuScene.h"
#include "games/inventions/scenes/MenuSceneMenu.h"
#include "games/inventions/scenes/OlderListing.h"
#include "games/inventions/scenes/SceneControllers.h"
#include "games/inventions/scenes/SceneSpinners.h"
#include "games/inventions/scenes/SelectionCircle.h"
#include "games/inventions/voxels/ColorSettings.h"
#include "games/inventions/voxels/GroundChunk.h"
#include "games/inventions/voxels/VoxelRenderer.h"
#include "games/inventions/voxels/World.h"

#include "engine/core/ExecutionOrder.h"
#include "engine/core/PlacedComponents.h"
#include "games/kit/scene/EngineAnalyticsOff.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    // Each Own call in this function passes this pointer, so one game name labels all the entries.
    // It is the same text RegisterGamesInventions gives to the analytics step. It points at a
    // string literal, which lives for the whole program, so it stays valid after this function
    // returns.
    constexpr const char* kGame = "inventions";
    // kit/
    PlacedComponents::Own<Tinkra::CameraAndMusicFade, Tinkra::Scripts::TouchControl::CameraController,
                          Tinkra::Scripts::Effects::CameraFade, Tinkra::Scripts::Utilities::UpdateColor,
                          Tinkra::Scripts::Utilities::AutoDestroyAfterDelay, Tinkra::Scripts::Utilities::FadeWidget,
                          Tinkra::Scripts::GUI::FadeInSprite, Tinkra::Scripts::GUI::ButtonNotchFixer,
                          Tinkra::Scripts::GUI::BalkNotchPositioner, Tinkra::Scripts::Utilities::ObjectPool,
                          Tinkra::Scripts::Utilities::AndroidUIRelativePosition,
                          Tinkra::Scripts::Utilities::ScreenShotCamera, Tinkra::Scripts::GUI::VisibilitySyncer,
                          Tinkra::IK::Scripts::ik::IKLimb_Tolvane, Tinkra::Scripts::AudioManager,
                          Tinkra::Scripts::MusicSync, Tinkra::Scripts::StartScene::MusicPlayer,
                          Tinkra::Scripts::Utilities::LogHandlerInitializer, Tinkra::Scripts::Utilities::SetTargetFPS,
                          Tinkra::Scripts::SpiderLegShadows>(kGame);
    // voxels/
    PlacedComponents::Own<Tinkra::Scripts::Map::ColorSettings, Tinkra::Scripts::Voxels::GroundChunk,
                          Tinkra::Scripts::Voxels::VoxelRenderer, Tinkra::Scripts::Map::World,
                          Tinkra::Scripts::Map::InitWorld>(kGame);
    // items/
    PlacedComponents::Own<Tinkra::Scripts::Items::CraneBlock, Tinkra::Scripts::Items::BlockExplosion>(kGame);
    // The braces hold one string, so the loop body runs exactly once; the loop only gives the
    // reason a name shared by the two calls inside. With a second string in the braces, both types
    // would be registered twice, once under each reason.
    for (const char* why : {"no machine makes a single block; it stays for authored scenes"}) {
        // A call that carries a mark names a single type throughout this function, while the calls
        // without one take whole lists. To give a listed type a reason, take it out of its list
        // and write it a call of its own, or it would be registered twice.
        PlacedComponents::Own<Tinkra::Scripts::Items::SingleBlock>(kGame, PlacedComponents::Optional(why));
        PlacedComponents::Own<Tinkra::Scripts::Items::SingleBlockShatter>(kGame, PlacedComponents::Optional(why));
    }
    // Again a list of one, so one pass: BlockAnimation and InteractiveObject both get this text.
    // If a scene starts to hold just one of them, that one moves to the unmarked items list and
    // the other keeps the reason.
    for (const char* why : {"for authored objects, which no scene of the workshop holds"}) {
        PlacedComponents::Own<Tinkra::Scripts::Items::BlockAnimation>(kGame, PlacedComponents::Optional(why));
        PlacedComponents::Own<Tinkra::Scripts::Items::InteractiveObject>(kGame, PlacedComponents::Optional(why));
    }
    // Optional carries the whole explanation of why a run may hold no such component. A type
    // listed with no second argument has no excuse to show, so leave the mark off only when the
    // game's scenes are expected to hold the type.
    PlacedComponents::Own<Tinkra::Scripts::Testing::SaveWorld>(
        kGame, PlacedComponents::Optional("a developer's save harness outside the game's flow"));
    // characters/
    PlacedComponents::Own<Tinkra::Scripts::Characters::BallCharacter, Tinkra::Scripts::Characters::Character,
                          Tinkra::Scripts::Characters::PaintCharacter, Tinkra::Scripts::Characters::StompCharacter,
                          Tinkra::Scripts::Characters::CraneCharacter>(kGame);
    PlacedComponents::Own<Tinkra::Scripts::Characters::BlockCharacter2, Tinkra::Scripts::Characters::BlockManLegacy>(
        kGame);
    PlacedComponents::Own<Tinkra::Scripts::Characters::JumpMan, Tinkra::Scripts::Characters::StretchMan>(kGame);
    // PlacedByCode takes no text, unlike Optional and Later, and this is its one use here. The
    // mark itself is the explanation: the component comes from code and not from a scene's own
    // content, so its absence from the authored scenes is expected.
    PlacedComponents::Own<Tinkra::Scripts::Characters::BlockCharacterAnimatedBlock>(kGame,
                                                                                    PlacedComponents::PlacedByCode());
    // The reason is a plain string that the compiler cannot compare with the machines' behaviour.
    // A change that lets a carried block sink has to move this type to an unmarked list by hand,
    // or the report will go on giving an explanation that no longer holds.
    PlacedComponents::Own<Tinkra::Scripts::Characters::BlockCharacterDropBlock>(
        kGame, PlacedComponents::Optional("no machine lets a carried block sink; kept for authored scenes"));
    // controls/
    PlacedComponents::Own<Tinkra::Scripts::TouchControl::ControlsView, Tinkra::Scripts::HUDModules::HUDBall,
                          Tinkra::Scripts::HUDModules::HUDBlockSwitch, Tinkra::Scripts::HUDModules::HUDModuleBase,
                          Tinkra::Scripts::TouchControl::MoveToTargetPosition,
                          Tinkra::Scripts::TouchControl::ToolController, Tinkra::Scripts::TouchControl::TouchController,
                          Tinkra::Scripts::TouchControl::TouchReceiver>(kGame);
    // interface/
    namespace Bar = Tinkra::Scripts::GUI::MainScene;
    // Bar is a namespace alias local to this function and can be used from its declaration to the
    // closing brace, so the two marked entries that follow use it too. It adds no new type:
    // Bar::PhotoFrame and the fully written name are the same type.
    PlacedComponents::Own<Bar::MainSceneMenu2, Bar::CharacterPanel, Bar::SelectCharacterButton, Bar::ShowCharacters,
                          Bar::SelectedIndicator, Bar::AutoScaleMainMenu, Bar::AutoScalePanelIgnoreSD,
                          Bar::ColorWheelInit, Bar::ColorSwatch, Bar::ColoredBlock, Bar::PaintButton, Bar::PhotoButton,
                          Bar::PhotoFrame>(kGame);
    // Mind the digit: MainSceneMenu2 is in the unmarked list just above, while this is the type
    // without the 2. Swapping the two would excuse the bar that the scenes hold and leave the
    // older one without a reason.
    PlacedComponents::Own<Bar::MainSceneMenu>(
        kGame, PlacedComponents::Optional("the older bar coordinator: only buttons' events call it, and none do"));
    // The two literals are joined into one string with nothing put between them, so the space
    // before the first closing quote matters: without it the reason would read "swatchesshow". The
    // other reasons split over two lines depend on the same trailing space.
    PlacedComponents::Own<Bar::ColorWheelMesh>(
        kGame, PlacedComponents::Optional("a flat disc of the block colours, which the wheel's rings of swatches "
                                          "show instead"));
    // scenes/
    PlacedComponents::Own<
        Tinkra::Scripts::MainScene::BackButton, Tinkra::Scripts::CameraOffsetCalculator, Tinkra::Scripts::Fish,
        Tinkra::Scripts::GameController, Tinkra::Scripts::GUI::MenuScene::LevelButton,
        Tinkra::Scripts::GUI::MenuScene::Grid::GridDeleteButton, Tinkra::Scripts::GUI::MenuScene::Grid::DeleteButton,
        Tinkra::Scripts::GUI::MenuScene::Grid::NextPageButton,
        Tinkra::Scripts::GUI::MenuScene::Grid::DeleteCancelButton, Tinkra::Scripts::GUI::MenuScene::Grid::GridManager,
        Tinkra::Scripts::GUI::MenuScene::Grid::GridPage, Tinkra::Scripts::GUI::MenuScene::Grid::GridItem,
        Tinkra::Scripts::GUI::MenuScene::Grid::GridPagination, Tinkra::Scripts::PipkinContent::IntroSceneController,
        Tinkra::Scripts::LevelStart, Tinkra::Scripts::GUI::MenuScene::MenuSceneMenu,
        Tinkra::Scripts::GUI::MenuScene::MenuSceneBackButton, Tinkra::Scripts::GUI::MenuScene::MenuScenePlayButton,
        Tinkra::Scripts::MenuSceneController, Tinkra::Scripts::MainSceneController, Tinkra::Scripts::SelectionCircle>(
        kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Tinkra::Scripts::GUI::AutoSelectAtlas>(
        kGame, PlacedComponents::Optional("one atlas serves every screen: the interface is drawn at the screen's own "
                                          "scale, so there is no large and small pair to choose from"));
    // The two types named in the reason, FadeInSprite and FadeWidget, stand unmarked in the kit
    // list at the top. If the interface gains a canvas group that uses this fade, both the mark
    // and the sentence need to go.
    PlacedComponents::Own<Tinkra::Scripts::GUI::FadeInCanvas>(
        kGame,
        PlacedComponents::Optional(
            "the workshop's interface has no canvas group; its parts fade as sprites (FadeInSprite, FadeWidget)"));
    // No scene holds this component, yet the type is still in use: RegisterGamesInventions calls
    // its static RegisterMessages, which needs no instance. The mark is therefore no sign that the
    // class or its header can be removed.
    PlacedComponents::Own<Tinkra::Scripts::GUI::VisibilityHandler>(
        kGame,
        PlacedComponents::Optional("the bar shows and hides its own parts; a second switch over them would fight it"));
    PlacedComponents::Own<Tinkra::Scripts::Utilities::TextureGrid>(
        kGame, PlacedComponents::Optional("the ground's colours live in the voxel store, which the ball and the paint "
                                          "shots colour; no scene keeps a ground texture grid"));
    // This reason depends on there being a single water plane. Adding a second one for some
    // devices would create the choice this component is meant for, and the entry would then have
    // to change with it.
    PlacedComponents::Own<Tinkra::Scripts::Utilities::WaterPlaneSelection>(
        kGame,
        PlacedComponents::Optional("the workshop draws one water plane on every device, so there is none to choose"));
    // The reason is also a rule for scene authors: the tile already has a LevelButton, which is in
    // the unmarked scenes list. Adding this component to the same tile would make one tap open the
    // level two times, so the type is Optional and not Later.
    PlacedComponents::Own<Tinkra::Scripts::GUI::MenuScene::Grid::NewLevelButton>(
        kGame, PlacedComponents::Optional("the new-level tile's own LevelButton takes its tap; a forwarder on the same "
                                          "tile would open the level twice"));
    PlacedComponents::Own<Tinkra::Scripts::RotateObject>(
        kGame, PlacedComponents::Optional("no prop of the workshop's scenes spins"));
    // Later differs from Optional in what its text says: it names the piece of work the component
    // waits for, not a lasting reason for its absence. Once that work places the component, the
    // type belongs in an unmarked list.
    PlacedComponents::Own<Tinkra::Scripts::Characters::CharacterShadowFollow>(
        kGame, PlacedComponents::Later("the machines' shadows"));
    // Whether this component appears depends on play. A run in which the painter lands no shot
    // never makes one, and that is a normal result, so the type is Optional even though the game
    // does use it.
    PlacedComponents::Own<Tinkra::Scripts::Effects::PaintSplatter>(
        kGame, PlacedComponents::Optional("in the painter's touch-down burst, made only where a shot lands"));
    // Being Optional here does not make the type idle: its static RegisterTemplates, called from
    // RegisterGamesInventions, has to run before the painter can fire, since the shot's template
    // and its touch-down burst are registered there.
    PlacedComponents::Own<Tinkra::Scripts::Items::PaintManShot>(
        kGame, PlacedComponents::Optional("a paint shot in flight, made only when the painter fires"));
    // This call and the five after it, down to HUDWheel, wait for the same work and repeat the
    // same text in full, so a change of wording has to be made six times. Each type has its own
    // entry, so one control can lose its mark while the others still wait.
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDPushButton>(
        kGame, PlacedComponents::Later("the seven machines' on-screen controls"));
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDButton>(
        kGame, PlacedComponents::Later("the seven machines' on-screen controls"));
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDBlockWalkButton>(
        kGame, PlacedComponents::Later("the seven machines' on-screen controls"));
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDSecondButton>(
        kGame, PlacedComponents::Later("the seven machines' on-screen controls"));
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDScrollWheel>(
        kGame, PlacedComponents::Later("the seven machines' on-screen controls"));
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDWheel>(
        kGame, PlacedComponents::Later("the seven machines' on-screen controls"));
    // The joystick ends the run of Later entries on purpose: finishing the on-screen controls will
    // not place it, because no control set includes it. Marking it Later would leave it waiting
    // for work that never brings it.
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDJoystick>(
        kGame, PlacedComponents::Optional("no control set carries it; the stomper reads its heading from the ball"));
    // Two machines share this mark, so the entry stays Later until the work on landing marks is
    // done for them. Its template is registered separately, by RegisterCharacterTemplates, and
    // that alone puts no indicator in a scene.
    PlacedComponents::Own<Tinkra::Scripts::Utilities::StretchManIndicator>(
        kGame, PlacedComponents::Later("the crane's and the stretch man's landing marks"));
    // Not to be confused with HUDWheel, which is marked Later and is still to come. The colour
    // choice this control would offer is already covered by PaintButton and ColorWheelInit, both
    // unmarked in the interface list.
    PlacedComponents::Own<Tinkra::Scripts::HUDModules::HUDColorWheel>(
        kGame, PlacedComponents::Optional("a spinning colour control no tool set has: the bar's paint button opens "
                                          "the colour wheel instead"));
    // No instance is needed for the switch-off the reason mentions: RegisterGamesInventions
    // registers it as its first step, before any scene could hold a component.
    PlacedComponents::Own<Tinkra::Scripts::Utilities::MoviePlayer>(
        kGame, PlacedComponents::Optional("its start does nothing; the analytics switch-off is static"));
    // Seven entries share this string: three from StartScene and four from the Menu namespace.
    // Unlike the literals used elsewhere, it is a local object that is destroyed when the function
    // returns, so a bare pointer to its characters would not outlast this call.
    const std::string older = "the older level listing: the menu scene lists levels in its paged grid";
    PlacedComponents::Own<Tinkra::Scripts::StartScene::LoadGrid>(kGame, PlacedComponents::Optional(older));
    PlacedComponents::Own<Tinkra::Scripts::StartScene::LoadLevelButton>(kGame, PlacedComponents::Optional(older));
    PlacedComponents::Own<Tinkra::Scripts::StartScene::ShowGridButton>(kGame, PlacedComponents::Optional(older));
    namespace Menu = Tinkra::Scripts::GUI::MenuScene;
    // These types are still registered by RegisterLevelBoxes, so the "Menu/LevelBox" template
    // exists even though the menu scene does not use it. Taking the older listing out means
    // removing that call together with these entries.
    PlacedComponents::Own<Menu::LevelBoxes>(kGame, PlacedComponents::Optional(older));
    PlacedComponents::Own<Menu::LevelBox>(kGame, PlacedComponents::Optional(older));
    PlacedComponents::Own<Menu::LevelSprite>(kGame, PlacedComponents::Optional(older));
    // LevelGridPage belongs to the older listing. The page the menu scene uses is Grid::GridPage,
    // one namespace deeper and unmarked in the scenes list, so the two similar names must not
    // trade places.
    PlacedComponents::Own<Menu::LevelGridPage>(kGame, PlacedComponents::Optional(older));
    // Five types carry this same short reason: this one, SelectResolution, Framework, HUDFPS and
    // PromoArtHelper. The text holds only while the class does nothing; one that gains behaviour
    // needs a new reason, or an unmarked entry if a scene then holds it.
    PlacedComponents::Own<Tinkra::Scripts::GUI::SaveButton>(kGame, PlacedComponents::Optional("no behaviour"));
    PlacedComponents::Own<Tinkra::Scripts::GUI::SelectResolution>(kGame, PlacedComponents::Optional("no behaviour"));
    PlacedComponents::Own<Tinkra::Scripts::DeleteTestGround>(
        kGame, PlacedComponents::Optional("removes an editing floor, which no scene has"));
    // Like SaveWorld, this is a developer's tool from the Testing namespace, so an ordinary run is
    // not expected to load it. Both give that as the reason, so neither reads as content a scene
    // has lost.
    PlacedComponents::Own<Tinkra::Scripts::Testing::PerformanceTest>(
        kGame, PlacedComponents::Optional("a developer's load test outside the game's flow"));
    PlacedComponents::Own<Tinkra::Scripts::Utilities::Framework>(kGame, PlacedComponents::Optional("no behaviour"));
    PlacedComponents::Own<Tinkra::Scripts::Utilities::HUDFPS>(kGame, PlacedComponents::Optional("no behaviour"));
    PlacedComponents::Own<Tinkra::Scripts::Utilities::PromoArtHelper>(kGame,
                                                                      PlacedComponents::Optional("no behaviour"));
    PlacedComponents::Own<Tinkra::Scripts::WexoQoro::iOS::WexoNewsButton>(
        kGame, PlacedComponents::Optional("a news button that shows and does nothing"));
}

} // namespace

// Call this before the shell opens the first scene. The scenes are registered about half way down,
// while the painter, the jump man, the bar and the menu parts come after them, so the scenes are
// complete only when the whole function has returned. A new component, message or template can be
// registered on either side of the scenes call, but it must be done before the return.
// OwnComponentTypes has internal linkage and is reached only from here.
void RegisterGamesInventions() {
    // A static local keeps its value between calls, so this is one flag for the whole process.
    // Nothing sets it back to false, so calling again will not restore registrations that were
    // cleared elsewhere.
    static bool registered = false;
    // The first call finds false and goes on to run every step; a second finds true and leaves
    // here, so no message, template or component type is registered twice. The flag is a plain
    // bool with no lock, so calls are expected to come from one thread at a time.
    if (registered) return;
    // Set before the steps and not after them, so a step that led back into this function would
    // return at once and not start the list again. It also means that a call cut short by an
    // exception still counts as done, and the next call will not resume it.
    registered = true;

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("inventions");
    // The messages the toolkit's components answer ("ShowHUD" and "HideHUD" on a visibility group).
    Tinkra::Scripts::GUI::VisibilityHandler::RegisterMessages();
    // The voxel world's components, found by name in the scenes, and its shader.
    Tinkra::Scripts::Voxels::RegisterVoxels();
    // The free blocks' and shards' components and their templates' builders.
    Tinkra::Scripts::Items::RegisterItems();
    // The block machines' components and their templates' builders.
    Tinkra::Scripts::Characters::RegisterBlockCharacters();
    // The touch routing and the on-screen controls: their types, messages and templates' builder.
    Tinkra::Scripts::HUDModules::RegisterControls();
    // The scenes (the intro, "MenuScene" and "MainScene"), so that the shell opens the intro by
    // the content description's main scene.
    Tinkra::RegisterInventionsScenes();
    // The building-object templates ("BuildingObjects/Block").
    Tinkra::Scripts::RegisterBuildingObjectTemplates();
    // The leg shadows follow the feet once the limb solvers have placed them.
    engine::ExecutionOrder::Set<Tinkra::Scripts::SpiderLegShadows>(Tinkra::Scripts::SpiderLegShadows::kExecutionOrder);
    // The older menu's level boxes ("Menu/LevelBox") and pager.
    Tinkra::Scripts::GUI::MenuScene::RegisterLevelBoxes();
    // The painter's shot and its touch-down burst ("Characters/PaintManShot", "Particles/PaintTouchDownParticles").
    Tinkra::Scripts::Items::PaintManShot::RegisterTemplates();
    // The painter's, the stomper's and the crane's types and the crane legs' solver.
    Tinkra::Scripts::Characters::RegisterPaintStompAndCrane();
    // The jump man and the stretch man by name, and their template ("Characters/StretchManIndicator").
    Tinkra::Scripts::Characters::RegisterCharacterTemplates();
    // The main scene's bar: the wheel's swatch templates and the messages its buttons answer.
    Tinkra::Scripts::GUI::MainScene::RegisterInterface();
    // The menu scene's camera flight, level grid and buttons, and the messages they answer.
    Tinkra::Scripts::GUI::MenuScene::RegisterMenuScene();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
