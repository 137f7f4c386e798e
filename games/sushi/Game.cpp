// The sushi restaurant's front door: what the game registers, in the order it does so.
#include "games/sushi/Game.h"

#include "games/sushi/counter/Clock.h"
#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/CounterFurniture.h"
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/developer/DeveloperOverlay.h"
#include "games/sushi/developer/LogViewer.h"
#include "games/sushi/developer/Marketing.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/RegisterFood.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/interface/AudioControllers.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/interface/MusicPlayer.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/interface/RegisterInterface.h"
#include "games/sushi/interface/RotationButton.h"
#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/kit/AudioController.h"
#include "games/sushi/kit/DeviceFilterObjects.h"
#include "games/sushi/kit/FollowCamera.h"
#include "games/sushi/kit/GeometryHelpers.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/kit/RegisterKit.h"
#include "games/sushi/kit/SceneUtils.h"
#include "games/sushi/kit/ScreenAdaptation.h"
#include "games/sushi/paths/MeshAlongPath.h"
#include "games/sushi/paths/PathManager.h"
#include "games/sushi/paths/RegisterPaths.h"
#include "games/sushi/paths/Spline.h"
#include "games/sushi/paths/SplineExtensions.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/Loader.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/SceneConfiguration.h"
#include "games/sushi/scenes/SceneStartEditorConfiguration.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/Decorations.h"
#include "games/sushi/stations/FadeQuad.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/Station.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolRiceSplash.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/SlicingTool.h"
#include "games/sushi/tools/SlicingToolAudioController.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"
#include "games/sushi/tools/shaping/ShaperTool.h"
#include "games/sushi/tools/shaping/ShaperToolAudioController.h"

