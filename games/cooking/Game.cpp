// The cooking kitchen's front door: what the game registers, in the order it does so.
#include "games/cooking/Game.h"

#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/CharacterEyesController.h"
#include "games/cooking/character/CharacterLoader.h"
#include "games/cooking/character/CharacterMouth.h"
#include "games/cooking/character/RegisterCharacter.h"
#include "games/cooking/food/FoodBodies.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodCounter.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/PlateDrag.h"
#include "games/cooking/food/RegisterFoodModel.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/Diagnostics.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/kit/RegisterCookingKit.h"
#include "games/cooking/kit/RegisterSceneKit.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TimeTrailRenderer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kit/ViewportAnchors.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/physics/TestComponents.h"
#include "games/cooking/scenes/Buttons.h"
#include "games/cooking/scenes/CharacterSelect.h"
#include "games/cooking/scenes/CuttingBoardScene.h"
#include "games/cooking/scenes/Flow.h"
#include "games/cooking/scenes/FoodHookup.h"
#include "games/cooking/scenes/GameScenes.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/PlaceTray.h"
#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/scenes/ShellBridge.h"
#include "games/cooking/scenes/TestGui.h"
#include "games/cooking/stations/Boiler.h"
#include "games/cooking/stations/DeepFryer.h"
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/stations/Juicer.h"
#include "games/cooking/stations/Oven.h"
#include "games/cooking/stations/PanButter.h"
#include "games/cooking/stations/RegisterStations.h"
#include "games/cooking/tools/Knife.h"
#include "games/cooking/tools/RegisterTools.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"
#include "games/cooking/tray/TrayController.h"
#include "games/cooking/tray/TrayFood.h"
#include "games/cooking/tray/TrayItem.h"
#include "games/cooking/tray/TraySpot.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "hosting/project/GameContentInfos.h"

#include "engine/core/PlacedComponents.h"
#include "engine/core/QualitySettings.h"

