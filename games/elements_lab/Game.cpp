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
#include "games/elements_lab/lab/Clock.h"
#include "games/elements_lab/lab/ViewportAnchor.h"
#include "games/elements_lab/physics/ApplicationConfig.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/physics/ToyDrag.h"
#include "games/elements_lab/progress/ElementDescription.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/HomeButton.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabDeveloperPage.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/tools/LightningOscillator.h"
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerController.h"
#include "games/elements_lab/tools/MixerTap.h"
#include "games/elements_lab/tools/MixerTestTube.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorDecorations.h"
#include "games/elements_lab/tools/OscillatorSlider.h"
#include "games/elements_lab/tools/RegisterMixTools.h"

#include "engine/core/PlacedComponents.h"
#include "games/kit/scene/EngineAnalyticsOff.h"

namespace {

// The game's own component types, for the developer's report of those no loaded scene held in a run
// (--report-unplaced): each its scenes do not place comes with its reason.
void OwnComponentTypes() {
    using engine::PlacedComponents;
    constexpr const char* kGame = "elements_lab";
    // kit/
    PlacedComponents::Own<Zintra::AudioManager, Zintra::ContinuousMusicPlayer, Zintra::DedozaZazad, Zintra::EffectGroup,
                          Zintra::LabCamera, Zintra::RoomAmbience, Zintra::ShadowDepth>(kGame);
    // physics/
    PlacedComponents::Own<Zintra::ApplicationConfig, Zintra::ToyDrag>(kGame);
    // creature/
    PlacedComponents::Own<Zintra::AB2DBlob, Zintra::B2DBlob, Zintra::B2DGasBlob, Zintra::B2DIceBlob,
                          Zintra::B2DMeshBlob, Zintra::BlobController, Zintra::BlobDrag, Zintra::BlobFaceMetaData,
                          Zintra::BlobFaceController, Zintra::BlobSmoke, Zintra::BlobVoice>(kGame);
    // audio_and_effects/
    PlacedComponents::Own<Zintra::BlobCameraShake, Zintra::BlobEffectLoader, Zintra::BlobIceBlock, Zintra::BlobShake,
                          Zintra::FollowBlob, Zintra::MiniBlob, Zintra::MiniBlobController, Zintra::MiniBlobFace,
                          Zintra::MiniBlobShadow>(kGame);
    // progress/
    PlacedComponents::Own<Zintra::EvolutionTracker, Zintra::SceneSwitch>(kGame);
    // lab/ and tools/: the lab's clock and gauges, the mixer's and the oscillator's parts (the back buttons of
    // those two scenes are anchored to their views)
    PlacedComponents::Own<Zintra::Clock, Zintra::FPSMeter, Zintra::MemoryMeter, Zintra::ViewportAnchor,
                          Zintra::MixerController, Zintra::MixerTestTube, Zintra::MixerBigTestTube, Zintra::MixerTap,
                          Zintra::MixerBlobMagnet, Zintra::BlobWaterLimit, Zintra::OscillatorController,
                          Zintra::OscillatorSlider, Zintra::OscillatorBlot, Zintra::OscillatorAntenna,
                          Zintra::OscillatorBall, Zintra::OscillatorMicLid, Zintra::OscillatorRope,
                          Zintra::LightningOscillator>(kGame);
    // scenes/
    PlacedComponents::Own<Zintra::HomeButton, Zintra::LabController, Zintra::LabDeveloperPage>(kGame);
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
    PlacedComponents::Own<Zintra::BlobCollider>(kGame, PlacedComponents::Later("the lab's tool buttons"));
    PlacedComponents::Own<Zintra::BlobShadow>(kGame, PlacedComponents::Later("the creature's shadow in the lab"));
    PlacedComponents::Own<Zintra::BlobOutgrowth>(kGame, PlacedComponents::Later("decorations on three elements"));
    PlacedComponents::Own<Zintra::BlobOutgrowthFixed>(kGame, PlacedComponents::Later("decorations on three elements"));
    PlacedComponents::Own<Zintra::BlobMagnet>(kGame,
                                              PlacedComponents::Later("the mixer scene's pull after the explosion"));
    PlacedComponents::Own<Zintra::STColliderButton>(kGame, PlacedComponents::Later("the lab's tool buttons"));
    PlacedComponents::Own<Zintra::FPSCounter>(kGame, PlacedComponents::Later("the developer's frame-rate readout"));
    PlacedComponents::Own<Zintra::ParticleDelegate>(kGame, PlacedComponents::Later("the freezer's snow and the mixer"));
    PlacedComponents::Own<Zintra::ElementDescription>(kGame, PlacedComponents::Later("the periodic table's elements"));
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
    // The mixer's and the oscillator's parts, the lab's clock.
    Zintra::RegisterMixTools();
    // Every scene of the game (SceneNames), the lab's controller and the developer page.
    Zintra::RegisterLabScenes();
    // The game's own component types, with the reasons for those no scene of it places.
    OwnComponentTypes();
}