#include "engine/core/PlacedComponents.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    // First argument of every Own call below, so all the types are listed under one name. It is
    // separate from kStaticsScope, "Maroki", which the game's static resets go by: changing one
    // does not change the other.
    constexpr const char* kGame = "sushi";
    // kit/
    PlacedComponents::Own<Maroki::AudioController, Maroki::DeviceLock, Maroki::DeviceLockFilterSwitchObjects,
                          Maroki::DeviceLockFilterManager, Maroki::TextureController, Maroki::FollowCamera,
                          Maroki::SimpleShadow, Maroki::TriggerArea, Maroki::MasterBehaviour, Maroki::detail::RootSteps,
                          Maroki::ParticleEffectsManager, Maroki::MessyParticles, Maroki::MessyParticleManager,
                          Maroki::AspectManager, Maroki::AspectRatioPositioner, Maroki::AspectRatioFilter,
                          Maroki::AspectRatioFOV, Maroki::AspectRatioViewBottom, Maroki::RenderingManager>(kGame);
    // paths/
    PlacedComponents::Own<Maroki::PlaygroundSpline, Maroki::CharacterPath, Maroki::CharacterPosition,
                          Maroki::PathManager, Maroki::PopulateOverPath, Maroki::SplineExtensionValueCurve>(kGame);
    // A reason is an argument of the call and so goes with every type in its template list. This
    // type has a call of its own to keep the reason off PathManager and the others above, which
    // are passed with none.
    PlacedComponents::Own<Maroki::SplineExtensionDirectionVector>(
        kGame, PlacedComponents::Later("the kitchen tools' plate switching and shape machine"));
    // Later takes free text for the person reading the report. Nothing links the words to the
    // class, so a change in how the type comes to be used needs a matching change here.
    PlacedComponents::Own<Maroki::SplineExtensionTriggerArea>(kGame, PlacedComponents::Later("an area along a path"));
    // Kept apart from the trigger area above because the reasons differ; in one template list the
    // two would share a single text.
    PlacedComponents::Own<Maroki::SplineExtensionEventArea>(kGame, PlacedComponents::Later("events along a path"));
    PlacedComponents::Own<Maroki::MeshFollowPath>(
        kGame, PlacedComponents::Later("an assembling tool: off while the game plays, its mesh stays"));
    // food/
    PlacedComponents::Own<Maroki::SceneFood, Maroki::Food, Maroki::TrayFood, Maroki::ShadowManager,
                          Maroki::FoodAudioController, Maroki::FoodManager, Maroki::FoodDraggerController,
                          Maroki::TrayManager, Maroki::TrayButton, Maroki::Fridge, Maroki::FryingPan>(kGame);
    // No second argument: a type passed this way has no explanation for being absent, so it should
    // be one that a scene places. The same holds for each call below that has kGame alone.
    PlacedComponents::Own<Maroki::TrayAudioController>(kGame);
    // The lists are written by hand. A new component class has to be added to one of them, with
    // its header in the includes at the top, or this function does not pass it to Own.
    PlacedComponents::Own<Maroki::FridgeRow, Maroki::FridgeCompartment, Maroki::FoodBox, Maroki::FoodLoader,
                          Maroki::VeganModeTransformFilter>(kGame);
    // stations/
    PlacedComponents::Own<Maroki::CameraManager, Maroki::BackgroundDoor, Maroki::MagicBackgroundWall,
                          Maroki::RotateObjects, Maroki::SinRotateObject, Maroki::SinRotateObjectInAxis,
                          Maroki::SinUpdateMaterialFloat, Maroki::ScrollTexture, Maroki::WindTrail,
                          Maroki::SetRenderQueue, Maroki::FadeQuad, Maroki::DoorStation, Maroki::FoodPreparationStation,
                          Maroki::FryingStation, Maroki::RollingStation, Maroki::PlatingStation, Maroki::ServingStation,
                          Maroki::ShapingStation, Maroki::Station, Maroki::StationManager>(kGame);
    // tools/
    PlacedComponents::Own<Maroki::PlatingTool, Maroki::RollingTool, Maroki::ShapeMachineExtruder, Maroki::ShapeMachine,
                          Maroki::ServingTool, Maroki::SlicingTool, Maroki::SlicingToolAudioController, Maroki::Tool,
                          Maroki::ToolEmpty, Maroki::ToolTest, Maroki::ToolRadio, Maroki::ToolManager, Maroki::ToolGUI,
                          Maroki::ToolGUISelectStation, Maroki::SelectStationToolGUI, Maroki::CharacterPokeTool,
                          Maroki::ToolGUIStations>(kGame);
    // One folder may be spread over several calls. These types get the same name and the same lack
    // of a reason as the tools above, so moving a type between such calls changes none of its
    // arguments.
    PlacedComponents::Own<Maroki::RollingArea, Maroki::RollingAudioController, Maroki::RollingToolRiceButton,
                          Maroki::RollingToolRiceSplash, Maroki::RollingToolSheetDispenser,
                          Maroki::RollingToolSheetDispenserTopSheet, Maroki::RollingToolSheetDispenserStack,
                          Maroki::ShapeMachineHose, Maroki::ShapePanelControlButton, Maroki::ShapeToolGUI>(kGame);
    // PolygonColliderOptimizer, which serves the shape machine too, is not in this list because it
    // needs a reason; it stands near the end of the function. A type that comes to need one should
    // move the same way, not be listed twice.
    PlacedComponents::Own<Maroki::ShaperTool, Maroki::ShaperToolAudioController, Maroki::ShapeCreator,
                          Maroki::ShapeMesh>(kGame);
    // interface/
    PlacedComponents::Own<Maroki::RestaurantAudioController, Maroki::StartScreenAudioController,

                          Maroki::RoomArrowButton, Maroki::StationNavigationGUI, Maroki::StationNavigationCornerButtons,
                          Maroki::GUIManager, Maroki::MusicPlayer, Maroki::RadioGUI,
                          Maroki::UiAnimationCurveRotationButton, Maroki::UiButton, Maroki::UiAnimationCurveButton,
                          Maroki::ViewportAnchor>(kGame);
    // counter/
    PlacedComponents::Own<Maroki::ConveyorBelt, Maroki::Meal, Maroki::PlateStack, Maroki::PresentationPlate,
                          Maroki::ServingChair, Maroki::ChopStickHolder, Maroki::Daruma, Maroki::Clock>(kGame);
    // Both kinds of component are listed: Clock above is a plain engine::Component run by the
    // engine, ConveyorBelt a MasterBehaviour stepped by the game's root. What steps a type has no
    // bearing on whether it belongs here.
    PlacedComponents::Own<Maroki::PlateSwitching, Maroki::FoodGrid, Maroki::PlatingFood>(kGame);
    // photo/
    PlacedComponents::Own<Maroki::PhotoCaptureController, Maroki::PhotoCamera, Maroki::DynamicPhotoCamera,
                          Maroki::BackdropImage, Maroki::PolaroidAnimator, Maroki::PhotoButton>(kGame);
    // developer/ (made in a developer run only)
    const auto developerRun = PlacedComponents::PlacedByCode(); // in a developer run only (--developer)
    // Six calls share the one developerRun value. It says that code makes these components, so
    // their absence from a normal run does not mean that a scene lost something.
    PlacedComponents::Own<Maroki::DebugGUI>(kGame, developerRun);
    PlacedComponents::Own<Maroki::DebugManager>(kGame, developerRun);
    PlacedComponents::Own<Maroki::FPSCounter>(kGame, developerRun);
    PlacedComponents::Own<Maroki::LogViewer>(kGame, developerRun);
    PlacedComponents::Own<Maroki::MarketingRoutines>(kGame, developerRun);
    // A new developer component belongs in this group and takes developerRun too. With kGame alone
    // it would have no reason to show in a run without --developer.
    PlacedComponents::Own<Maroki::VertGraphUpdater>(kGame, developerRun);
    // scenes/
    PlacedComponents::Own<Maroki::Game, Maroki::GameController, Maroki::LoaderController, Maroki::MainSceneController,
                          Maroki::SceneConfiguration, Maroki::SceneStartEditorConfigurationLoader>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Maroki::PolygonColliderOptimizer>(
        kGame, PlacedComponents::Later("the shape machine's simplified outline"));
    // A class apart from ViewportAnchor, which is listed under interface/ without a reason. This
    // one comes in after the scenes have loaded, so it needs its own entry.
    PlacedComponents::Own<Maroki::ViewportAnchor3D>(kGame, PlacedComponents::Later("the trash can's place on screen"));
}

} // namespace

// Runs the registrations in the order written and returns nothing, so a caller cannot tell a first
// call from a repeated one. New registrations go below the guard, or they would run again on each
// repeated call.
void RegisterGamesSushi() {
    // False before the first call, and kept as long as the process. No reset is registered for it
    // here, so ResetStatics at the end of a visit does not clear it: the types are registered once
    // per process, however many visits follow.
    static bool registered = false;
    if (registered) return;
    // Set before the work, not after it: if one of the calls below came back into this function,
    // it would return at the guard instead of starting the sequence again. True therefore means
    // started, not finished.
    registered = true;
    // The toolkit's asset and component types, by the names content files give.
    Maroki::RegisterKit();
    // The paths, their extensions and the customers' walks.
    Maroki::RegisterPaths();
    // The foods, the fridge, the tray, the shadows and the pan.
    Maroki::RegisterFood();
    // The sound sets, the music player and the radio.
    Maroki::RegisterInterface();
    // The root, the way out, the loader, the stations and the three scenes (the root wakes first).
    Maroki::RegisterSushiScenes();
    // The roll mat's sheet clips' events.
    Maroki::RegisterSheetDispenserEvents();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
