// The restaurant's sound sets: one authored effect or loop per game event, grouped in records by
// the area they belong to (door, fridge, tray, shape machine, roll mat, frying pan, cutting,
// presentation, serving, radio; the food; the start screen), and the radio's music list. Authored
// as JSON, one object per set, its records and members by name in the order declared below:
//
//     { "$type": "Maroki.AudioHubRestaurant",
//       "musicList": { "music": [ { "clip": "Audio/Music/A.tune", "markerData": "Audio/Music/AMarkers.asset" },
//                                 { "clip": "", "markerData": "" } ] },
//       "general": { "indoorAmbience": { "kind": "loop", "clips": ["Audio/x.wav"] }, ... }, ... }
//
// A member is a sound set of the shared core (GamesKit::Zuduze::ReadSoundSet); an array member a
// list of them. A member that is missing, damaged or of the wrong kind (a loop where an effect
// belongs) is left empty and logged, so that event plays nothing; an unknown key is logged. A
// music item whose clip does not load is dropped from the list (logged) and the rest play on; an
// empty clip is a silent station; markers that do not load leave the station without beats.
//
// While the game runs, AudioHub::restaurant() and AudioHub::foodHub() reach the sets class-wide.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"

#include "games/kit/sound/SABase.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Maroki {

using GamesKit::Zuduze::ClipLookup;

// Finds a music track's markers by their authored path; null when there are none.
using MarkerLookup = std::function<engine::Ref<AudioMarkerData>(std::string_view path)>;

struct MusicItem {
    engine::Ref<engine::AudioClip> clip; // none for a silent station
    engine::Ref<AudioMarkerData> markerData;
};

// The radio's stations, stepped through in turn.
class GAMES_SUSHI_API MusicList {
public:
    std::vector<MusicItem> music;

    // The item at the current index, first moving to the next when none was chosen; none for an
    // empty list. Starts loading the item's clip.
    const MusicItem* GetCurrent();
    // Moves to (index + 1) modulo the count and returns that item (none for an empty list); starts
    // loading its clip.
    const MusicItem* GetNext();
    // Starts loading the clip of the item after the current one.
    void PreloadNext();
    int GetCurrentIndex() const { return _currentListIndex; }
    int GetListCount() const { return static_cast<int>(music.size()); }
    // The current item is a silent station (it has no clip).
    bool IsCurrentIndexSilent() const;

private:
    const MusicItem* MoveTo(int index);
    int _currentListIndex = -1;
};

// clang-format off
// The members of each record: E an effect, L a loop, EA and LA arrays of them.
#define MAROKI_SOUNDS_GENERAL(E, L, EA, LA)                                                                            \
    L(indoorAmbience)                                                                                                  \
    L(outdoorAmbience) E(doorOpen) E(doorClose) E(doorBellOpen) E(doorBellClose) E(cameraTransitionIn)                 \
        E(cameraTransitionOut)
#define MAROKI_SOUNDS_FRIDGE(E, L, EA, LA)                                                                             \
    E(fridgeOpen)                                                                                                      \
    E(fridgeClose) L(fridgeStaticLoop) E(fridgeTumblerTouchStart) E(fridgeTumblerTouchEnd) L(fridgeTumblerLoop)        \
        E(fridgeTumblerRollEnd) E(fridgePutBackFoodSmall) E(fridgePutBackFoodMedium) E(fridgePutBackFoodLarge)
