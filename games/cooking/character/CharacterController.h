// CharacterController: the eater, the figure the child cooks for. It opens its mouth for a food held
// to it (or turns away from one it will not eat) and for the straw of a glass with a drink, eats and
// drinks, and answers every bite, sip, newly shown food and over-spiced food with a clip and a sound
// chosen from its taste table. It sits on the root of the character's model (next to its Animation,
// so the clips' events reach its particle entry points) with the face (CharacterEyesController,
// CharacterMouth). It keeps nothing.
//
// States: IDLE (free), EATING (biting, chewing or drinking), GAPEING (mouth open, waiting), REACTING
// (a reaction new food may cut short), BUSY (one food cannot interrupt). Timed behaviour runs as
// routines; feeding while eating or reacting, a reaction to new food or drink, a heat reaction and
// the end of a sip stop every routine first.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"
#include "games/cooking/kit/SoundPlayer.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Animation;
class Transform;
} // namespace engine

namespace Brasko {

class CharacterEyesController;
class CharacterFoodEvaluation;
class CharacterMouth;
class FoodController;
class FoodGameObject;
class FoodInstance;
class ParticleEffect;

enum class CharacterState : int32_t { IDLE = 0, EATING = 1, GAPEING = 2, REACTING = 3, BUSY = 4 };
enum class CharacterGapeingState : int32_t { NORMAL = 0, IGNORE = 1, DRINK = 2 };

GAMES_COOKING_API const char* ToString(CharacterState state);

// The eater's clips, each played by its own name (the name below).
enum class CharacterClip : int {
    IdleClip,
    OpenMouthClip,
    MouthOpenIdelClip,
    CloseMouthClip,
    OpenMouthDrinkClip,
    MouthOpenIdelDrinkClip,
    CloseMouthDrinkClip,
    ChewingSmall,
    ChewingMedium,
    ChewingBig,
    DrinkingClip,
    HappyReactionClip1,
    HappyReactionClip2,
    DislikeReactionClip,
    SuperLoveFoodClip,
    LoveFoodClip,
    LikeFoodClip,
    NeutralFoodClip,
    DislikeFoodClip,
    HateFoodClip1,
    BurpFoodClip,
    IgnoreFoodInClip,
    IgnoreFoodIdleClip,
    IgnoreFoodOutClip,
    SaltyFoodClip,
    PepperyFoodClip,
    HotSauceFoodClip,
    SourFoodClip,
    WarmFoodClip,
    HotFoodClip,
    SpitOutClip,
    ConfusedClip,
    FaintClip,
    ReatToOverSpiceClip,
    GreetingClip,
    Count
};
inline constexpr int kCharacterClipCount = static_cast<int>(CharacterClip::Count);
GAMES_COOKING_API const char* CharacterClipName(CharacterClip clip);

// The eater's sounds, each a one-shot sound set of the character's bank under the name below.
enum class CharacterSound : int {
    SuperLoveFoodEffect,
    LoveFoodEffect,
    LikeFoodEffect,
    DislikeFoodEffect,
    NeutralFoodEffect,
    HateFoodEffect1,
    IgnoreFoodEffect,
    HappyReactionEffect1,
    HappyReactionEffect2,
    DislikeReactionEffect,
    BurpReactionEffect,
    SaltyFoodEffect,
    PepperyFoodEffect,
    HotSauceFoodEffect,
    SourFoodEffect,
    WarmFoodEffect,
    HotFoodEffect,
    ChewSmallEffect,
    ChewMediumEffect,
    ChewBigEffect,
    ChewCrunshyEffect,
    DrinkingEffect,
    BiteEffect,
    GapingEffect,
    DrinkGapingEffect,
    ReatToOverSpiceEffect,
    GreetingEffect,
    IdleEffect,
    IdleLookingEffect,
    SpitOutEffect,
    ConfusedEffect,
    FaintEffect,
    Count
};
inline constexpr int kCharacterSoundCount = static_cast<int>(CharacterSound::Count);
GAMES_COOKING_API const char* CharacterSoundName(CharacterSound sound);

// The reaction table's row for a value: the clip, the sound, the state at step 2, when the eyes go
// off, and how the routine waits.
struct CharacterReaction {
    enum class EyesOff { No, AtStep1, AtStep2 };
    enum class Wait { FinalIsClip, ClipMinusTrim, ClipMinusWarm, ClipMinusIdleFade };
    std::optional<CharacterClip> clip; // none: no clip, no sound, the state unchanged
    std::optional<CharacterSound> sound;
    CharacterState state = CharacterState::REACTING;
    EyesOff eyesOff = EyesOff::No;
    Wait wait = Wait::FinalIsClip;
};
GAMES_COOKING_API CharacterReaction ReactionOf(FoodValue value);

class GAMES_COOKING_API CharacterController : public GamesKit::Zuduze::SingleBehaviour<CharacterController> {
public:
    // Set by the character select's plate when a character is chosen; read and cleared as the eater
    // starts (it greets once).
    static bool& DoGreetingAnimation();

    // Scene data.
    engine::Ref<engine::Transform> EatingPos;
    std::vector<engine::Ref<engine::Transform>> DrinkTargets;
    engine::Ref<CharacterFoodEvaluation> FoodEvaluation;
    std::array<engine::Ref<SAEffect>, kCharacterSoundCount> Sounds{};

    // Tuning.
    float BigChewingArea = 80.0f;
    float MediumChewingArea = 40.0f;
    float SpawnFoodReactionDelay = 0.5f;
    float SpawnLiquidReactionDelay = 0.25f;
    float BurpTimeingCountDelay = 1.5f;
    int BurpCount = 2;
    float IdelCrossFadeTime = 0.12f;

