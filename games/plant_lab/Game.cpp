// The plant lab's front door: what the game registers, in the order it does so.
#include "games/plant_lab/Game.h"

#include "games/plant_lab/base/AppContent.h"
#include "games/plant_lab/base/AppContentSelector.h"
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/RegisterBase.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/catalogue/RegisterCatalogue.h"
#include "games/plant_lab/character/AccessoryManager.h"
#include "games/plant_lab/character/AccessoryTemplate.h"
#include "games/plant_lab/character/AttachmentPointKinds.h"
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterAudioHub.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterEventReceiver.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/EyeAccessory.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MouthAccessory.h"
#include "games/plant_lab/character/ParticleSystemHub.h"
#include "games/plant_lab/character/RegisterLegsParts.h"
#include "games/plant_lab/character/StrengthBasedParticleEffect.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/chart_and_toys/ExplodingMushroom.h"
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"
#include "games/plant_lab/chart_and_toys/RegisterToys.h"
#include "games/plant_lab/chart_and_toys/ToyManager.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/CameraManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/BasicButton.h"
#include "games/plant_lab/kit/DeveloperMeters.h"
#include "games/plant_lab/kit/FPSMeter.h"
#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/LabFloorShaders.h"
#include "games/plant_lab/kit/Lane.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/MemoryMeter.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/PlantTemplate.h"
#include "games/plant_lab/kit/RegisterLooksKit.h"
#include "games/plant_lab/kit/RegisterTouchKit.h"
#include "games/plant_lab/kit/RunSimmulator.h"
#include "games/plant_lab/kit/SceneAudioHub.h"
#include "games/plant_lab/kit/SoundOverScenes.h"
#include "games/plant_lab/kit/TestColor.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/kit/UiButton.h"
#include "games/plant_lab/kit/ViewportAnchor.h"
#include "games/plant_lab/kit/ViewportAnchor3D.h"
#include "games/plant_lab/plants/Pot.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/PottedPlantManager.h"
#include "games/plant_lab/plants/RegisterPlants.h"
#include "games/plant_lab/plants/SeedlingManager.h"
#include "games/plant_lab/plants/ShadowManager.h"
#include "games/plant_lab/scenes/BugEyes.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/FadeQuad.h"
#include "games/plant_lab/scenes/GroundDeformer.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabClock.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabFly.h"
#include "games/plant_lab/scenes/LabPlantShadow.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/LabShelf.h"
#include "games/plant_lab/scenes/LabShelfShadows.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/TitleScenes.h"
#include "games/plant_lab/scenes/VicinityGraph.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/TagManager.h"

#include "engine/core/PlacedComponents.h"
#include "engine/core/Resources.h"