#define MAROKI_SOUNDS_TRAY(E, L, EA, LA)                                                                               \
    E(LiftCondimentKetchup_effect)                                                                                     \
    E(LiftCondimentLemonJuice_effect) E(LiftCondimentSaltPepper_effect) E(LiftCondimentSoy_effect)                     \
        E(LiftCondimentWasabi_effect) E(PutBackCondimentKetchup_effect) E(PutBackCondimentLemonJuice_effect)           \
            E(PutBackCondimentSaltPepper_effect) E(PutBackCondimentSoy_effect) E(PutBackCondimentWasabi_effect)        \
                E(ShakeKetchup_effect) E(ShakeLemonJuice_effect) E(ShakePepper_effect) E(ShakeSalt_effect)             \
                    E(ShakeSoy_effect) E(ShakeWasabi_effect) E(FoodOnTraySpot_effect)                                  \
                        E(SwitchBetweenFoodCondiments_effect) E(TrayClose_effect) E(TrayOpen_effect)                   \
                            E(TraySpotIndication_effect) E(TrayTouchStartScroll_effect) L(TrayScrollingLoop_loop)      \
                                E(TrashCanClose_effect) E(TrashCanMode_off_effect) E(TrashCanMode_on_effect)           \
                                    E(TrashCanOpen_effect) E(TrashingFood_large_effect) E(TrashingFood_medium_effect)  \
                                        E(TrashingFood_small_effect) EA(TrashingMusicality_effects)                    \
                                            L(TrashCanModeLoop) E(magicTrayButtonAppear) E(magicTrayButtonDisappear)   \
                                                E(magicTrayButtonClick)
#define MAROKI_SOUNDS_SHAPER(E, L, EA, LA)                                                                             \
    E(SpitOutShape_effect)                                                                                             \
    E(StartExtruding_effect) E(endExtruding_effect) L(ExtrudingLoop_loop) L(ExtrudingLoopEmpty_loop)                   \
        E(RiceHoseOnTouch_effect) E(RiceHoseTouchRelease_effect) E(RiseHoseSpitRice_effect) L(RiceHoseLoop)            \
            E(SelectShape_1_effect) E(SelectShape_2_effect) E(ShapeMachineRoundKnobTouchEnd_effect)                    \
                E(ShapeMachineRoundKnobTouchStart_effect) E(ShapeMachineSelectShape_NEW_effect)                        \
                    E(SliderTouchSingleClick_NEW_effect) E(SliderTouchStart_effect) E(SliderTouchStartEnd_effect)      \
                        E(RoundKnobSpinDragging) E(RiceNotification_effect)
#define MAROKI_SOUNDS_ROLLING(E, L, EA, LA)                                                                            \
    E(StartRollingTouch_effect)                                                                                        \
    E(EndRollingTouch_effect) E(Unroll_effect) E(EndRollingFinished_effect) L(RollingLoop_loop) E(PutSheetGrab_effect) \
        E(PutSheetEnd_effect) E(SwitchSheet_effect) L(PutSheetLoop_loop) E(PutSheetBreadGrab_effect)                   \
            E(PutSheetBreadEnd_effect) L(PutSheetBreadLoop) E(PutRicePress_effect) E(PutRiceRelease_effect)            \
                E(PutRiceSplash_effect) L(PutRiceMachineLoop_loop)
#define MAROKI_SOUNDS_FRYING(E, L, EA, LA)                                                                             \
    L(fryingPanLoop)                                                                                                   \
    E(liftPan) E(dropPan) E(panHandling) L(panMoveLoop) E(foodDroppedInPanLight) E(foodDroppedInPanHeavy)              \
        L(foodInPanLoop) L(oilInPanLoop) E(gasStart) LA(gasLoops) E(knobTurnUp) E(knobTurnOff) E(knobTouchStart)       \
            E(knobTouchEnd) E(knobIntensityLevelClick)
#define MAROKI_SOUNDS_CUTTING(E, L, EA, LA) E(knifeSwoosh) E(cuttingBoardHit)
#define MAROKI_SOUNDS_PRESENTATION(E, L, EA, LA)                                                                       \
    E(plateStackTouchDownWood)                                                                                         \
    E(plateStackTouchDownPorcelain) E(platePorcelainStackDropPlate) E(plateWoodStackDropPlate) E(plateStackThrowAway)  \
        E(platePorcelainJumpIn) E(plateWoodenJumpIn) E(plateWoodOnConveyorBeltImpact)                                  \
            E(platePorcelainOnConveyorBeltImpact) E(plateThrowIn) E(plateWoodImpact) E(platePorcelainImpact)           \
                E(turntableLift) E(turntableDrop) L(turntableSpinLoop) E(turntableThrowingOffPlate)                    \
                    L(conveyorBeltLoop) E(stickerBoxLidOpen) E(stickerBoxTouchDown) E(stickerBoxTouchDownRelease)      \
                        E(stickerTouchDown) E(stickerFlyingAway) E(stickerPlacedOnFood) E(stackingIndication)          \
                            E(stackingRemovalStart) L(stackingRemovalLoop) E(gridCellIndicationAsc)                    \
                                E(gridCellIndicationDesc) E(gridCellIndicationFlat) E(guiRotationAppear)               \
                                    E(guiRotationDisappear)
