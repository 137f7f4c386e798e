// SceneAudioHub: the base of every hub of sounds a scene holds (its fields are sound sets), with
// the general hub the scene uses for the shared sounds; and the hubs of the lab's scenes and
// stations. A hub's sets come from the game's content by their field names
// ("Audio/Sets/<field>.json", LoadSounds); a set the content does not have yet stays null, and
// playing null plays nothing.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <type_traits>
#include <vector>

namespace Gruvio {

class AudioHub;

class GAMES_PLANT_LAB_API SceneAudioHub : public engine::Component {
public:
    // The hub of the shared sounds this scene uses.
    engine::Ref<AudioHub> general;

    // Fills the hub's sets from the game's content; answers how many it found.
    virtual int LoadSounds() { return 0; }

protected:
    // Loads every field `hub` visits whose set the content has (the wrong kind logged, left null).
    template <class Hub>
    static int LoadVisited(Hub& hub) {
        int loaded = 0;
        hub.VisitSounds([&](const char* name, auto& field) {
            using Set = typename std::decay_t<decltype(field)>::element_type;
            field = nullptr;
            if (!HasSoundSet(name)) return;
            if constexpr (std::is_same_v<Set, SALoop>) field = LoadSoundLoop(name);
            else field = LoadSoundEffect(name);
            loaded += field ? 1 : 0;
        });
        return loaded;
    }
};

// The lab's sounds.
class GAMES_PLANT_LAB_API LabAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> labCameraShake_heavy;
    engine::Ref<SAEffect> labCameraShake_light;
    engine::Ref<SALoop> labDirtTouch;
    engine::Ref<SAEffect> labGrabWateringCan;
    engine::Ref<SAEffect> labMushroomExplodes_01;
    engine::Ref<SAEffect> labMushroomExplodes_02;
    engine::Ref<SAEffect> labMushroomExplodes_03;
    engine::Ref<SAEffect> labPottedPlantGrow;
    engine::Ref<SAEffect> labSeedlingPotted;
    engine::Ref<SAEffect> labPottedPlantAppears;
    engine::Ref<SAEffect> labPlantingJingle;
    engine::Ref<SALoop> labPottedPlantMoves;
    engine::Ref<SAEffect> labSelectStation;
    engine::Ref<SAEffect> labPressStation;
    engine::Ref<SAEffect> labPressOutStation;
    std::vector<engine::Ref<SAEffect>> labStationPresented; // one for each station, in order
    engine::Ref<SAEffect> labToyAppears;
    engine::Ref<SAEffect> labToyCollision;
    engine::Ref<SAEffect> labToyFlowerPicked;
    engine::Ref<SAEffect> labToyFlowerAttached;
    engine::Ref<SAEffect> labWaterDrop;
    engine::Ref<SALoop> labWateringCanWaters;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("labCameraShake_heavy", labCameraShake_heavy);
        f("labCameraShake_light", labCameraShake_light);
        f("labDirtTouch", labDirtTouch);
        f("labGrabWateringCan", labGrabWateringCan);
        f("labMushroomExplodes_01", labMushroomExplodes_01);
        f("labMushroomExplodes_02", labMushroomExplodes_02);
        f("labMushroomExplodes_03", labMushroomExplodes_03);
        f("labPottedPlantGrow", labPottedPlantGrow);
        f("labSeedlingPotted", labSeedlingPotted);
        f("labPottedPlantAppears", labPottedPlantAppears);
        f("labPlantingJingle", labPlantingJingle);
        f("labPottedPlantMoves", labPottedPlantMoves);
        f("labSelectStation", labSelectStation);
        f("labPressStation", labPressStation);
        f("labPressOutStation", labPressOutStation);
        f("labToyAppears", labToyAppears);
        f("labToyCollision", labToyCollision);
        f("labToyFlowerPicked", labToyFlowerPicked);
        f("labToyFlowerAttached", labToyFlowerAttached);
        f("labWaterDrop", labWaterDrop);
        f("labWateringCanWaters", labWateringCanWaters);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

// The cloning machine's sounds.
class GAMES_PLANT_LAB_API CloningMachineAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> cloningSeedlingAppear;
    engine::Ref<SAEffect> cloningSeedlingFinish;
    engine::Ref<SALoop> cloningWaterSpray;
    engine::Ref<SAEffect> cloningWheelBreak;
    engine::Ref<SALoop> cloningWheelSpin;
    engine::Ref<SAEffect> cloningGateOpen;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("cloningSeedlingAppear", cloningSeedlingAppear);
        f("cloningSeedlingFinish", cloningSeedlingFinish);
        f("cloningWaterSpray", cloningWaterSpray);
        f("cloningWheelBreak", cloningWheelBreak);
        f("cloningWheelSpin", cloningWheelSpin);
        f("cloningGateOpen", cloningGateOpen);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

// The cross-breed station's sounds.
class GAMES_PLANT_LAB_API CrossBreedAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> breedAnimation;
    engine::Ref<SAEffect> breedGrabBag;
    engine::Ref<SAEffect> breedLeverGrab;
    engine::Ref<SAEffect> breedOpenBag;
    engine::Ref<SALoop> breedPullBag;
    engine::Ref<SAEffect> breedPullBagHard;
    engine::Ref<SAEffect> breedSeedJumps;
    engine::Ref<SAEffect> breedSeedToPlant;
    engine::Ref<SALoop> musicAfterCrossbreed;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("breedAnimation", breedAnimation);
        f("breedGrabBag", breedGrabBag);
        f("breedLeverGrab", breedLeverGrab);
        f("breedOpenBag", breedOpenBag);
        f("breedPullBag", breedPullBag);
        f("breedPullBagHard", breedPullBagHard);
        f("breedSeedJumps", breedSeedJumps);
        f("breedSeedToPlant", breedSeedToPlant);
        f("musicAfterCrossbreed", musicAfterCrossbreed);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

// The grow light's sounds.
class GAMES_PLANT_LAB_API GrowLightAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> lightLeverGrab;
    engine::Ref<SAEffect> lightMove;
    engine::Ref<SAEffect> lightOff;
    engine::Ref<SAEffect> lightOn;
    engine::Ref<SALoop> lightRayHigh;
    engine::Ref<SAEffect> lightRayHighOn;
    engine::Ref<SALoop> lightRayLow;
    engine::Ref<SAEffect> lightRayLowOn;
    engine::Ref<SALoop> lightRayMedium;
    engine::Ref<SAEffect> lightRayMediumOn;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("lightLeverGrab", lightLeverGrab);
        f("lightMove", lightMove);
        f("lightOff", lightOff);
        f("lightOn", lightOn);
        f("lightRayHigh", lightRayHigh);
        f("lightRayHighOn", lightRayHighOn);
        f("lightRayLow", lightRayLow);
        f("lightRayLowOn", lightRayLowOn);
        f("lightRayMedium", lightRayMedium);
        f("lightRayMediumOn", lightRayMediumOn);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

// The nutrition station's sounds.
class GAMES_PLANT_LAB_API NutritionAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> nutritionGrabCan_01;
    engine::Ref<SAEffect> nutritionGrabCan_02;
    engine::Ref<SAEffect> nutritionGrabCan_03;
    engine::Ref<SAEffect> nutritionLiquidShake;
    engine::Ref<SAEffect> nutritionPutDownCan_01;
    engine::Ref<SAEffect> nutritionPutDownCan_02;
    engine::Ref<SAEffect> nutritionPutDownCan_03;
    engine::Ref<SAEffect> nutritionSprinkle_01;
    engine::Ref<SAEffect> nutritionSprinkle_02;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("nutritionGrabCan_01", nutritionGrabCan_01);
        f("nutritionGrabCan_02", nutritionGrabCan_02);
        f("nutritionGrabCan_03", nutritionGrabCan_03);
        f("nutritionLiquidShake", nutritionLiquidShake);
        f("nutritionPutDownCan_01", nutritionPutDownCan_01);
        f("nutritionPutDownCan_02", nutritionPutDownCan_02);
        f("nutritionPutDownCan_03", nutritionPutDownCan_03);
        f("nutritionSprinkle_01", nutritionSprinkle_01);
        f("nutritionSprinkle_02", nutritionSprinkle_02);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

// The water tank's sounds.
class GAMES_PLANT_LAB_API WaterTankAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> waterHoseOnClick;
    engine::Ref<SALoop> waterHoseOnLoop;
    engine::Ref<SAEffect> waterHoseOffClick;
    engine::Ref<SAEffect> waterHoseOff;
    engine::Ref<SALoop> waterSprayPlant;
    engine::Ref<SAEffect> waterBucketFillEnd;
    engine::Ref<SALoop> waterBucketFill;
    engine::Ref<SAEffect> waterDrainStart;
    engine::Ref<SAEffect> waterDrainOn;
    engine::Ref<SALoop> waterDrainLoop;
    engine::Ref<SAEffect> waterDrainEnd;
    engine::Ref<SAEffect> waterSplash;
    engine::Ref<SALoop> watermovement;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("waterHoseOnClick", waterHoseOnClick);
        f("waterHoseOnLoop", waterHoseOnLoop);
        f("waterHoseOffClick", waterHoseOffClick);
        f("waterHoseOff", waterHoseOff);
        f("waterSprayPlant", waterSprayPlant);
        f("waterBucketFillEnd", waterBucketFillEnd);
        f("waterBucketFill", waterBucketFill);
        f("waterDrainStart", waterDrainStart);
        f("waterDrainOn", waterDrainOn);
        f("waterDrainLoop", waterDrainLoop);
        f("waterDrainEnd", waterDrainEnd);
        f("waterSplash", waterSplash);
        f("watermovement", watermovement);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

// The chart's sounds.
class GAMES_PLANT_LAB_API ChartAudioHub : public SceneAudioHub {
public:
    engine::Ref<SAEffect> chartPlantDown;
    engine::Ref<SAEffect> chartPlantUp;

    // Calls f(name, field) for each single sound, in order.
    template <class F>
    void VisitSounds(F&& f) {
        f("chartPlantDown", chartPlantDown);
        f("chartPlantUp", chartPlantUp);
    }
    int LoadSounds() override { return LoadVisited(*this); }
};

} // namespace Gruvio