namespace {

// The game's layer names come from its content description, which the shell reads.
void InstallLayerMapShell() {
    using ShellLayers = PipkinApp::Content::LayerMask;
    Gruvio::LayerMask::Shell shell;
    shell.map = [] {
        auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Gruvio/ContentInfo");
        if (!info || !info->m_TagManager) return Gruvio::LayerMask::Names{};
        return info->m_TagManager->layers;
    };
    shell.nameToLayer = [](const auto& map, const std::string& name) { return ShellLayers::NameToLayer(map, name); };
    shell.layerToName = [](const auto& map, int layer) { return ShellLayers::LayerToName(map, layer); };
    shell.getMask = [](const auto& map, const auto& names) { return ShellLayers::GetMask(map, names); };
    Gruvio::LayerMask::InstallShell(std::move(shell));
}

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "plant_lab";
    // base/
    PlacedComponents::Own<Gruvio::AppContent, Gruvio::AppContentSelector, Gruvio::UpdateManagedBehaviour,
                          Gruvio::UpdateManager>(kGame);
    // kit/
    PlacedComponents::Own<Gruvio::AmbienceSnippetsContent, Gruvio::AudioHub, Gruvio::BasicButton, Gruvio::SceneAudioHub,
                          Gruvio::LabAudioHub, Gruvio::DedozaZazad, Gruvio::TouchSystem, Gruvio::UiAnimationCurveButton,
                          Gruvio::ViewportAnchor>(kGame);
    PlacedComponents::Own<Gruvio::ViewportAnchor3D>(
        kGame, PlacedComponents::Optional("pins a world object to the view once; the lab's props stand in the room the "
                                          "camera pans over"));
    // game/
    PlacedComponents::Own<Gruvio::AnimationCurveManager, Gruvio::CameraManager, Gruvio::GameManager>(kGame);
    // character/ (the plant templates carry the plant and its parts)
    PlacedComponents::Own<Gruvio::CharacterPlant, Gruvio::CharacterAnimator, Gruvio::CharacterAttachmentPoints,
                          Gruvio::CharacterBody, Gruvio::CharacterEventReceiver, Gruvio::CharacterEye,
                          Gruvio::CharacterLeg, Gruvio::CharacterLookAt, Gruvio::CharacterNurtureEffects,
                          Gruvio::CharacterProceduralLegs, Gruvio::JiggleBone>(kGame);
    PlacedComponents::Own<Gruvio::CollisionManager>(kGame);
    PlacedComponents::Own<Gruvio::PottedPlantManager, Gruvio::Pot, Gruvio::PottedPlant, Gruvio::PottedPlantMeter,
                          Gruvio::SeedlingManager>(kGame);
    Gruvio::RegisterLegsParts(kGame);
    PlacedComponents::Own<Gruvio::ToyManager, Gruvio::ExplodingMushroom, Gruvio::WateringCan, Gruvio::Cistern>(kGame);
    // The title's logo parts and play's sound; the water in the can.
    PlacedComponents::Own<Gruvio::LogoInteractiveObject, Gruvio::SoundOverScenes, Gruvio::LiquidCondiment>(kGame);
    // scenes/
    PlacedComponents::Own<Gruvio::LabController, Gruvio::LabCameraController, Gruvio::SceneController>(kGame);
    PlacedComponents::Own<Gruvio::LabCamera, Gruvio::FadeQuad, Gruvio::TutorialManager, Gruvio::LabWorkStation>(kGame);
    PlacedComponents::Own<Gruvio::MainSceneController, Gruvio::IntroController, Gruvio::TitleCamera, Gruvio::Logo,
                          Gruvio::TitleEyeController, Gruvio::TitleController, Gruvio::LoaderController>(kGame);
    // The lab's denting floor, its shelves' shadows and the fly (PlaceLabFloorAndFly.h).
    PlacedComponents::Own<Gruvio::GroundDeformer, Gruvio::LabShelfShadowManager, Gruvio::Fly, Gruvio::FlyPOI,
                          Gruvio::BugEyes>(kGame);
    PlacedComponents::Own<Gruvio::ShadowManager, Gruvio::LabPlantShadow, Gruvio::LabShelf, Gruvio::Clock,
                          Gruvio::LabVicinity>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    PlacedComponents::Own<Gruvio::GlobalAppContent>(
        kGame, PlacedComponents::Optional("edition content with nothing more to it"));
    PlacedComponents::Own<Gruvio::AppContentSelectorGODisabler>(
        kGame, PlacedComponents::Optional("an edition switch no scene of this edition has"));
    PlacedComponents::Own<Gruvio::AppContentSelectorMeshChanger>(
        kGame, PlacedComponents::Optional("an edition switch no scene of this edition has"));
    PlacedComponents::Own<Gruvio::AppContentSelectorProductInfoOverride>(
        kGame, PlacedComponents::Optional("no fields and no behaviour"));
    PlacedComponents::Own<Gruvio::EditorContentSelector>(
        kGame, PlacedComponents::Optional("for the editing tools, no behaviour in the game"));
    PlacedComponents::Own<Gruvio::DeveloperMeters>(
        kGame, PlacedComponents::Optional("the lab's gauges, placed in developer mode only"));
    PlacedComponents::Own<Gruvio::FPSMeter>(
        kGame, PlacedComponents::Optional("the lab's gauges, placed in developer mode only"));
    PlacedComponents::Own<Gruvio::MemoryMeter>(
        kGame, PlacedComponents::Optional("the lab's gauges, placed in developer mode only"));
    PlacedComponents::Own<Gruvio::TestColor>(kGame, PlacedComponents::Optional("a developer's test, placed by hand"));
    PlacedComponents::Own<Gruvio::Lane>(kGame,
                                        PlacedComponents::Optional("a developer's walking test, placed by hand"));
    PlacedComponents::Own<Gruvio::RunSimmulator>(
        kGame, PlacedComponents::Optional("a developer's walking test, placed by hand"));
    PlacedComponents::Own<Gruvio::UiButton>(kGame, PlacedComponents::Later("the scene flow's interface back button"));
    PlacedComponents::Own<Gruvio::CharacterAudioHub>(kGame, PlacedComponents::Later("the plants' voice hubs"));
    // The plants' looks: the scene's hubs and accessory manager, the accessories and their points
    // the plants wear.
    PlacedComponents::Own<Gruvio::ParticleSystemHub, Gruvio::MaterialHub, Gruvio::AccessoryManager, Gruvio::Accessory,
                          Gruvio::EyeAccessory, Gruvio::MouthAccessory, Gruvio::AttachmentPoint,
                          Gruvio::EyeAttachmentPoint, Gruvio::JigglyAttachmentPoint, Gruvio::MouthAttachmentPoint>(
        kGame);
    PlacedComponents::Own<Gruvio::AnimatedAccessory>(
        kGame, PlacedComponents::Optional("the base of the eyes and mouths, worn as either"));
    PlacedComponents::Own<Gruvio::FloatyAttachmentPoint>(kGame,
                                                         PlacedComponents::Later("the potted plants' floating blobs"));
    PlacedComponents::Own<Gruvio::FlowPivot>(kGame, PlacedComponents::Later("the water tank's drain pipe"));
    // The chart scene and the lab's hanging chart (scenes/ChartScene.h).
    PlacedComponents::Own<Gruvio::ChartSceneController, Gruvio::ChartPlant, Gruvio::ChartLine, Gruvio::ChartInfoBox,
                          Gruvio::ChartCareIcon, Gruvio::ChartOpener, Gruvio::ChartAudioHub>(kGame);
    PlacedComponents::Own<Gruvio::CloningMachineAudioHub>(kGame,
                                                          PlacedComponents::Later("the cloning station's sound hub"));
    PlacedComponents::Own<Gruvio::CrossBreedAudioHub>(
        kGame, PlacedComponents::Later("the cross-breeding station's sound hub"));
    PlacedComponents::Own<Gruvio::GrowLightAudioHub>(kGame,
                                                     PlacedComponents::Later("the grow-light station's sound hub"));
    PlacedComponents::Own<Gruvio::NutritionAudioHub>(kGame,
                                                     PlacedComponents::Later("the nutrition station's sound hub"));
    PlacedComponents::Own<Gruvio::WaterTankAudioHub>(kGame,
                                                     PlacedComponents::Later("the water-tank station's sound hub"));
}

} // namespace

void RegisterGamesPlantLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("plant lab");
    // The frame (update manager, type list), pools, clock, layer map, edition and clean-up.
    Gruvio::RegisterBase();
    InstallLayerMapShell();
    // The sound library, its front and the sound hubs.
    Gruvio::RegisterAudioLibrary();
    // The plants' and the room's shaders.
    Gruvio::RegisterPlantShaders();
    // The lab floor's mound under a finger and the shelves' shadows.
    Gruvio::RegisterLabFloorShaders();
    // The plants' material hub and the scene's particle hub with its template builder.
    Gruvio::RegisterLooksKit();
    // The plant templates, by the template name their content files give.
    Gruvio::RegisterPlantTemplate();
    // The hubs of plants, accessories and voice-to-mouth animations.
    Gruvio::RegisterCatalogue();
    // The game manager (which the exit clean-up lets go) and the scene's camera and curve managers.
    Gruvio::RegisterGameManager();
    Gruvio::RegisterSceneManagers();
    // The plant character and its parts, and the plant templates dressed as characters.
    Gruvio::RegisterCharacter();
    // The plants' accessories, their attachment points and the accessory templates.
    Gruvio::RegisterAccessoryTemplate();
    // The toolkit's touch library and touch system, buttons, screen adaptation and developer
    // components.
    Gruvio::RegisterTouchKit();
    // The potted plants: their forms, clips and the pots' components.
    Gruvio::RegisterPlants();
    // The lab's toys: the mushrooms and their manager, the watering can and the cistern.
    Gruvio::RegisterToys();
    // The scene controllers, the lab's pieces and the scene "Lab".
    Gruvio::RegisterLabScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
