// The animal doctor's front door: what the game registers, in the order it does so.
#include "games/animal_doctor/Game.h"

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/GUI_Button_Abstract.h"
#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/kit/RegisterSpriteKit.h"
#include "games/animal_doctor/kit/SceneComponents.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/scenes/GameScenes.h"
#include "games/animal_doctor/scenes/ShellBridge.h"
#include "games/animal_doctor/tools/CollisionSoundEvent.h"
#include "games/animal_doctor/waiting_room/RoomParts.h"

#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/GuiNotchPositioner.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/systems/Intro.h"
#include "games/animal_doctor/systems/PauseHandler.h"
#include "games/animal_doctor/systems/SpawningPlace.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/DropTargets.h"
#include "games/animal_doctor/tools/Flask.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/tools/ScrubObject.h"
#include "games/animal_doctor/treatments/Cotton.h"
#include "games/animal_doctor/treatments/Feed_Animal.h"
#include "games/animal_doctor/treatments/Food.h"
#include "games/animal_doctor/treatments/Heal_Bones.h"
#include "games/animal_doctor/treatments/Heal_Cat.h"
#include "games/animal_doctor/treatments/Heal_Dog.h"
#include "games/animal_doctor/treatments/Heal_Grodilainen.h"
#include "games/animal_doctor/treatments/Heal_Kanarie.h"
#include "games/animal_doctor/treatments/Heal_Leguan.h"
#include "games/animal_doctor/treatments/Heal_Marsvin.h"
#include "games/animal_doctor/treatments/Heal_Mus.h"
#include "games/animal_doctor/treatments/Heal_Snakey.h"
#include "games/animal_doctor/treatments/Heal_Snigel.h"
#include "games/animal_doctor/treatments/Heal_Spider.h"
#include "games/animal_doctor/treatments/Heal_Turtle.h"
#include "games/animal_doctor/treatments/Heal_Undulat.h"
#include "games/animal_doctor/treatments/Heal_Worm.h"
#include "games/animal_doctor/treatments/RegisterFrogIguana.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Camera.h"
#include "games/animal_doctor/waiting_room/CharacterSelect_Character.h"
#include "games/animal_doctor/waiting_room/RoomParts.h"
#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Engine.h"
#include "engine/core/PlacedComponents.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "animal_doctor";
    // kit/
    PlacedComponents::Own<Pawlo::AtlasSpriteAnimation, Pawlo::GUI_Button_Abstract, Pawlo::GUI_Element,
                          Pawlo::animationOffset, Pawlo::SetDHPos2Cam, Pawlo::ClockBehaviour,
                          Pawlo::MakePixelPerfectStandalone, Pawlo::SpriteAnimsHelper, Pawlo::PlaySoundAnimEvent,
                          Pawlo::Touchable_Abstract, Pawlo::VirtualTouch, Pawlo::LoaderAnim>(kGame);
    // systems/
    PlacedComponents::Own<Pawlo::GUI_Controller, Pawlo::Game_Controller, Pawlo::GUI_Button_Back, Pawlo::GUI_Button_Home,
                          Pawlo::GUI_Button_Play, Pawlo::GUI_Button_Reset, Pawlo::GUI_BasicObject, Pawlo::Intro,
                          Pawlo::MainSceneStarter, Pawlo::PipkinContent::IntroSceneController, Pawlo::PauseHandler,
                          Pawlo::SpawningPlace, Pawlo::GuiNotchPositioner, Pawlo::GUI_Notch_Movable>(kGame);
    // tools/
    PlacedComponents::Own<Pawlo::DragDropObject, Pawlo::DropTarget, Pawlo::DropScene, Pawlo::Wound, Pawlo::FlaskNew,
                          Pawlo::Drop, Pawlo::ScrubObject, Pawlo::ScrubObject_SpriteAnim,
                          Pawlo::ScrubObject_LegacyAnimations>(kGame);
    // waiting_room/
    PlacedComponents::Own<Pawlo::CharacterSelect_Camera, Pawlo::CharacterSelect_Character,
                          Pawlo::CharacterSelect_Spawner, Pawlo::CharacterSelect_RoomParallax,
                          Pawlo::CharacterSelect_Scene>(kGame);
    // treatments/
    PlacedComponents::Own<Pawlo::DirtSpots, Pawlo::Cotton, Pawlo::Bone, Pawlo::Heal_Duva, Pawlo::Heal_Kanin,
                          Pawlo::Heal_Cat, Pawlo::Heal_Dog, Pawlo::Bug, Pawlo::Burken, Pawlo::FootAnimEvents,
                          Pawlo::Heal_Kanarie, Pawlo::Bubble, Pawlo::Heal_Mus, Pawlo::CollisionSoundEvent, Pawlo::Eye,
                          Pawlo::Heal_Spider>(kGame);
    // treatments/: the snail and the turtle
    PlacedComponents::Own<Pawlo::Snailworm, Pawlo::Heal_Snigel, Pawlo::Heal_Turtle, Pawlo::GrabJoint,
                          Pawlo::TurtleFoot>(kGame);
    // treatments/: the budgie (its controller and the strand's drawing) and the worm
    PlacedComponents::Own<Pawlo::Heal_Undulat, Pawlo::UndulatStrand, Pawlo::Heal_Worm>(kGame);
    // the feeding (treatments/Feed_Animal.h, Food.h)
    PlacedComponents::Own<Pawlo::Feed_Scene, Pawlo::Feed_Animal, Pawlo::Food, Pawlo::MouthScript>(kGame);
    PlacedComponents::Own<Pawlo::Food_oldstyle>(
        kGame, PlacedComponents::Optional("the older food piece, which the fed animal neither finds nor feeds"));
    // treatments/: the guinea pig's brushing and the snake's egg
    PlacedComponents::Own<Pawlo::Heal_Marsvin, Pawlo::Toothbrush, Pawlo::ToothPasteButton, Pawlo::JunkBetweenTeeth,
                          Pawlo::Heal_Snakey, Pawlo::EggPiece, Pawlo::PushAway2D>(kGame);
    // treatments/: the frog and the iguana (FoodFly is the flies' plain buzzing kind, for a scene that wants
    // flies only to hold still under a finger; the iguana's own flies are LeguanFly)
    PlacedComponents::Own<Pawlo::Heal_Grodilainen, Pawlo::CreamTube, Pawlo::FrogCream, Pawlo::FrogSpot,
                          Pawlo::Heal_Leguan, Pawlo::LeguanFly>(kGame);
    PlacedComponents::Own<Pawlo::FoodFly>(kGame, PlacedComponents::Optional("flies that only hold still when "
                                                                            "touched; no treatment asks for them"));
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Pawlo::KillParticle>(
        kGame, PlacedComponents::Optional("every burst is built once with its scene and played again on each puff; "
                                          "none is a one-shot copy that should go when it ends"));
    PlacedComponents::Own<Pawlo::ChangeColorOfMat>(
        kGame, PlacedComponents::Optional("no scene cycles a material through colours; the tints change in "
                                          "their controllers"));
    PlacedComponents::Own<Pawlo::RemoveIfNotVisible>(
        kGame, PlacedComponents::Optional("no piece is copied in off screen; the iguana's flung flies go by "
                                          "themselves below it, the fleas into their jar"));
    PlacedComponents::Own<Pawlo::Flask>(kGame,
                                        PlacedComponents::Optional("an older flask that no scene controller uses"));
    PlacedComponents::Own<Pawlo::BugTest>(kGame, PlacedComponents::Optional("a developer's test of copying objects"));
    PlacedComponents::Own<Pawlo::animationOffset>(
        kGame, PlacedComponents::Optional("no scene holds copies of one looping legacy clip to put out of step; the "
                                          "turtle's legs wiggle after waits of their own"));
    PlacedComponents::Own<Pawlo::SetDHPos2Cam>(
        kGame, PlacedComponents::Optional("the scenes are built in code and set each piece at the camera's height "
                                          "as they place it"));
    PlacedComponents::Own<Pawlo::MakePixelPerfectStandalone>(
        kGame, PlacedComponents::Optional("the figures and pictures take their pixel-perfect scale from the art's "
                                          "pixels per unit as they are built"));
    PlacedComponents::Own<Pawlo::MainSceneStarter>(
        kGame, PlacedComponents::Optional("the interface controller brings out the waiting room's animals itself "
                                          "when the room loads"));
    PlacedComponents::Own<Pawlo::ScrubObject_LegacyAnimations>(
        kGame, PlacedComponents::Optional("the rubbed-on tools (the bandage, the band-aid) step through sprite "
                                          "frames; none steps through legacy clips"));
    PlacedComponents::Own<Pawlo::GUI_BasicObject>(
        kGame, PlacedComponents::Optional("the screen's corners hold only buttons and the notch-placed loader; no "
                                          "picture is laid out there without taking touches"));
}

} // namespace

void RegisterGamesAnimalDoctor() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The sprite kit: the figures' day-and-night shader and the atlas frame lists.
    Pawlo::RegisterSpriteKit();
    // What entering and leaving the game do, handed to its content description.
    Pawlo::ShellBridge::InstallContentHooks();
    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("animal doctor");
    // The waiting room's components, by the names its scene data gives them.
    Pawlo::RegisterWaitingRoom();
    // The scenes: the intro (the main scene), the menu, the loader and the stand-ins the treatments
    // and the waiting room replace.
    Pawlo::RegisterDoctorScenes();
    // The frog's and the iguana's treatment types by their names.
    Pawlo::RegisterFrogAndIguana();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
