// The nature sandbox's front door: what the game registers, in the order it does so.
#include "games/nature/Game.h"

#include "games/nature/base/CullableCamera.h"
#include "games/nature/base/GameController.h"
#include "games/nature/base/RegisterBase.h"
#include "games/nature/base/SimplyTween.h"
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/behaviour/AnimationSoundFx.h"
#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/Bones.h"
#include "games/nature/behaviour/FlyerBehaviour.h"
#include "games/nature/behaviour/GroundBehaviours.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/behaviour/WolfBehaviour.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/CameraFade.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ScreenShotCameraController.h"
#include "games/nature/camera/SkyboxRender.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalFade.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/ecosystem/FoodTemplates.h"
#include "games/nature/ecosystem/QuarryFoodGameObject.h"
#include "games/nature/gui/BottomBar.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiAlignment.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/GuiElement.h"
#include "games/nature/gui/GuiTypes.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/MagnifyingGlass.h"
#include "games/nature/gui/MotionComponents.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/ToolBar.h"
#include "games/nature/gui/ToolBarView.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/TreeToolButton.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/scenes/DeveloperReadouts.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/LoaderController.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/NatureTool.h"
#include "games/nature/tools/NatureTools.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/RemoveTreeTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/TreeTool.h"
#include "games/nature/tools/ZoomTool.h"
#include "games/nature/world/Ambience.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/CameraToolIndicator.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/LightController.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/NatureSegment.h"
#include "games/nature/world/PlainSky.h"
#include "games/nature/world/SceneComponents.h"
#include "games/nature/world/SegmentWater.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/TextureController.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/WorldMaterials.h"

