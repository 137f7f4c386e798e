// The elements lab's front door: what the game registers, in the order it does so.
#include "games/elements_lab/Game.h"

#include "games/elements_lab/audio_and_effects/BlobCameraShake.h"
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"
#include "games/elements_lab/audio_and_effects/BlobElectricity.h"
#include "games/elements_lab/audio_and_effects/BlobFlashes.h"
#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"
#include "games/elements_lab/audio_and_effects/BlobLightning.h"
#include "games/elements_lab/audio_and_effects/BlobRain.h"
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/audio_and_effects/BlobSnow.h"
#include "games/elements_lab/audio_and_effects/BlobSplat.h"
#include "games/elements_lab/audio_and_effects/BlobSplatController.h"
#include "games/elements_lab/audio_and_effects/KillTimer.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"
#include "games/elements_lab/audio_and_effects/MiniBlobFace.h"
#include "games/elements_lab/audio_and_effects/MiniBlobShadow.h"
#include "games/elements_lab/audio_and_effects/RegisterEffects.h"
#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobCollider.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobMagnet.h"
#include "games/elements_lab/creature/BlobOutgrowth.h"
#include "games/elements_lab/creature/BlobShadow.h"
#include "games/elements_lab/creature/BlobSmoke.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/creature/BlobWaterLimit.h"
#include "games/elements_lab/creature/RegisterBodies.h"
#include "games/elements_lab/creature/RegisterController.h"
#include "games/elements_lab/creature/RegisterFace.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/DeviceLockFilter.h"
#include "games/elements_lab/kit/EffectGroup.h"
#include "games/elements_lab/kit/FPSCounter.h"
#include "games/elements_lab/kit/FPSMeter.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/MemoryMeter.h"
#include "games/elements_lab/kit/ParticleDelegate.h"
#include "games/elements_lab/kit/RegisterAudio.h"
#include "games/elements_lab/kit/RegisterKit.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/kit/ShadowDepth.h"
#include "games/elements_lab/kit/ZintraShaders.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/BodyGravityScale.h"
#include "games/elements_lab/lab/BopAnimation.h"
#include "games/elements_lab/lab/ChartRope.h"
#include "games/elements_lab/lab/ChartVeil.h"
#include "games/elements_lab/lab/CheckPlayerPrefs.h"
#include "games/elements_lab/lab/Clock.h"
#include "games/elements_lab/lab/CongratulationsController.h"
#include "games/elements_lab/lab/DisplayIntervalAnimator.h"
#include "games/elements_lab/lab/Follow.h"
#include "games/elements_lab/lab/ForParents.h"
#include "games/elements_lab/lab/GUIController.h"
#include "games/elements_lab/lab/LabDrag.h"
#include "games/elements_lab/lab/LabIntro.h"
#include "games/elements_lab/lab/LabShelfCollider.h"
#include "games/elements_lab/lab/MoveIntervalAnimator.h"
#include "games/elements_lab/lab/PlayButton.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/RegisterLabRoom.h"
#include "games/elements_lab/lab/RegisterTitleComponents.h"
#include "games/elements_lab/lab/RotationAnimator.h"
#include "games/elements_lab/lab/ScaleParticles.h"
#include "games/elements_lab/lab/ScreenFade.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/lab/ShadowVolume.h"
#include "games/elements_lab/lab/TitleCamera.h"
#include "games/elements_lab/lab/TitleEyeController.h"
#include "games/elements_lab/lab/ToolButton.h"
#include "games/elements_lab/lab/ToyBox.h"
#include "games/elements_lab/lab/ToyMagnetic.h"
#include "games/elements_lab/lab/ToyShadow.h"
#include "games/elements_lab/lab/ToyTemplates.h"
#include "games/elements_lab/lab/UVFrameAnimator.h"
#include "games/elements_lab/lab/ViewportAnchor.h"
#include "games/elements_lab/lab/WaveAnimator.h"
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/physics/ToyDrag.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/IntroController.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabDeveloperPage.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/BlobCamera.h"
#include "games/elements_lab/table/ElementDisplay.h"
#include "games/elements_lab/table/EvolutionIcon.h"
#include "games/elements_lab/table/FrameCapture.h"
#include "games/elements_lab/table/GridComponent.h"
#include "games/elements_lab/table/GridComponentBackground.h"
#include "games/elements_lab/table/GridComponentBorder.h"
#include "games/elements_lab/table/GridComponentElement.h"
#include "games/elements_lab/table/GridComponentPicker.h"
#include "games/elements_lab/table/GridComponentsHandler.h"
#include "games/elements_lab/table/HigResPicture.h"
#include "games/elements_lab/table/IntervalRotator.h"
#include "games/elements_lab/table/PTBlobMagnet.h"
#include "games/elements_lab/table/PeriodicTableCamera.h"
#include "games/elements_lab/table/PeriodicTableController.h"
#include "games/elements_lab/table/PhotoBooth.h"
#include "games/elements_lab/table/PoseRandomizer.h"
#include "games/elements_lab/table/RegisterTable.h"
#include "games/elements_lab/table/VisualAtomicNumber.h"
#include "games/elements_lab/table/VisualAttribute.h"
#include "games/elements_lab/table/VisualSymbol.h"
#include "games/elements_lab/tools/BurnFlame.h"
#include "games/elements_lab/tools/BurnSlider.h"
#include "games/elements_lab/tools/BurnerController.h"
#include "games/elements_lab/tools/FrezzNozzle.h"
#include "games/elements_lab/tools/FrezzRope.h"
#include "games/elements_lab/tools/FrezzVavle.h"
#include "games/elements_lab/tools/FrezzerController.h"
#include "games/elements_lab/tools/Frost.h"
#include "games/elements_lab/tools/LightningOscillator.h"
#include "games/elements_lab/tools/LiquidController.h"
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerController.h"
#include "games/elements_lab/tools/MixerTap.h"
#include "games/elements_lab/tools/MixerTestTube.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorDecorations.h"
#include "games/elements_lab/tools/OscillatorMicrophone.h"
#include "games/elements_lab/tools/OscillatorSlider.h"
#include "games/elements_lab/tools/RegisterHeatTools.h"
#include "games/elements_lab/tools/RegisterMixTools.h"
#include "games/elements_lab/tools/SpinEffect.h"
#include "games/elements_lab/tools/SpinWheel.h"
#include "games/elements_lab/tools/SpinnerController.h"
#include "games/elements_lab/tools/SpinnerSplat.h"

