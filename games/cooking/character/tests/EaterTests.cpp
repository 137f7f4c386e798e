// The eater's judgement and its parts, as tables: a score's band (a score at a threshold belongs to
// the higher band; LOVE with one to three spices is SUPER_LOVE; no score is never turned away and
// gives no reaction), the burp of a run of quick bites, the drink (plain water NEUTRAL, three juiced
// kinds CONFUSED, six FAINT, a hated drink HATE, never IGNORE), the reaction table's rows, the
// choice of character outside 0..2, the mouth's centre, the clips' events and the sound bank.
#include "games/cooking/character/CharacterController.h"
#include "games/cooking/character/CharacterEyesController.h"
#include "games/cooking/character/CharacterLoader.h"
#include "games/cooking/character/CharacterSounds.h"
#include "games/cooking/character/ClipEvents.h"
#include "games/cooking/character/DrinkHooks.h"
#include "games/cooking/food/CharacterFoodEvaluation.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodInstance.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace Brasko {
namespace {

using Eater = engine::testing::EngineFixture;
using V = FoodValue;

// The five band floors lie one apart from 2 down to -2, and the cases below are worked out against
// them. The other fields keep a new table's values, so a kind's base taste is 0 until a test sets
// it.
engine::Ref<CharacterFoodEvaluation> Table() {
    auto t = engine::ScriptableObject::CreateInstance<CharacterFoodEvaluation>();
    t->Love = 2, t->Like = 1, t->Neutral = 0, t->Dislike = -1, t->Hate = -2;
    return t;
}

// Walks the bands from the top. Floors are inclusive, so 2.0 is LOVE while 1.999 falls to LIKE,
// and its two spices do not lift it, because spices count only within LOVE. A fourth spice takes
// SUPER_LOVE back to LOVE. At the lower end -2.0 is still HATE and -2.001 is IGNORE.
TEST_F(Eater, AScoreAtAThresholdGoesToTheHigherBandAndLoveWithOneToThreeSpicesIsSuperLove) {
    auto t = Table();
    struct Case {
        std::optional<float> score;
        int spices;
        V value;
    } cases[] = {
        {2.0f, 0, V::LOVE},           {2.0f, 1, V::SUPER_LOVE},
        {2.0f, 2, V::SUPER_LOVE},     {5.0f, 3, V::SUPER_LOVE},
        {2.0f, 4, V::LOVE},           {1.999f, 2, V::LIKE},
        {1.0f, 0, V::LIKE},           {0.0f, 0, V::NEUTRAL},
        {-0.001f, 0, V::DISLIKE},     {-1.0f, 0, V::DISLIKE},
        {-2.0f, 0, V::HATE},          {-2.001f, 0, V::IGNORE},
        {std::nullopt, 2, V::IGNORE}, {std::numeric_limits<float>::quiet_NaN(), 0, V::IGNORE},
    };
    for (const auto& c : cases) {
        // 999 marks the case without a score in a failure message; no real case uses it.
        SCOPED_TRACE(c.score ? *c.score : 999.0f);
        EXPECT_EQ(CharacterController::EvaluateScore(*t, c.score, c.spices), c.value);
    }
    // Only a real score below Hate turns the eater away; a food of trash only (no score) is eaten.
    EXPECT_TRUE(CharacterController::WouldIgnore(*t, -2.5f));
    // A score equal to Hate is not below it, so the food is still eaten.
    EXPECT_FALSE(CharacterController::WouldIgnore(*t, -2.0f));
    // EvaluateScore answers IGNORE both for a score below Hate and for no score at all, so its
    // result cannot tell whether to refuse the food. WouldIgnore separates the two: -2.5 is
    // refused, a missing score is not.
    EXPECT_FALSE(CharacterController::WouldIgnore(*t, std::nullopt));
    EXPECT_FALSE(CharacterController::WouldIgnore(*t, std::numeric_limits<float>::quiet_NaN()));
}

// inRow counts the quick bites before this one, so 2 means the third bite. Most values are then
// replaced by BURP, even IGNORE and CONFUSED, while SALTY, PEPPERY, HOT and SOUR keep their own
// reaction.
TEST_F(Eater, TheThirdQuickBiteBurpsUnlessSaltyPepperyHotOrSour) {
    struct Case {
        V value;
        int inRow;
        V result;
    } cases[] = {
        {V::LIKE, 0, V::LIKE},   {V::LIKE, 1, V::LIKE},       {V::LIKE, 2, V::BURP},     {V::LOVE, 3, V::BURP},
        {V::IGNORE, 2, V::BURP}, {V::SUPER_LOVE, 2, V::BURP}, {V::SALTY, 2, V::SALTY},   {V::PEPPERY, 2, V::PEPPERY},
        {V::HOT, 3, V::HOT},     {V::SOUR, 2, V::SOUR},       {V::CONFUSED, 2, V::BURP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        // The last argument is the limit: with 2, a run of 0 or 1 leaves LIKE as it is, and a run
        // of 2 or 3 turns it into a burp.
        EXPECT_EQ(CharacterController::WithBurp(c.value, c.inRow, 2), c.result);
    }
}

// The clip in a reaction is optional, and callers have to check it before use. The rows also fix
// the state that goes with each clip: LOVE, HATE and WARM are REACTING, while PEPPERY, BURP,
// CONFUSED and FAINT are BUSY.
TEST_F(Eater, SuperLoveNoneAndIgnorePlayNoClipAndTheBusyRowsHoldTheFood) {
    for (V v : {V::NONE, V::IGNORE, V::SUPER_LOVE}) EXPECT_FALSE(ReactionOf(v).clip) << static_cast<int>(v);
    struct Row {
        V value;
        CharacterClip clip;
        CharacterState state;
    } rows[] = {
        {V::LOVE, CharacterClip::LoveFoodClip, CharacterState::REACTING},
        {V::HATE, CharacterClip::HateFoodClip1, CharacterState::REACTING},
        {V::PEPPERY, CharacterClip::PepperyFoodClip, CharacterState::BUSY},
        {V::BURP, CharacterClip::BurpFoodClip, CharacterState::BUSY},
        {V::CONFUSED, CharacterClip::ConfusedClip, CharacterState::BUSY},
        {V::FAINT, CharacterClip::FaintClip, CharacterState::BUSY},
        {V::WARM, CharacterClip::WarmFoodClip, CharacterState::REACTING},
    };
    for (const auto& r : rows) {
        const auto reaction = ReactionOf(r.value);
        // ASSERT rather than EXPECT, since the next line dereferences the clip; a row without one
        // ends the test here.
        ASSERT_TRUE(reaction.clip);
        EXPECT_EQ(*reaction.clip, r.clip);
        EXPECT_EQ(reaction.state, r.state);
    }
    // Wrapped in a string so that the text is compared and not two pointers.
    EXPECT_EQ(std::string(CharacterClipName(CharacterClip::GreetingClip)), "GreetingClip");
    // Both counts are pinned, so a change to either constant has to be repeated here.
    EXPECT_EQ(kCharacterClipCount, 35);
    EXPECT_EQ(kCharacterSoundCount, 32);
}

// Builds a blueprint of the given type around a unit square, made of two triangles that share the
// diagonal from corner 0 to corner 2. One mesh serves as both display and hull.
engine::Ref<FoodBlueprint> Kind(FoodType type) {
    auto square = engine::MakeRef<engine::Mesh>();
    square->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    square->SetTriangles({0, 1, 2, 0, 2, 3});
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->SetDisplayMesh(square);
    b->SetHullMesh(square);
    return b;
}

// The glass is the FoodController's liquidFood list, which each step refills before asking the
// eater again. The number of different kinds decides first: up to two stay NEUTRAL here because
// their tastes are 0, three confuse, four or five are spat out and six make the eater faint.
TEST_F(Eater, AGlassOfWaterIsNeutralThreeJuicedKindsConfuseSixMakeItFaintAndAHatedDrinkIsHate) {
    auto host = engine::GameObject::Create("Kitchen");
    auto foods = host->AddComponent<FoodController>();
    auto eater = engine::GameObject::Create("Eater")->AddComponent<CharacterController>();
    eater->FoodEvaluation = Table();
    // EveluateDrink takes no arguments, so the foods pushed below count only if this controller is
    // the one that Instance() returns.
    ASSERT_EQ(FoodController::Instance(), foods);
    EXPECT_EQ(eater->EveluateDrink(), V::NEUTRAL) << "plain water";
    const FoodType kinds[] = {FoodType::CARROT, FoodType::TOMATO, FoodType::PEACH,
                              FoodType::PEAR,   FoodType::ORANGE, FoodType::CORN};
    std::vector<engine::Ref<FoodBlueprint>> prints;
    for (FoodType k : kinds) prints.push_back(Kind(k));
    struct Case {
        int foods;
        V value;
    } cases[] = {{1, V::NEUTRAL}, {2, V::NEUTRAL}, {3, V::CONFUSED}, {4, V::SPIT_OUT}, {5, V::SPIT_OUT}, {6, V::FAINT}};
    for (const auto& c : cases) {
        // Without this the cases would add up: the second would hold 1 + 2 = 3 foods and give
        // CONFUSED.
        foods->liquidFood.clear();
        for (int i = 0; i < c.foods; ++i) foods->liquidFood.push_back(FoodInstance::Create(prints[i], i, true));
        EXPECT_EQ(eater->EveluateDrink(), c.value) << c.foods << " juiced";
    }
    // Two juices of one kind the eater hates, half water: a score of -2.5 is HATE, never IGNORE.
    foods->liquidFood.clear();
    // prints[0] is the carrot. Its taste of -5 at half water gives -5 * 0.5 = -2.5, which is under
    // the Hate floor of -2. WouldIgnore refuses a food at that score, but a drink stops at HATE.
    eater->FoodEvaluation->Carrot = -5.0f;
    for (int i = 0; i < 2; ++i) foods->liquidFood.push_back(FoodInstance::Create(prints[0], i, true));
    DrinkHooks::Get().DrinkWaterPercent = [] { return 0.5f; };
    EXPECT_EQ(eater->EveluateDrink(), V::HATE);
    // The drink state's own over-spice comes first.
    DrinkHooks::Get().DrinkOverSpice = [] { return V::SALTY; };
    // The two carrots and the half water are still in place and would give HATE, so SALTY shows
    // that the hook's answer wins over the score.
    EXPECT_EQ(eater->EveluateDrink(), V::SALTY);
    // Get() hands out one shared set of hooks, so the two lambdas set above would otherwise stay
    // in force after this test.
    DrinkHooks::Get() = {};
    foods->liquidFood.clear();
}

// Checked takes the enum and ModelPath the plain number, so both are tried with the same choices.
// 3 and -1 lie just past either end and fall back to GIRL, the same as choice 0.
TEST_F(Eater, AChoiceOutsideTheThreeCharactersLoadsTheGirl) {
    struct Case {
        int choice;
        Character loaded;
        const char* path;
    } cases[] = {{0, Character::GIRL, "Character/Girl_rig"},
                 {1, Character::BOY, "Character/Boy_rig"},
                 {2, Character::MONSTER, "Character/Monster_rig"},
                 {3, Character::GIRL, "Character/Girl_rig"},
                 {-1, Character::GIRL, "Character/Girl_rig"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterLoader::Checked(static_cast<Character>(c.choice)), c.loaded) << c.choice;
        EXPECT_EQ(CharacterLoader::ModelPath(c.choice), c.path);
    }
}

TEST_F(Eater, TheMouthCentreIsTheDrinkTargetsMeanOrTheHeadBoneWithoutThem) {
    auto model = engine::GameObject::Create("Model");
    auto head = engine::GameObject::Create("HeadBone");
    head->transform()->SetParent(model->transform(), false);
    head->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto eyes = model->AddComponent<CharacterEyesController>();
    auto eater = model->AddComponent<CharacterController>();
    // The eyes reach the eater's DrinkTargets through cc, so targets added to the eater later are
    // seen without telling the eyes.
    eyes->cc = eater;
    eyes->HeadBone = head->transform();
    // There are no drink targets yet, so the head bone's position is the answer.
    EXPECT_EQ(eyes->ComputeMouthCenter(), engine::Vector3(1.0f, 2.0f, 3.0f));
    for (float x : {0.0f, 2.0f}) {
        auto t = engine::GameObject::Create("Target");
        t->transform()->SetPosition({x, 1.0f, -1.0f});
        eater->DrinkTargets.push_back(t->transform());
    }
    // The targets stand at x 0 and 2 with the same y and z, so the mean is ((0 + 2) / 2, 1, -1).
    // The head bone at (1, 2, 3) no longer has a part in it.
    EXPECT_EQ(eyes->ComputeMouthCenter(), engine::Vector3(1.0f, 1.0f, -1.0f));
}

// Checks events against a clip one second long. A burst of 60 passes and 61 or -1 does not; a time
// equal to the length passes, while one past the end, a negative one or NaN does not. A name has
// to be one of the entry points.
TEST_F(Eater, AClipEventMustCallAnEntryPointInsideItsClipWithABurstInRange) {
    auto event = [](const char* name, float time, int burst = 0) {
        engine::AnimationEvent e;
        e.functionName = name;
        e.time = time;
        e.intParameter = burst;
        return e;
    };
    struct Case {
        engine::AnimationEvent e;
        bool fine;
    } cases[] = {
        {event("Particle_CharacterChew", 0.2f, 12), true},
        {event("Particle_CharacterChew", 0.2f, 60), true},
        {event("Particle_CharacterChew", 0.2f, 61), false},
        {event("Particle_CharacterChew", 0.2f, -1), false},
        {event("Particle_CharacterBurp", 1.0f), true},
        {event("Particle_CharacterBurp", 1.5f), false},
        {event("Particle_CharacterBurp", std::numeric_limits<float>::quiet_NaN()), false},
        {event("Particle_CharacterBurp", -0.1f), false},
        {event("Particle_Nothing", 0.1f), false},
        {event("", 0.1f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e.functionName + " " + std::to_string(c.e.time) + " " + std::to_string(c.e.intParameter));
        // Problem returns an empty text for a good event and the reason otherwise, so that reason
        // doubles as the failure message.
        EXPECT_EQ(ClipEvents::Problem(c.e, 1.0f).empty(), c.fine) << ClipEvents::Problem(c.e, 1.0f);
    }
    EXPECT_EQ(ClipEvents::EntryPoints().size(), 10u);
}

TEST_F(Eater, TheSoundBankTakesOnlyTheEatersEffects) {
    // 441 samples at 22050 a second make a tone of 20 ms.
    const std::vector<float> tone(441, 0.1f);
    auto clip = engine::AudioClip::Create("Bite", 1, 22050, tone);
    // Answers every path with the same clip, so an entry left out of the bank was refused for what
    // its JSON says and not for a file that failed to load.
    auto clips = [clip](std::string_view) { return clip; };
    // Starts at -1, a count Read cannot arrive at, so a call that never writes it would show.
    int filled = -1;
    // Only BiteEffect fits: ChewBigEffect has the kind loop, Unknown names no sound of the eater,
    // and GapingEffect is a number where an object is needed. The bad entries do not spoil the
    // good one.
    auto bank = CharacterSounds::Read(R"({"BiteEffect": {"kind": "effect", "clips": ["Audio/Effects/Bite.ogg"]},
        "ChewBigEffect": {"kind": "loop", "clips": ["Audio/Effects/Bite.ogg"]},
        "Unknown": {"kind": "effect", "clips": ["Audio/Effects/Bite.ogg"]},
        "GapingEffect": 7})",
                                      clips, "test", &filled);
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(bank[static_cast<int>(CharacterSound::BiteEffect)]);
    // A refused entry leaves its slot in the bank empty, so a slot has to be checked before it is
    // played.
    EXPECT_FALSE(bank[static_cast<int>(CharacterSound::ChewBigEffect)]);
    // Text that is cut short, or whose top value is not an object, fills nothing. The count still
    // holds 1 from the read above, so 0 also shows that Read resets it.
    for (const char* text : {"", "[1,2]", "{\"BiteEffect\":", "null"}) {
        CharacterSounds::Read(text, clips, "test", &filled);
        EXPECT_EQ(filled, 0) << text;
    }
}

} // namespace
} // namespace Brasko