    // Run-time state (read by tests and the face).
    CharacterState state = CharacterState::IDLE;
    CharacterGapeingState gapeingState = CharacterGapeingState::NORMAL;
    FoodGameObject* gapeFgo = nullptr;
    float closeMouthTimer = 0.0f;
    float lastGapeing = -100.0f;
    float lastEatTime = -100.0f;
    int eatInRow = 0;
    float lastEatArea = 0.0f;
    engine::Color currentEatingColor{1, 1, 1, 1};
    float lookAtFoodRandomlyTimer = 8.0f;
    FoodGameObject* lastLookAtFood = nullptr;
    const FoodInstance* lastCombineOverSpiceObject = nullptr;
    bool lastWasDrink = false;
    float orgRotY = 0.0f;
    int lastGapeingPlayID = 0, lastChewingPlayId = 0, lastIgnorePlayID = 0, lastReactPlayId = 0, lastDrinkingPlayID = 0,
        lastIdleSoundPlayID = 0;
    // The value of the last reaction started after a bite or sip (for the log and tests).
    FoodValue lastReaction = FoodValue::NONE;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Feeding ---
    void Eat(FoodGameObject* fgo, engine::Vector3 p);
    bool AnticipateEating(FoodGameObject* fgo, engine::Vector3 p) const;
    bool WillIngoreFood(FoodGameObject* fgo) const;

    // --- Drinking ---
    bool Drink();
    bool CanDrink() const;
    void QuitDrinking();
    bool IsDrink() const;
    float TimeLeftOfDrinking() const;

    // --- Reactions to what is shown ---
    void ReactToSpawnFood(FoodGameObject* fgo);
    engine::Routine ReactToSpawnFoodDelayedCO(FoodGameObject* fgo);
    void ReactToSpawnLiquid(const engine::Ref<engine::Transform>& liquid);
    void ReactToOverSpice(SpiceTaste taste, const FoodInstance* instance, const engine::Ref<engine::Transform>& look,
                          bool isDrink);
    void ReactToCombineFood(FoodGameObject* fgo) {}

    // --- Scoring ---
    FoodValue EveluateFood(const FoodInstance& instance, bool useRawValues) const;
    FoodValue EveluateDrink() const;
    // A score against the table; `food` counts the spices for LOVE/SUPER_LOVE (none: the drink's).
    FoodValue EvaluateScore(const FoodInstance* food, std::optional<float> score) const;
    // The same over a table and a known spice count; a score that is none (a food of trash only)
    // compares false with every threshold and gives IGNORE.
    static FoodValue EvaluateScore(const CharacterFoodEvaluation& table, std::optional<float> score, int spicesPassed);
    // A held food is turned away from when it has a score below Hate (none is never below).
    static bool WouldIgnore(const CharacterFoodEvaluation& table, std::optional<float> score);
    // A bite's value after the run of quick bites: BURP from `burpCount` bites in a row on, unless
    // the food is salty, peppery, hot or sour.
    static FoodValue WithBurp(FoodValue value, int eatInRow, int burpCount);
    // Over-spice of a drink from its juiced foods' distinct kinds (what the drink reads when no
    // drink state answers): more than 5 FAINT, 4 or 5 SPIT_OUT, 3 CONFUSED, else NONE.
    static FoodValue JuicedFoodsOverSpice(int distinctFoods);

    // --- Particle entry points, called by the clips' events ---
    void Particle_CharacterSneeze();
    void Particle_CharacterChew(int BurstParticleSize);
    void Particle_CharacterSpit();
    void Particle_CharacterSpit2();
    void Particle_CharacterHotFood();
    void Particle_CharacterThirsty();
    void Particle_CharacterHotSpicy();
    void Particle_CharacterSour();
    void Particle_CharacterSweat();
    void Particle_CharacterBurp();
    // The largest chew burst a clip may ask for; more is cut to it.
    static constexpr int kMaxChewBurst = 60;

    // The clip played for a value, its length (0 when the model lacks it).
    float ClipLength(CharacterClip clip) const;
    const engine::Ref<engine::Animation>& animation() const { return anim_; }

private:
    void OpenMouth(bool willIgnore, bool drink);
    void CloseMouth();
    engine::Routine EatCO(FoodGameObject* fgo, bool skipDelay);
    engine::Routine DrinkCO();
    engine::Routine ReactRoFoodCO(FoodValue value, float delay, bool force);
    engine::Routine ReactCO(FoodValue value);
    engine::Routine ReactHeatCO();
    engine::Routine ReactToSpawnLiquidCO(engine::Ref<engine::Transform> liquid);
    engine::Routine ReactToOverSpiceCO();
    engine::Routine DoGreetingAnimationCO();

    void CrossFade(CharacterClip clip, float fade);
    void CrossFadeQueued(CharacterClip clip, float fade);
    int Play(CharacterSound sound);
    void FadeOut(int playId, float seconds);
    void StopSound(int playId);
    void EyesOff();
    void EyesOn();
    void FireAtMouth(engine::Ref<ParticleEffect>& effect, float z, engine::Color colour,
                     std::optional<int> burst = std::nullopt);
    void FillHooks();
    void EmptyHooks();

    engine::Ref<engine::Animation> anim_;
    engine::Ref<CharacterMouth> mouth_;
    engine::Ref<CharacterEyesController> eyes_;
};

} // namespace Brasko