namespace {

// While the kitchen is open its characters are skinned with four bones a vertex.
void InstallContentHooks() {
    Brasko::ContentInfo::willActivate = [] {
        Brasko::ShellBridge::_PreviousSkinWeight = engine::QualitySettings::skinWeights();
        engine::QualitySettings::SetSkinWeights(engine::SkinWeights::FourBones);
    };
    Brasko::ContentInfo::didDeactivate = [] {
        engine::QualitySettings::SetSkinWeights(Brasko::ShellBridge::_PreviousSkinWeight);
    };
}

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "cooking";
    // kit/
    PlacedComponents::Own<Brasko::SelectionAudioHub, Brasko::GameAudioHub, Brasko::GameCamera, Brasko::GuiCamera,
                          Brasko::CullableCamera, Brasko::FadeQuad, Brasko::MusicPlayer, Brasko::ParticleEffect,
                          Brasko::ParticleHub, Brasko::LimitParticles, Brasko::VovadiDudov, Brasko::TimeTrailRenderer,
                          Brasko::DedozaZazad, Brasko::ViewportAnchor, Brasko::ViewportAnchor3D>(kGame);
    // tray/ (and its camera and the shakers' particle relay, placed with it)
    PlacedComponents::Own<Brasko::TrayController, Brasko::TrayPlate, Brasko::TrayTemporarySpot, Brasko::TrayFood,
                          Brasko::TrayShadow, Brasko::TrayItem, Brasko::TraySceneLink, Brasko::TrayCamera,
                          Brasko::ParticleDelegate>(kGame);
    // physics/
    // food/
    PlacedComponents::Own<Brasko::FoodBody, Brasko::FoodShape, Brasko::FoodController, Brasko::FoodDrag,
                          Brasko::FoodDragBase, Brasko::FoodGameObject>(kGame);
    // tools/
    PlacedComponents::Own<Brasko::NinjaSwordController, Brasko::CuttingBoardController, Brasko::SliceSplashEffect,
                          Brasko::ToolRootController, Brasko::GroundMarker, Brasko::LeftWallMarker,
                          Brasko::RightWallMarker, Brasko::ToolFoodSpawner, Brasko::SafeSpotMarker>(kGame);
    PlacedComponents::Own<Brasko::TrailPool, Brasko::PoolableTrail, Brasko::NullTrailPoolable>(kGame);
    PlacedComponents::Own<Brasko::SelectedFoodSpawner>(kGame, PlacedComponents::Later("the cooking tools' scenes"));
    PlacedComponents::Own<Brasko::Pool>(kGame, PlacedComponents::Optional("the base of the trail pool"));
    PlacedComponents::Own<Brasko::BubblesPool, Brasko::PoolableParticles, Brasko::NullBubblesPoolable>(kGame);
    // character/
    PlacedComponents::Own<Brasko::CharacterLoader, Brasko::CharacterController, Brasko::CharacterEyesController,
                          Brasko::CharacterMouth>(kGame);
    // stations/
    PlacedComponents::Own<Brasko::DeepFryerController, Brasko::DeepFryerBasket, Brasko::DeepFryingFood,
                          Brasko::DeepFryerHeater, Brasko::DeepFryerMeter, Brasko::FryerOil, Brasko::OvenController,
                          Brasko::EggClock, Brasko::JuicerController, Brasko::LiquidStream, Brasko::JuicerSplash,
                          Brasko::JuicerDrink, Brasko::FoodScaner>(kGame);
    PlacedComponents::Own<Brasko::OvenFood>(
        kGame, PlacedComponents::Optional("kept as it has always been: the oven gives no food one"));
    // stations/: the frying pan and the boiler
    PlacedComponents::Own<Brasko::FryingPanController, Brasko::FryingFood, Brasko::PanBubbles, Brasko::ButterColor,
                          Brasko::Butter, Brasko::AnimateButterColor, Brasko::AnimateHeat, Brasko::CookingPanBlender,
                          Brasko::FryinPanSoundFX, Brasko::BoilerController, Brasko::BoilWater, Brasko::BoilingFood,
                          Brasko::BoilingBubbleGroup, Brasko::AnimateHeatBoiler>(kGame);
    // scenes/
    PlacedComponents::Own<Brasko::HardwareButtons, Brasko::GUIButton, Brasko::TouchStealer, Brasko::StartMenuTest,
                          Brasko::CharacterSelectButton, Brasko::SelectMenuButton, Brasko::PlayButton,
                          Brasko::CharacterSelectHomeButton, Brasko::CornerHomeButton, Brasko::IntroController,
                          Brasko::Loading, Brasko::MainSceneController, Brasko::CookingSceneController,
                          Brasko::KeepPreviousSceneTransition, Brasko::CharacterViewController, Brasko::GameController,
                          Brasko::ToolLoader, Brasko::GUIController, Brasko::BackButton, Brasko::TrayButton,
                          Brasko::CloseTrayButton, Brasko::LoaderParticles>(kGame);
    // "Game"'s device settings and developer readouts, the food's shadows, counter and hook-up.
    PlacedComponents::Own<Brasko::SimplyLimiter, Brasko::QualitySet, Brasko::FrameRate, Brasko::TextureController,
                          Brasko::FPSCounter, Brasko::Version, Brasko::FoodShadow, Brasko::FoodCounter,
                          Brasko::FoodHookup>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Brasko::PlateDrag>(
        kGame, PlacedComponents::Optional("no scene holds a plate body: the tray's plates are the tray's to scroll"));
    PlacedComponents::Own<Brasko::CharacterSelectController>(kGame,
                                                             PlacedComponents::Optional("no fields and no behaviour"));
    PlacedComponents::Own<Brasko::BodyClicker>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::FoodGameObjectTest>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::ForceToMouse>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::LiquidPourer>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::ParticleClicker>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::SoftBody>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::SoftMesh>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::TestGui>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
    PlacedComponents::Own<Brasko::TestParticleEmitter>(
        kGame, PlacedComponents::Optional("a developer's physics test outside the game's flow"));
}

} // namespace

void RegisterGamesCooking() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Entering and leaving through the shell's content description.
    InstallContentHooks();
    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("cooking");

    // The toolkit: touch priorities and records, collider buttons, the sound player, the limits.
    Brasko::RegisterCookingKitTypes();
    // The physics facade: the kitchen's names, layers and filter rule over the shared 2-D physics.
    Brasko::RegisterPhysics();
    // The food model: blueprints and taste tables, by the type names their content files give.
    Brasko::RegisterFoodModel();
    // The knife, the cutting board and the slice splash.
    Brasko::RegisterTools();
    // The eater: its types and the particle entry points its clips call.
    Brasko::RegisterCharacter();
    // The deep fryer, the oven with its egg clock, the juicer with its stream, glass and scanner.
    Brasko::RegisterStations();
    // The scene toolkit (fades, cameras, anchors, music, sound banks) and the scenes: intro,
    // character select, loading, the kitchen and its tool scenes.
    Brasko::RegisterSceneKitTypes();
    Brasko::RegisterCookingScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