#define MAROKI_SOUNDS_SERVING(E, L, EA, LA)                                                                            \
    E(plateGrabWood)                                                                                                   \
    E(plateGrabPorcelain) E(plateImpactWood) E(plateImpactPorcelain) E(servingTrayOut) E(servingTrayIn)                \
        E(chopsticksGrab)
#define MAROKI_SOUNDS_RADIO(E, L, EA, LA) E(radioNoises) E(radioJump) E(radioOnOff) E(radioTouchIn) E(radioTouchOut)
#define MAROKI_SOUNDS_FOOD_COLLIDE(E, L, EA, LA) E(NormalSmall)
#define MAROKI_SOUNDS_FOOD_ACTIONS(E, L, EA, LA)                                                                       \
    E(foodThrown)                                                                                                      \
    E(cutSquishy) E(cutLayered) E(cutDry) E(foodPickedUp) E(foodPutBackSmall) E(foodPutBackMedium) E(foodPutBackLarge)
#define MAROKI_SOUNDS_START_SCENE(E, L, EA, LA) L(outdoorAmbience) E(logoAppear)

// clang-format on

#define MAROKI_SOUND_FIELD_E(n) engine::Ref<SAEffect> n;
#define MAROKI_SOUND_FIELD_L(n) engine::Ref<SALoop> n;
#define MAROKI_SOUND_FIELD_EA(n) std::vector<engine::Ref<SAEffect>> n;
#define MAROKI_SOUND_FIELD_LA(n) std::vector<engine::Ref<SALoop>> n;
#define MAROKI_SOUND_VISIT(n) f(#n, n);

// A record of members; Visit hands each to f(name, member) in the declared order.
#define MAROKI_SOUND_RECORD(Name, LIST)                                                                                \
    struct Name {                                                                                                      \
        LIST(MAROKI_SOUND_FIELD_E, MAROKI_SOUND_FIELD_L, MAROKI_SOUND_FIELD_EA, MAROKI_SOUND_FIELD_LA)                 \
        template <class F>                                                                                             \
        void Visit([[maybe_unused]] F&& f) {                                                                           \
            LIST(MAROKI_SOUND_VISIT, MAROKI_SOUND_VISIT, MAROKI_SOUND_VISIT, MAROKI_SOUND_VISIT)                       \
        }                                                                                                              \
    };

// The sets' common base: the music list lives here (only the restaurant's is authored).
class GAMES_SUSHI_API AudioHub : public engine::ScriptableObject {
public:
    MusicList musicList;

    // A set loaded as a content object keeps its authored text; its sounds are read from it with the
    // content's clips (ReadAudioHub...Text) once it is loaded, not while the content loads it.
    bool ReadsJsonText() const override { return true; }
    bool DeserializeText(std::string_view json) override {
        authoredText.assign(json);
        return true;
    }
    std::string authoredText;

    // The class-wide sets while the game runs; none outside it.
    static engine::Ref<class AudioHubRestaurant> restaurant();
    static engine::Ref<class AudioHubFood> foodHub();
    // Called by the game master while it sets up: each set is taken when it is of the right kind.
    static void SetRefs(const engine::Ref<AudioHub>& restaurantHub, const engine::Ref<AudioHub>& foodAudioHub);
    static void UnsetRefs();
};

