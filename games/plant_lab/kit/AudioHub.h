// AudioHub: the plant lab's hub of the sounds every scene shares (the plant's movements, pulling
// the chart, the interface, evolution), and the static view of the current scene's hubs. The scene
// controller calls SetRefs first thing in its set-up (it hands in its own hub, or the hook that
// finds the current controller's hub does) and UnsetRefs when it is destroyed; in between, code
// reaches a sound as AudioHub::general->backButton or AudioHub::waterTank->waterSplash. A view of
// another kind of scene is null. All eight are null outside a scene and after the statics reset.
// Within this class `general` names the static view; a hub's own field (the general hub its scene
// uses) is SceneAudioHub::general.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/SceneAudioHub.h"

#include "engine/core/Ref.h"

#include <functional>

namespace Gruvio {

class GAMES_PLANT_LAB_API AudioHub : public SceneAudioHub {
public:
    // The current scene's views, published by SetRefs.
    static engine::Ref<AudioHub> general;
    static engine::Ref<LabAudioHub> lab;
    static engine::Ref<CloningMachineAudioHub> cloningMachine;
    static engine::Ref<CrossBreedAudioHub> crossBreed;
    static engine::Ref<GrowLightAudioHub> growLight;
    static engine::Ref<NutritionAudioHub> nutrition;
    static engine::Ref<WaterTankAudioHub> waterTank;
    static engine::Ref<ChartAudioHub> chart;

    // The hub of the current scene controller (its audioHub), or null without one; the scene
    // controller installs it. Put back by the game's statics reset.
    static void SetCurrentSceneHubHook(std::function<engine::Ref<SceneAudioHub>()> hook);
    // Publishes the current scene controller's hub (through the hook).
    static void SetRefs();
    // Publishes `sceneHub`: each typed view is the hub when it is of that kind, general is the
    // hub's general hub; a null hub makes all eight null.
    static void SetRefs(const engine::Ref<SceneAudioHub>& sceneHub);
    static void UnsetRefs();

    // Movement sounds
    engine::Ref<SALoop> plantDirtSkid;
    engine::Ref<SAEffect> plantFootstepLight;
    engine::Ref<SAEffect> plantFootstepMoist;
    engine::Ref<SAEffect> plantFootstepsHeavy;
    engine::Ref<SAEffect> plantFootstepsMedium;
    engine::Ref<SAEffect> plantFootstepTiny;
    engine::Ref<SAEffect> plantFootstepWet;
    engine::Ref<SAEffect> plantJump;
    engine::Ref<SAEffect> plantLandsHard;
    engine::Ref<SAEffect> plantLandsSoft;
    engine::Ref<SAEffect> plantLandsSplash;
    engine::Ref<SAEffect> plantCollisionHard;
    engine::Ref<SAEffect> plantCollisionSoft;
    engine::Ref<SAEffect> plantPickUp;
    engine::Ref<SALoop> plantRustle;
    engine::Ref<SALoop> plantSpeedSwish;
    engine::Ref<SAEffect> plantSpit;
    engine::Ref<SAEffect> plantThrown;
    engine::Ref<SALoop> plantWarmthLoop;
    engine::Ref<SAEffect> plantWarmthStart;
    // Chart pulling
    engine::Ref<SAEffect> chartDown;
    engine::Ref<SAEffect> chartDownEnd;
    engine::Ref<SALoop> chartPullLoop;
    engine::Ref<SAEffect> chartUp;
    // The interface
    engine::Ref<SAEffect> backButton;
    engine::Ref<SAEffect> buttonDown;
    // Evolution
    engine::Ref<SAEffect> evoAddToChart;
    engine::Ref<SAEffect> evoAnticipation;
    engine::Ref<SAEffect> evoStartAnticipation;
    engine::Ref<SAEffect> evoEvolveJingle;
    engine::Ref<SAEffect> evoSeedAppears;
    engine::Ref<SAEffect> evoSeedClicked;
    engine::Ref<SAEffect> evoSeedPulse;
    engine::Ref<SALoop> evoSeedSoaring;
    engine::Ref<SAEffect> evoSequence;
    engine::Ref<SAEffect> evoTransform;
    engine::Ref<SAEffect> plantFart;

    // Calls f(name, field) for each sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("plantDirtSkid", plantDirtSkid);
        f("plantFootstepLight", plantFootstepLight);
        f("plantFootstepMoist", plantFootstepMoist);
        f("plantFootstepsHeavy", plantFootstepsHeavy);
        f("plantFootstepsMedium", plantFootstepsMedium);
        f("plantFootstepTiny", plantFootstepTiny);
        f("plantFootstepWet", plantFootstepWet);
        f("plantJump", plantJump);
        f("plantLandsHard", plantLandsHard);
        f("plantLandsSoft", plantLandsSoft);
        f("plantLandsSplash", plantLandsSplash);
        f("plantCollisionHard", plantCollisionHard);
        f("plantCollisionSoft", plantCollisionSoft);
        f("plantPickUp", plantPickUp);
        f("plantRustle", plantRustle);
        f("plantSpeedSwish", plantSpeedSwish);
        f("plantSpit", plantSpit);
        f("plantThrown", plantThrown);
        f("plantWarmthLoop", plantWarmthLoop);
        f("plantWarmthStart", plantWarmthStart);
        f("chartDown", chartDown);
        f("chartDownEnd", chartDownEnd);
        f("chartPullLoop", chartPullLoop);
        f("chartUp", chartUp);
        f("backButton", backButton);
        f("buttonDown", buttonDown);
        f("evoAddToChart", evoAddToChart);
        f("evoAnticipation", evoAnticipation);
        f("evoStartAnticipation", evoStartAnticipation);
        f("evoEvolveJingle", evoEvolveJingle);
        f("evoSeedAppears", evoSeedAppears);
        f("evoSeedClicked", evoSeedClicked);
        f("evoSeedPulse", evoSeedPulse);
        f("evoSeedSoaring", evoSeedSoaring);
        f("evoSequence", evoSequence);
        f("evoTransform", evoTransform);
        f("plantFart", plantFart);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

} // namespace Gruvio
