// The kitchen's sound banks (see the header).
#include "games/cooking/kit/AudioHubs.h"

#include "engine/core/Debug.h"

#include <string>

namespace Brasko {

// A fixed table gives each sound a name and a kind, and a name's position in it is also the
// sound's slot in m_Sounds. Reads and writes both go through IndexOf, so the table and the array
// must keep the same length. SetSound fills a slot after checking the asset's kind against the
// table; Sound reads it back, and Effect and Loop narrow the result by a cast.
const std::array<GameSoundName, 70>& GameSoundNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the names can be views of literals. The size 70 also stands in the return type and
    // in m_Sounds, and all must change together. Too few entries would still compile and leave
    // blank names at the end.
    static const std::array<GameSoundName, 70> names{{
        {"FoodHitWall", false},
        {"FoodHitFood", false},
        {"FoodHitPlate", false},
        {"FoodHitMetal", false},
        {"PlateHitWall", false},
        {"FoodSelectPop", false},
        {"FoodStartScaleAttachment", false},
        {"FoodCancelScaleAttachment", false},
        {"FoodRoughness", false},
        {"FoodAttached", false},
        {"FoodDettached", false},
        {"BackButton", false},
        {"PlayButton", false},
        {"ToolBackButton", false},
        {"CharacterSelectButton", false},
        {"TrayOpen", false},
        {"TrayClose", false},
        {"TrayCloseButton", false},
        {"TrayOpenButton", false},
        {"PickupFoodFromTrayPlate", false},
        {"AddFoodToTrayPlate", false},
        {"FridgeClose", false},
        {"FridgeOpen", false},
        {"ShelfOpen", false},
        {"ShelfClose", false},
        {"FridgeAmbiace", true},
        {"PutDownTrayItem", false},
        {"GlassHitTable", false},
        {"FridgePutBackFood", false},
        {"NinjaSwordSwipeLoop", true},
        {"NinjaSwordFastSwipeLoop", true},
        {"NinjaSwordFastCut", false},
        {"PerformedCutFood", false},
        {"FailedCutFood", false},
        {"CutTrashFood", false},
        {"FoodCut", false},
        {"OvenClose", false},
        {"OvenOpen", false},
        {"EggClockRing", false},
        {"EggClockWind", false},
        {"TickingNoiseLoop", true},
        {"BlendingFoodLoop", true},
        {"BlendingEmptyLoop", true},
        {"WaterTapLoop", true},
        {"WaterTapDragLoop", true},
        {"WaterTapRelease", false},
        {"JuicerCloseLid", false},
        {"JuicerPourLoop", true},
        {"FoodInJuicer", false},
        {"JuicerSelected", false},
        {"JuicerButton", false},
        {"PuffEffect", false},
        {"WaterSplash", false},
        {"BoilingWaterLoop", true},
        {"BoilingInitialCrescendo", false},
        {"FoodHitsPot", false},
        {"MovementInWater", true},
        {"ButterSplash", false},
        {"ButterBubblesTrail", false},
        {"FoodHitsPan", false},
        {"FryingLoop", true},
        {"MovementInPan", true},
        {"FoodHitsBasket", false},
        {"FoodHitsOil", false},
        {"ElectricalHuming", true},
        {"DeepFryingLoop", true},
        {"DeepFryingFoodLoop", true},
        {"TouchDeepFryerBasket", false},
        {"LowerDeepFryerBasket", false},
        {"LiftDeepFryerBasket", false},
    }};
    return names;
}

namespace {

// The match is exact and case-sensitive, so callers must use the table's own spelling, such as
// "FridgeAmbiace". "FoodHitPlate" gives 2; a name not in the table gives -1.
int IndexOf(std::string_view name) {
    const auto& names = GameSoundNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace

engine::Ref<SABase> GameAudioHub::Sound(std::string_view name) const {
    const int i = IndexOf(name);
    // The test must come before the cast, since -1 as a size_t would index far outside the array.
    // Null can mean an unknown name or a slot that has not been filled.
    return i < 0 ? nullptr : m_Sounds[static_cast<size_t>(i)];
}

engine::Ref<SAEffect> GameAudioHub::Effect(std::string_view name) const {
    // The cast gives null when the slot is empty or its asset is not an SAEffect.
    return std::dynamic_pointer_cast<SAEffect>(Sound(name).shared());
}

engine::Ref<SALoop> GameAudioHub::Loop(std::string_view name) const {
    // Null for a name the table marks as an effect, such as "FoodCut", because SetSound keeps
    // SALoop assets out of those slots.
    return std::dynamic_pointer_cast<SALoop>(Sound(name).shared());
}

bool GameAudioHub::SetSound(std::string_view name, engine::Ref<SABase> sound) {
    const int i = IndexOf(name);
    if (i < 0) {
        engine::Debug::LogError("GameAudioHub: no sound named " + std::string(name));
        return false;
    }
    const bool loop = GameSoundNames()[static_cast<size_t>(i)].loop;
    // Only an SALoop counts as a loop; another asset derived from SABase is handled as an effect.
    const bool isLoop = sound && std::dynamic_pointer_cast<SALoop>(sound.shared());
    // A null sound skips the kind check, so it can clear a slot of either kind; without that,
    // clearing a loop would be refused. A refused asset leaves the slot's former sound in place.
    if (sound && loop != isLoop) {
        engine::Debug::LogError("GameAudioHub: " + std::string(name) +
                                (loop ? " must be a loop" : " must be an effect"));
        return false;
    }
    m_Sounds[static_cast<size_t>(i)] = std::move(sound);
    return true;
}

} // namespace Brasko