#include "engine/core/PlacedComponents.h"
#include "games/kit/scene/EngineAnalyticsOff.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "nature";
    // base/
    PlacedComponents::Own<Feldra::Runtime::Nature::CullableCamera, Feldra::SimplyTween>(kGame);
    // world/
    PlacedComponents::Own<Feldra::Ambience, Feldra::Runtime::Nature::AudioHub, Feldra::LightController, Feldra::Moon,
                          Feldra::Runtime::Nature::NatureController, Feldra::Runtime::Nature::NatureSegment,
                          Feldra::Spawner, Feldra::RandomAnimation, Feldra::Runtime::Nature::SegmentWater,
                          Feldra::Runtime::Nature::SubFoilageController, Feldra::TextureController,
                          Feldra::Runtime::Nature::TreeController, Feldra::ShadowFilter>(kGame);
    PlacedComponents::Own<Feldra::PlainSky>(
        kGame, PlacedComponents::Optional("each camera's SkyboxRender draws the sky with its dome and shader"));
    PlacedComponents::Own<Feldra::Runtime::Nature::FoodInventoryController>(kGame);
    // camera/
    PlacedComponents::Own<Feldra::Runtime::Camera::CameraController, Feldra::Runtime::Camera::CameraFade,
                          Feldra::Runtime::Camera::CameraRotation, Feldra::Runtime::Camera::OverViewCameraController,
                          Feldra::Runtime::Camera::ZoomViewCameraController>(kGame);
    // camera/: the photo camera and the sky drawn for each camera
    PlacedComponents::Own<Feldra::Runtime::Camera::ScreenShotCameraController, Feldra::Runtime::Camera::SkyboxRender,
                          Feldra::Runtime::Camera::SkyboxCameraController>(kGame);
    // gui/: the photo's preview
    PlacedComponents::Own<Feldra::Runtime::Gui::PhotoPreview>(kGame);
    // ecosystem/: the habitat grid and the animal registry
    PlacedComponents::Own<Feldra::Runtime::Nature::BioGrid, Feldra::Runtime::Nature::AnimalController>(kGame);
    // ecosystem/: the food (its templates wait under the scene)
    PlacedComponents::Own<Feldra::Runtime::Nature::FoodGameObject>(kGame);
    PlacedComponents::Own<Feldra::Runtime::Nature::QuarryFoodGameObject>(
        kGame, PlacedComponents::Optional("a food whose removal a listener takes; nothing in the game sets one"));
    // tools/
    PlacedComponents::Own<Feldra::Runtime::Nature::CameraTool, Feldra::Runtime::Nature::DigTool,
                          Feldra::Runtime::Nature::FoodTool, Feldra::Runtime::Nature::NatureTool,
                          Feldra::Runtime::Nature::RaiseTool, Feldra::Runtime::Nature::RemoveTreeTool,
                          Feldra::Runtime::Nature::ToolController, Feldra::Runtime::Nature::TreeTool,
                          Feldra::Runtime::Nature::ZoomTool>(kGame);
    // gui/
    PlacedComponents::Own<
        Feldra::Runtime::Gui::BottomBar, Feldra::Runtime::Gui::Button, Feldra::Runtime::Gui::ButtonView,
        Feldra::Runtime::Gui::GuiAlignment, Feldra::Runtime::Gui::GuiController, Feldra::Runtime::Gui::GuiElement,
        Feldra::Runtime::Gui::LogoController, Feldra::Runtime::Gui::LogoBirdSoundController,
        Feldra::Runtime::Gui::OverViewToolBarView, Feldra::Runtime::Gui::OverViewToolBar,
        Feldra::Runtime::Gui::PlayButton, Feldra::Runtime::Gui::BackButton, Feldra::Runtime::Gui::HomeButton,
        Feldra::Runtime::Gui::CloseButton, Feldra::Runtime::Gui::FadeButton, Feldra::Runtime::Gui::CameraButton,
        Feldra::Runtime::Gui::ToolBar, Feldra::Runtime::Gui::ToolBarView, Feldra::Runtime::Gui::TreeButton,
        Feldra::Runtime::Gui::TreeBarView, Feldra::Runtime::Gui::TreeBar, Feldra::Runtime::Gui::TreeToolButton,
        Feldra::Runtime::Gui::ZoomInToolBarView, Feldra::Runtime::Gui::ZoomInToolBar>(kGame);
    // gui/: the zoom tool's lens and the button it lives in; the two motion components wait for a scene
    PlacedComponents::Own<Feldra::Runtime::Gui::MagnifyingGlass, Feldra::Runtime::Gui::ZoomToolButton>(kGame);
    PlacedComponents::Own<Feldra::Runtime::Gui::Rotate>(
        kGame, PlacedComponents::Optional("a steady spinner no scene of the game places yet"));
    PlacedComponents::Own<Feldra::Runtime::Gui::RotationButton>(
        kGame, PlacedComponents::Optional("a peeking tab whose operations nothing in the game calls"));
    // scenes/
    PlacedComponents::Own<Feldra::LoaderController, Feldra::IntroController, Feldra::FrameRate>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    // The developer readouts, in developer mode.
    PlacedComponents::Own<Feldra::FPSCounter>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Version>(kGame, PlacedComponents::PlacedByCode());
    // The ground animals' behaviours, on the animals the registry spawns where the child works.
    PlacedComponents::Own<Feldra::Runtime::Nature::TerrestrialBehaviour>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Runtime::Nature::WolfBehaviour>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Runtime::Nature::BeaverBehaviour>(kGame, PlacedComponents::PlacedByCode());
    // Every animal's steering and the bird's behaviour, on the animals the registry spawns.
    PlacedComponents::Own<Feldra::Runtime::Nature::Movement>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Runtime::Nature::FlyerBehaviour>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::CameraToolIndicator>(kGame);
    // The tool bar's animal icons, on its strips.
    PlacedComponents::Own<Feldra::Runtime::Gui::AnimalIcon>(kGame);
    // An animal's look, fade, bones, clip sounds and bone scales, on the animals the registry spawns.
    PlacedComponents::Own<Feldra::Runtime::Nature::AnimalGameObject>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Runtime::Nature::AnimalFade>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Runtime::Nature::Bones>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::Runtime::Nature::AnimationSoundFx>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::TransformScaleRandomizer>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Feldra::EditorDeviceOverlay>(kGame, PlacedComponents::Optional("no fields and no behaviour"));
    PlacedComponents::Own<Feldra::ShowPositionGizmo>(
        kGame, PlacedComponents::Optional("an editor's marker that does nothing in the game"));
    PlacedComponents::Own<Feldra::GameController>(
        kGame, PlacedComponents::Optional("no fields; only its static reset is used"));
}

} // namespace

void RegisterGamesNature() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    Feldra::RegisterBase();
    // The world's ground, water and tree shaders, so that the loader's warm-up finds them.
    Feldra::Runtime::Nature::RegisterWorldShaders();
    // The sky's shaders: the moon's cut-off and the stand-in sky's blend of two sky textures.
    Feldra::Moon::RegisterShader();
    Feldra::PlainSky::RegisterShader();
    // The sky each camera draws: the cycle's two sky pictures mixed by its progress.
    Feldra::Runtime::Camera::SkyboxRender::RegisterShader();
    // The habitat grid and the animal registry, found by name in the scenes.
    Feldra::Runtime::Nature::RegisterHabitatGridTypes();
    // The food items and their shader.
    Feldra::Runtime::Nature::RegisterFoodTypes();
    // The tool controller, the tools and the plain lens, found by name in the scenes.
    Feldra::Runtime::Nature::RegisterNatureTools();
    // The ground animals' behaviours, found by name in the animal templates.
    Feldra::Runtime::Nature::RegisterGroundBehaviours();
    // The animal templates' look, fade, bones and clip sounds, the animals' shaders and clip events.
    Feldra::Runtime::Nature::RegisterAnimalTemplateTypes();
    // The interface's controller, buttons, bars, views and home screen, found by name in the scenes.
    Feldra::Runtime::Gui::RegisterGuiTypes();
    // The engine's own analytics go off before the app's first scene (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("nature");
    // The scenes: the loader the shell opens by the content description's main scene, and "Main".
    Feldra::RegisterNatureScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
