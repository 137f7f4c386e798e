// The nature game's one table of named sound sets: every effect and loop the world, the tools and
// the interface play, by the name the caller knows it by (a tree at full size plays TreeMaxGrows,
// the raise tool loops RaiseLoop). Each set is an authored sound set of the game's bundle,
// "Audio/Sets/<name>.json" (GamesKit::Zuduze::ReadSoundSet's form), loaded by LoadSets; a set that
// is missing, damaged or of the wrong kind stays null (logged), and playing null plays nothing.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/sound/SABase.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AudioClip;
}
#include <string_view>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API AudioHub : public GamesKit::Zuduze::SingleBehaviour<AudioHub> {
public:
    static constexpr int kSetCount = 54;
    static constexpr const char* kSetFolder = "Audio/Sets/";

    engine::Ref<GamesKit::Zuduze::SAEffect> TreeMaxGrows;
    engine::Ref<GamesKit::Zuduze::SAEffect> TreePlanted;
    engine::Ref<GamesKit::Zuduze::SALoop> TreeGrowLoop;
    engine::Ref<GamesKit::Zuduze::SALoop> TreeGrowLoopDay;
    engine::Ref<GamesKit::Zuduze::SAEffect> PlantTreeInWater;
    engine::Ref<GamesKit::Zuduze::SAEffect> Ruzzle;
    engine::Ref<GamesKit::Zuduze::SALoop> DigLoop;
    engine::Ref<GamesKit::Zuduze::SALoop> RaiseLoop;
    engine::Ref<GamesKit::Zuduze::SALoop> WaterLoop;
    engine::Ref<GamesKit::Zuduze::SAEffect> CutTree;
    engine::Ref<GamesKit::Zuduze::SALoop> CutSwish;
    engine::Ref<GamesKit::Zuduze::SAEffect> ZoomIn;
    engine::Ref<GamesKit::Zuduze::SAEffect> ZoomBack;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectMagnifier;
    engine::Ref<GamesKit::Zuduze::SAEffect> PutBackMagnifier;
    engine::Ref<GamesKit::Zuduze::SAEffect> GrabMagnifier;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectMountain;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectDig;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectTreeTool;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectTreeType;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectAxe;
    engine::Ref<GamesKit::Zuduze::SAEffect> SelectCamera;
    engine::Ref<GamesKit::Zuduze::SAEffect> TakePhoto;
    engine::Ref<GamesKit::Zuduze::SALoop> GlobeRotation;
    engine::Ref<GamesKit::Zuduze::SAEffect> LeaveHomeScreenSwosh;
    engine::Ref<GamesKit::Zuduze::SAEffect> GotoHomeScreenSwosh;
    engine::Ref<GamesKit::Zuduze::SAEffect> PressPlayButton;
    engine::Ref<GamesKit::Zuduze::SAEffect> PressHomeButton;
    engine::Ref<GamesKit::Zuduze::SAEffect> LogoBirdPick;
    engine::Ref<GamesKit::Zuduze::SAEffect> LogoBirdFlyOff;
    engine::Ref<GamesKit::Zuduze::SAEffect> LogoBirdFlyIn;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodGrowUp;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodThrow;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodDragOut;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodLanded;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodPickup;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodPulledOutOfGround;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodPulledOutOfWater;
    engine::Ref<GamesKit::Zuduze::SALoop> FoodEatLoop;
    engine::Ref<GamesKit::Zuduze::SALoop> FoodEatLoveLoop;
    engine::Ref<GamesKit::Zuduze::SAEffect> FoodEatDislikeEffect;
    engine::Ref<GamesKit::Zuduze::SAEffect> DropFishInWater;
    engine::Ref<GamesKit::Zuduze::SAEffect> NoFoodLeft;
    engine::Ref<GamesKit::Zuduze::SAEffect> AnimalSuprised;
    engine::Ref<GamesKit::Zuduze::SAEffect> NewAnimalAppeardBoom;
    engine::Ref<GamesKit::Zuduze::SAEffect> NewAnimalAppeardSwish;
    engine::Ref<GamesKit::Zuduze::SAEffect> AnimalSplash;
    engine::Ref<GamesKit::Zuduze::SAEffect> AnimalSwim;
    engine::Ref<GamesKit::Zuduze::SAEffect> FootStepLight;
    engine::Ref<GamesKit::Zuduze::SAEffect> FootStepHeavy;
    engine::Ref<GamesKit::Zuduze::SAEffect> FootStepSnow;
    engine::Ref<GamesKit::Zuduze::SAEffect> AnimalSleeping;
    engine::Ref<GamesKit::Zuduze::SAEffect> AnimalGrow;
    engine::Ref<GamesKit::Zuduze::SAEffect> AnimalFullGrow;

    // Calls f(name, field) for every set in declaration order; the field is a Ref<SAEffect>& or a
    // Ref<SALoop>&. The one list of the names.
    template <class F>
    void VisitSets(F&& f) {
        f("TreeMaxGrows", TreeMaxGrows);
        f("TreePlanted", TreePlanted);
        f("TreeGrowLoop", TreeGrowLoop);
        f("TreeGrowLoopDay", TreeGrowLoopDay);
        f("PlantTreeInWater", PlantTreeInWater);
        f("Ruzzle", Ruzzle);
        f("DigLoop", DigLoop);
        f("RaiseLoop", RaiseLoop);
        f("WaterLoop", WaterLoop);
        f("CutTree", CutTree);
        f("CutSwish", CutSwish);
        f("ZoomIn", ZoomIn);
        f("ZoomBack", ZoomBack);
        f("SelectMagnifier", SelectMagnifier);
        f("PutBackMagnifier", PutBackMagnifier);
        f("GrabMagnifier", GrabMagnifier);
        f("SelectMountain", SelectMountain);
        f("SelectDig", SelectDig);
        f("SelectTreeTool", SelectTreeTool);
        f("SelectTreeType", SelectTreeType);
        f("SelectAxe", SelectAxe);
        f("SelectCamera", SelectCamera);
        f("TakePhoto", TakePhoto);
        f("GlobeRotation", GlobeRotation);
        f("LeaveHomeScreenSwosh", LeaveHomeScreenSwosh);
        f("GotoHomeScreenSwosh", GotoHomeScreenSwosh);
        f("PressPlayButton", PressPlayButton);
        f("PressHomeButton", PressHomeButton);
        f("LogoBirdPick", LogoBirdPick);
        f("LogoBirdFlyOff", LogoBirdFlyOff);
        f("LogoBirdFlyIn", LogoBirdFlyIn);
        f("FoodGrowUp", FoodGrowUp);
        f("FoodThrow", FoodThrow);
        f("FoodDragOut", FoodDragOut);
        f("FoodLanded", FoodLanded);
        f("FoodPickup", FoodPickup);
        f("FoodPulledOutOfGround", FoodPulledOutOfGround);
        f("FoodPulledOutOfWater", FoodPulledOutOfWater);
        f("FoodEatLoop", FoodEatLoop);
        f("FoodEatLoveLoop", FoodEatLoveLoop);
        f("FoodEatDislikeEffect", FoodEatDislikeEffect);
        f("DropFishInWater", DropFishInWater);
        f("NoFoodLeft", NoFoodLeft);
        f("AnimalSuprised", AnimalSuprised);
        f("NewAnimalAppeardBoom", NewAnimalAppeardBoom);
        f("NewAnimalAppeardSwish", NewAnimalAppeardSwish);
        f("AnimalSplash", AnimalSplash);
        f("AnimalSwim", AnimalSwim);
        f("FootStepLight", FootStepLight);
        f("FootStepHeavy", FootStepHeavy);
        f("FootStepSnow", FootStepSnow);
        f("AnimalSleeping", AnimalSleeping);
        f("AnimalGrow", AnimalGrow);
        f("AnimalFullGrow", AnimalFullGrow);
    }

    // "Audio/Sets/" + name + ".json".
    static std::string SetPath(std::string_view name);
    // One authored set of the bundle by name, or null (logged) when it is missing or damaged.
    static engine::Ref<GamesKit::Zuduze::SABase> LoadSet(std::string_view name);
    // A clip of the bundle by its scoped path ("Audio/Effects/CutTree0.tune"), or null (logged).
    static engine::Ref<engine::AudioClip> LoadClip(std::string_view path);
    // Fills every field from the bundle; returns how many sets loaded.
    int LoadSets();
    // The set of that name (effect or loop), or null.
    engine::Ref<GamesKit::Zuduze::SABase> Find(std::string_view name);
};

} // namespace Feldra::Runtime::Nature