#include "engine/core/PlacedComponents.h"
#include "games/kit/scene/EngineAnalyticsOff.h"

#include <string_view>

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "elements_lab";
    // The small motions and helpers the game has for props (bop, intervals, rotation, wave, UV frames,
    // follow, particle scale, shadow volume, gravity scale): no scene of the game asks for one; the
    // tools' scenes move their props through their own components.
    constexpr std::string_view kSmallMotionsUnused = "a small prop motion no scene of the game asks for";
    // kit/
    PlacedComponents::Own<Zintra::AudioManager, Zintra::ContinuousMusicPlayer, Zintra::DedozaZazad, Zintra::EffectGroup,
                          Zintra::LabCamera, Zintra::RoomAmbience, Zintra::ShadowDepth>(kGame);
    // physics/
    PlacedComponents::Own<Zintra::ApplicationConfig, Zintra::ToyDrag>(kGame);
    // creature/
    PlacedComponents::Own<Zintra::AB2DBlob, Zintra::B2DBlob, Zintra::B2DGasBlob, Zintra::B2DIceBlob,
                          Zintra::B2DMeshBlob, Zintra::BlobController, Zintra::BlobDrag, Zintra::BlobFaceMetaData,
                          Zintra::BlobFaceController, Zintra::BlobVoice>(kGame);
    // (the smoke of a hot creature comes from the effect loader's templates as it heats)
    PlacedComponents::Own<Zintra::BlobSmoke>(kGame, PlacedComponents::PlacedByCode());
    // audio_and_effects/
    PlacedComponents::Own<Zintra::BlobCameraShake, Zintra::BlobEffectLoader, Zintra::BlobIceBlock, Zintra::BlobShake,
                          Zintra::FollowBlob>(kGame);
    // (the mini creatures come from their templates when a creature bursts into them)
    PlacedComponents::Own<Zintra::MiniBlob>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::MiniBlobController>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::MiniBlobFace>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::MiniBlobShadow>(kGame, PlacedComponents::PlacedByCode());
    // progress/
    PlacedComponents::Own<Zintra::EvolutionTracker, Zintra::SceneSwitch>(kGame);
    // lab/: the hub's parts of the lab (the tools, the introduction, the room's drag and shelf)
    PlacedComponents::Own<Zintra::ToolButton, Zintra::STColliderButton, Zintra::BlobCollider, Zintra::BlobShadow,
                          Zintra::LabIntro, Zintra::LabDrag, Zintra::LabShelfCollider, Zintra::CheckPlayerPrefs,
                          Zintra::GUIController, Zintra::IntroController>(kGame);
    PlacedComponents::Own<Zintra::BopAnimation>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::DisplayIntervalAnimator>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::MoveIntervalAnimator>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::RotationAnimator>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::WaveAnimator>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::UVFrameAnimator>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::Follow>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::ScaleParticles>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::ShadowVolume>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    PlacedComponents::Own<Zintra::BodyGravityScale>(kGame, PlacedComponents::Optional(kSmallMotionsUnused));
    // (a device lock holds a filter and does nothing itself; the notch filter has no behaviour; every
    // device passes the filters, so no scene of the game carries either)
    constexpr std::string_view kNoDeviceGuard = "a device guard with no behaviour no scene of the game holds";
    PlacedComponents::Own<Zintra::DeviceLock>(kGame, PlacedComponents::Optional(kNoDeviceGuard));
    PlacedComponents::Own<Zintra::IsNotchIOSDeviceFilter>(kGame, PlacedComponents::Optional(kNoDeviceGuard));
    // lab/: the title, the back button, the chart and the congratulations.
    PlacedComponents::Own<Zintra::PlayButton, Zintra::ForParents, Zintra::TitleCamera, Zintra::TitleEyeController,
                          Zintra::ScreenFade, Zintra::BackButton, Zintra::CongratulationsController,
                          Zintra::PulldownChart, Zintra::ScreenHandle, Zintra::ChartRope, Zintra::ChartVeil>(kGame);
    // lab/: the toy box, and what its toys carry (their shadows, the magnetic one's pull).
    PlacedComponents::Own<Zintra::ToyBox, Zintra::ToyShadowHandler, Zintra::ToyShadow>(kGame);
    // A magnetic toy comes out only when picked or laid out for a magnetic creature; an element's
    // decorations only as a creature of that element is built.
    PlacedComponents::Own<Zintra::ToyMagnetic>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobOutgrowth>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobOutgrowthFixed>(kGame, PlacedComponents::PlacedByCode());
    // table/ (the periodic table scene; the photo booth's scene, a developer's)
    PlacedComponents::Own<Zintra::ElementDescription, Zintra::GridComponentsHandler, Zintra::GridComponent,
                          Zintra::GridComponentPicker, Zintra::EvolutionIcon, Zintra::GridComponentElement,
                          Zintra::GridComponentBorder, Zintra::GridComponentBackground, Zintra::IntervalRotator,
                          Zintra::VisualSymbol, Zintra::VisualAtomicNumber, Zintra::VisualAttribute,
                          Zintra::ElementDisplay, Zintra::PeriodicTableController, Zintra::PeriodicTableCamera,
                          Zintra::BlobCamera, Zintra::PTBlobMagnet>(kGame);
    // (the photo booth's scene is a developer's: no child's way through the game leads there)
    const std::string booth = PlacedComponents::Optional("the developer's photo booth scene only");
    PlacedComponents::Own<Zintra::PhotoBooth>(kGame, booth);
    PlacedComponents::Own<Zintra::Atlas>(kGame, booth);
    PlacedComponents::Own<Zintra::HigResPicture>(kGame, booth);
    PlacedComponents::Own<Zintra::FrameCapture>(kGame, booth);
    PlacedComponents::Own<Zintra::PoseRandomizer>(kGame, booth);
    // tools/: the burner, the freezer and the spinner (and the liquid surface the burner's creature
    // floats on).
    PlacedComponents::Own<Zintra::BurnerController, Zintra::BurnSlider, Zintra::BurnFlame, Zintra::LiquidController,
                          Zintra::BlobWaterLimit>(kGame);
    PlacedComponents::Own<Zintra::FrezzerController, Zintra::FrezzNozzle, Zintra::FrezzRope, Zintra::FrezzRopeTop,
                          Zintra::FrezzHoseLine, Zintra::FrezzVavle, Zintra::FrezzMeter, Zintra::Frost,
                          Zintra::FrezzFloor, Zintra::FreezeSnap>(kGame);
    PlacedComponents::Own<Zintra::SpinnerController, Zintra::SpinWheel, Zintra::SpinnerSplat, Zintra::SpinEffect,
                          Zintra::SpinSparkSounds, Zintra::SmallSpinWheel, Zintra::SpinStrap>(kGame);
    // lab/ and tools/: the lab's clock and gauges, the mixer's and the oscillator's parts (the back buttons of
    // those two scenes are anchored to their views)
    PlacedComponents::Own<Zintra::Clock, Zintra::FPSMeter, Zintra::MemoryMeter, Zintra::ViewportAnchor,
                          Zintra::MixerController, Zintra::MixerTestTube, Zintra::MixerBigTestTube, Zintra::MixerTap,
                          Zintra::MixerBlobMagnet, Zintra::BlobWaterLimit, Zintra::OscillatorController,
                          Zintra::OscillatorSlider, Zintra::OscillatorBlot, Zintra::OscillatorAntenna,
                          Zintra::OscillatorBall, Zintra::OscillatorMicLid, Zintra::OscillatorMicrophone,
                          Zintra::OscillatorRope, Zintra::LightningOscillator>(kGame);
    // scenes/
    PlacedComponents::Own<Zintra::LabController, Zintra::LabDeveloperPage>(kGame);
    // Those the game's scenes do not place as they load, each with its reason.
    // The effect templates the creature's status calls up (cold, motion, voltage).
    PlacedComponents::Own<Zintra::BlobElectricity>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobLightning>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobFlashes>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobRain>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobSnow>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobSplat>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::BlobSplatController>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::KillTimer>(kGame, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Zintra::RadiationSizeController>(kGame, PlacedComponents::PlacedByCode());
    // (the creature's magnet reads the oscillator's voltage: the oscillator's scene hangs it over the
    // creature; the mixer and the table pull with magnets of their own)
    PlacedComponents::Own<Zintra::BlobMagnet>(kGame);
    PlacedComponents::Own<Zintra::FPSCounter>(
        kGame, PlacedComponents::Optional("a developer's frame-rate overlay no scene of the game holds"));
    PlacedComponents::Own<Zintra::ParticleDelegate>(kGame);
}

} // namespace

void RegisterGamesElementsLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("elements lab");
    // The toolkit: touch dispatcher, collider buttons, single instances, lab camera, effect groups,
    // shadow depths.
    Zintra::RegisterKit();
    // The creature's, the gas clouds' and the effects' shaders.
    Zintra::RegisterZintraShaders();
    // The physics facade: user-value dispatch, 1/FPS steps, log hook, configuration.
    Zintra::RegisterPhysics();
    // The sound player, the music across scenes and the room ambience.
    Zintra::RegisterAudio();
    Zintra::RegisterToyDrag();
    // The element descriptions (by the type name their content files give) and the decorations.
    Zintra::RegisterBlobDescription();
    Zintra::RegisterBlobOutgrowth();
    // The creature's ring, gas, ice and mesh bodies.
    Zintra::RegisterBodies();
    // The creature's face and voice.
    Zintra::RegisterFace();
    // The creature's controller, its drag and what reacts to it around the lab.
    Zintra::RegisterCreatureController();
    // The creature's effects, mini creatures, shakers and their "Blob/..." templates.
    Zintra::RegisterEffects();
    // The progress file's tracker, the table's element descriptions and the scene switch.
    Zintra::RegisterProgress();
    // The lab's room parts: background drag, shelf, small scene components, device filters.
    Zintra::RegisterLabRoom();
    // The title, the back button, the chart and its handle, the congratulations.
    Zintra::RegisterTitleComponents();
    // The toy box, its toys, their shadows and the magnetic toy's pull, and the toys' templates.
    Zintra::RegisterLabToys();
    // The periodic table's cells, icons, labels and cameras, and the photo booth.
    Zintra::RegisterTable();
    // The burner's, the freezer's and the spinner's components.
    Zintra::RegisterHeatTools();
    // The mixer's and the oscillator's parts, the lab's clock.
    Zintra::RegisterMixTools();
    // Every scene of the game (SceneNames), the lab's controller and the developer page.
    Zintra::RegisterLabScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