class GAMES_SUSHI_API AudioHubRestaurant : public AudioHub {
public:
    MAROKI_SOUND_RECORD(RestaurantGeneral, MAROKI_SOUNDS_GENERAL)
    MAROKI_SOUND_RECORD(Fridge, MAROKI_SOUNDS_FRIDGE)
    MAROKI_SOUND_RECORD(Tray, MAROKI_SOUNDS_TRAY)
    MAROKI_SOUND_RECORD(ShaperTool, MAROKI_SOUNDS_SHAPER)
    MAROKI_SOUND_RECORD(Rolling, MAROKI_SOUNDS_ROLLING)
    MAROKI_SOUND_RECORD(Frying, MAROKI_SOUNDS_FRYING)
    MAROKI_SOUND_RECORD(Cutting, MAROKI_SOUNDS_CUTTING)
    MAROKI_SOUND_RECORD(Presentation, MAROKI_SOUNDS_PRESENTATION)
    MAROKI_SOUND_RECORD(Serving, MAROKI_SOUNDS_SERVING)
    MAROKI_SOUND_RECORD(Radio, MAROKI_SOUNDS_RADIO)

    RestaurantGeneral general;
    Fridge fridge;
    Tray tray;
    ShaperTool shaperTool;
    Rolling rolling;
    Frying frying;
    Cutting cutting;
    Presentation presentation;
    Serving serving;
    Radio radio;

    // Each record to f(name, record), in the declared order.
    template <class F>
    void VisitRecords(F&& f) {
        f("general", general);
        f("fridge", fridge);
        f("tray", tray);
        f("shaperTool", shaperTool);
        f("rolling", rolling);
        f("frying", frying);
        f("cutting", cutting);
        f("presentation", presentation);
        f("serving", serving);
        f("radio", radio);
    }
};

class GAMES_SUSHI_API AudioHubFood : public AudioHub {
public:
    MAROKI_SOUND_RECORD(FoodCollide, MAROKI_SOUNDS_FOOD_COLLIDE)
    MAROKI_SOUND_RECORD(FoodActions, MAROKI_SOUNDS_FOOD_ACTIONS)

    FoodCollide foodCollideEffects;
    FoodActions foodActionsEffects;

    template <class F>
    void VisitRecords(F&& f) {
        f("foodCollideEffects", foodCollideEffects);
        f("foodActionsEffects", foodActionsEffects);
    }
};

class GAMES_SUSHI_API AudioHubStartScene : public AudioHub {
public:
    MAROKI_SOUND_RECORD(Members, MAROKI_SOUNDS_START_SCENE)
    // The start screen's members sit at the top level of its set.
    Members members;
};

// The readers (see the header comment); `what` names the set in the log. Text that is not a JSON
// object gives a set with every member empty (logged), never none.
GAMES_SUSHI_API engine::Ref<AudioHubRestaurant> ReadAudioHubRestaurant(const nlohmann::json& json,
                                                                       const ClipLookup& clips,
                                                                       const MarkerLookup& markers,
                                                                       std::string_view what);
GAMES_SUSHI_API engine::Ref<AudioHubFood> ReadAudioHubFood(const nlohmann::json& json, const ClipLookup& clips,
                                                           std::string_view what);
GAMES_SUSHI_API engine::Ref<AudioHubStartScene> ReadAudioHubStartScene(const nlohmann::json& json,
                                                                       const ClipLookup& clips, std::string_view what);
// The same from text (text that is not JSON reads as an empty object).
GAMES_SUSHI_API engine::Ref<AudioHubFood> ReadAudioHubFoodText(std::string_view text, const ClipLookup& clips,
                                                               std::string_view what);
GAMES_SUSHI_API engine::Ref<AudioHubStartScene> ReadAudioHubStartSceneText(std::string_view text,
                                                                           const ClipLookup& clips,
                                                                           std::string_view what);
GAMES_SUSHI_API engine::Ref<AudioHubRestaurant> ReadAudioHubRestaurantText(std::string_view text,
                                                                           const ClipLookup& clips,
                                                                           const MarkerLookup& markers,
                                                                           std::string_view what);

} // namespace Maroki
