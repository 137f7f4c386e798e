// The customers' taste: bite and plate reactions on real food instances, chewing times, the
// fallbacks without a taste or with a short limit list, and the taste reader's refusals.
#include "games/sushi/customers/CharacterTaste.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Maroki::taste_tests {

using P = FoodPreferenceValue;

// A hand-filled meal for the taste tests. Its stacks hold bare pointers to foods that a Kitchen
// owns, so the Kitchen has to be declared first and outlive the meal. The announced count and the
// visible stacks are kept apart on purpose, which lets a test build a meal that claims food but
// shows none.
class TasteMeal : public CustomerMeal {
public:
    std::deque<FoodStack> stacks;
    int extraCount = 0; // counts stacks that hold nothing
    int GetFoodCount() const override { return static_cast<int>(stacks.size()) + extraCount; }
    std::vector<FoodStack> GetDeliveredStacks() const override { return {stacks.begin(), stacks.end()}; }
    // Serving consumes the plate: the front stack is copied out and removed, so repeated calls
    // walk through the stacks in order and then return empty ones. extraCount is not touched, so a
    // meal with extras still reports food after its last stack is gone.
    FoodStack GetPlatingFoodStack() override {
        if (stacks.empty()) return {};
        FoodStack s = stacks.front();
        stacks.pop_front();
        return s;
    }
    void ClearMeal() override { stacks.clear(); }
};

// Makes the foods and owns them for the length of a test. Each food sits behind its own
// unique_ptr, so the raw pointers handed out stay valid while the vector grows; they die with the
// Kitchen.
struct Kitchen {
    std::vector<std::unique_ptr<FoodInstance>> foods;
    const FoodInstance* Make(FoodType type, std::vector<FoodType> remembered = {}, FoodEffect effect = FoodEffect::None,
                             float amount = 0.0f) {
        auto bp = std::make_shared<FoodBlueprint>();
        bp->Type = type;
        auto f = std::make_unique<FoodInstance>();
        f->blueprint = bp;
        f->rememberedFoodTypes = std::move(remembered);
        // The effect's enum value is the array index, and just this one slot is written. With the
        // defaults the None slot gets 0, which the None limit test further down relies on.
        f->condimentsAffectances[static_cast<int>(effect)].amount = amount;
        foods.push_back(std::move(f));
        return foods.back().get();
    }
};

// Tuna loved, salmon liked, cucumber neutral (unlisted), ginger disliked, trash never eaten; spice
// tolerated up to 5, burnt up to 1, nothing else limited in practice.
CharacterTastePreference Taste() {
    CharacterTastePreference t;
    t.name = "test";
    // Tuna is listed twice on purpose. A lookup has to stop at the first row, Love; if the later
    // DontLike row won, the loved cases below would fail.
    t.foodPreferences = {{FoodType::TUNA, P::Love},
                         {FoodType::SALMON, P::Like},
                         {FoodType::GINGER, P::DontLike},
                         {FoodType::TRASH, P::WontEat},
                         {FoodType::TUNA, P::DontLike}};
    // The rows stand in the order None, Spicy, Sour, Salt, Warm, Burnt. Keep None and Spicy in
    // front, since a later test shortens the list to its first two rows.
    t.foodAffectanceLimits = {{FoodEffect::None, 1000}, {FoodEffect::Spicy, 5},   {FoodEffect::Sour, 1000},
                              {FoodEffect::Salt, 1000}, {FoodEffect::Warm, 1000}, {FoodEffect::Burnt, 1}};
    return t;
}

TEST(CustomerTaste, BiteReactionsFollowTheCountsOfTheBite) {
    struct Case {
        const char* name;
        std::vector<FoodType> foods;
        std::vector<FoodType> remembered; // of the first food
        bool firstBurnt;
        CharacterFoodNormalReaction want;
    };
    using N = CharacterFoodNormalReaction;
    using F = FoodType;
    // Each row pins one step of the choice. One loved piece gives Like and two give Love, and a
    // remembered type counts like a piece: tuna remembering salmon also reaches Love. Dislike
    // grows to Hate in the same way. Cucumber with ginger is a Dislike, but the same bite with a
    // burnt first piece becomes a Hate.
    const Case cases[] = {
        {"one loved piece only likes", {F::TUNA}, {}, false, N::Like},
        {"two loved pieces", {F::TUNA, F::TUNA}, {}, false, N::Love},
        {"a loved roll remembering a liked one", {F::TUNA}, {F::SALMON}, false, N::Love},
        {"one disliked", {F::GINGER}, {}, false, N::Dislike},
        {"two disliked", {F::GINGER, F::GINGER}, {}, false, N::Hate},
        {"neutral and disliked", {F::CUCUMBER, F::GINGER}, {}, false, N::Dislike},
        {"loved and never eaten", {F::TUNA, F::TRASH}, {}, false, N::Like},
        {"a tie with a burnt piece", {F::CUCUMBER, F::GINGER}, {}, true, N::Hate},
        {"the first listed row counts", {F::TUNA, F::SALMON}, {}, false, N::Love},
    };
    const auto taste = Taste();
    for (const auto& c : cases) {
        Kitchen k;
        FoodStack stack;
        // Only the first food carries the remembered types and the burn. The burn amount of 2 lies
        // over the taste's burnt limit of 1; an amount below 1 would leave the tie row without its
        // deciding piece.
        for (size_t i = 0; i < c.foods.size(); ++i)
            stack.push_back(i == 0
                                ? k.Make(c.foods[i], c.remembered, c.firstBurnt ? FoodEffect::Burnt : FoodEffect::None,
                                         c.firstBurnt ? 2.0f : 0.0f)
                                : k.Make(c.foods[i]));
        EXPECT_EQ(taste.GetReactions(stack).normalReaction, c.want) << c.name;
    }
}

TEST(CustomerTaste, ChewingGrowsWithTheStackAndSpiceShowsOverItsLimit) {
    auto taste = Taste();
    taste.chewingMultiplierBase = 1.5f;
    struct Case {
        int pieces;
        float chew;
    };
    // The expected times follow 1 + 0.2 for each piece after the first, capped at 3. Three pieces
    // give 1 + 0.4 = 1.4, six give 2.0, eleven just reach 3.0, and twenty stay there.
    for (const Case c : {Case{1, 1.0f}, Case{3, 1.4f}, Case{6, 2.0f}, Case{11, 3.0f}, Case{20, 3.0f}}) {
        Kitchen k;
        FoodStack stack;
        for (int i = 0; i < c.pieces; ++i) stack.push_back(k.Make(FoodType::CUCUMBER));
        const auto r = taste.GetReactions(stack);
        EXPECT_NEAR(r.chewingTime, c.chew, 1e-5f) << c.pieces;
        // The multiplier is handed through as authored and is not folded into the chewing time,
        // which stays the same as with any other base.
        EXPECT_FLOAT_EQ(r.chewingMultiplier, 1.5f);
    }
    Kitchen k;
    // Spice is summed over the bite: two pieces of 3 reach the limit of 5.
    EXPECT_EQ(taste.GetReactions({k.Make(FoodType::TUNA, {}, FoodEffect::Spicy, 3.0f)}).physicalReaction,
              CharacterFoodPhysicallReaction::None);
    // One piece of 3 stays under the limit of 5 and shows nothing, while two add up to 6 and show
    // Spicy, although neither piece is over the limit alone.
    EXPECT_EQ(taste
                  .GetReactions({k.Make(FoodType::TUNA, {}, FoodEffect::Spicy, 3.0f),
                                 k.Make(FoodType::TUNA, {}, FoodEffect::Spicy, 3.0f)})
                  .physicalReaction,
              CharacterFoodPhysicallReaction::Spicy);
}

TEST(CustomerTaste, PlateReactionsFromTheSharesOfWhatIsVisible) {
    using R = CharacterPlateReaction;
    struct Case {
        const char* name;
        int liked, neutral, overSpicy, burnt;
        R want;
    };
    // The shares decide. Three liked of five, 60%, is Happy. One over-spiced piece of five, 20%,
    // takes that away, and two, 40%, make the customer Unsure. Burnt food weighs more: one piece
    // of ten is enough for Unsure.
    const Case cases[] = {
        {"five pieces, three liked", 3, 2, 0, 0, R::Happy},
        {"one of five over its spice limit", 3, 1, 1, 0, R::Indiffrent},
        {"two of five over their spice limit", 3, 0, 2, 0, R::Unsure},
        {"one burnt piece out of ten", 6, 3, 0, 1, R::Unsure},
        {"nothing liked", 0, 5, 0, 0, R::Indiffrent},
    };
    const auto taste = Taste();
    for (const auto& c : cases) {
        Kitchen k;
        TasteMeal meal;
        for (int i = 0; i < c.liked; ++i) meal.stacks.push_back({k.Make(FoodType::SALMON)});
        for (int i = 0; i < c.neutral; ++i) meal.stacks.push_back({k.Make(FoodType::CUCUMBER)});
        // The over-spiced pieces are salmon, a liked type, with 6 against a limit of 5. The second
        // row therefore holds four pieces of a liked type and still isn't Happy.
        for (int i = 0; i < c.overSpicy; ++i)
            meal.stacks.push_back({k.Make(FoodType::SALMON, {}, FoodEffect::Spicy, 6)});
        for (int i = 0; i < c.burnt; ++i) meal.stacks.push_back({k.Make(FoodType::CUCUMBER, {}, FoodEffect::Burnt, 3)});
        EXPECT_EQ(taste.GetPlateReaction(meal), c.want) << c.name;
    }
    TasteMeal empty;
    EXPECT_EQ(taste.GetPlateReaction(empty), R::Empty);
    // Stacks counted but none visible: no share can be formed, and no NaN decides it.
    TasteMeal hollow;
    hollow.extraCount = 2;
    EXPECT_EQ(taste.GetPlateReaction(hollow), R::Indiffrent);
}

TEST(CustomerTaste, AShortLimitListMeansNoLimitForTheMissingEffects) {
    auto taste = Taste();
    taste.foodAffectanceLimits.resize(2); // None and Spicy only
    Kitchen k;
    // A burn of 50 would be far over the full list's limit of 1, so a count of 0 can come only
    // from the dropped row.
    const FoodInstance* burnt = k.Make(FoodType::CUCUMBER, {}, FoodEffect::Burnt, 50);
    // Starts at -1 so that the 0 expected below proves that IsOverLimit wrote the result.
    int over = -1;
    const auto counts = taste.IsOverLimit({burnt}, over);
    EXPECT_EQ(over, 0);
    EXPECT_EQ(counts[static_cast<int>(FoodEffect::Burnt)], 0);
    // An authored None limit at the foods' amount marks every food.
    taste.foodAffectanceLimits[0].amount = 0;
    // The tuna's None amount is 0 and so is the limit, so reaching the limit already counts as
    // over it. Both foods are marked, giving 2.
    taste.IsOverLimit({burnt, k.Make(FoodType::TUNA)}, over);
    EXPECT_EQ(over, 2);
}

TEST(CustomerTaste, WithoutATasteTheCustomerReactsNeutrallyAndStillEats) {
    CharacterTasteReactions reactions;
    Kitchen k;
    TasteMeal meal;
    meal.stacks.push_back({k.Make(FoodType::TUNA), k.Make(FoodType::RICE)});
    EXPECT_EQ(reactions.GetPlateReaction(meal), CharacterPlateReaction::None);
    const FoodStack stack = reactions.GetFoodStack(meal);
    EXPECT_EQ(stack.size(), 2u);
    const auto r = reactions.GetFoodReactions(stack);
    EXPECT_EQ(r.normalReaction, CharacterFoodNormalReaction::None);
    EXPECT_FLOAT_EQ(r.chewingTime, 0.0f);
    // The belly counts pieces, not stacks. The stack holds two, so the first helping leaves 2 of 3
    // and the second makes 4, which is full.
    reactions.bellyLimit = 3;
    reactions.AddToBelly(stack);
    EXPECT_FALSE(reactions.IsBelyFull());
    reactions.AddToBelly(stack);
    EXPECT_TRUE(reactions.IsBelyFull());
    reactions.ResetBelly();
    // The belly is empty again here, so the full plate stack alone makes the customer count as
    // full.
    reactions.isPlateStackFull = [] { return true; };
    EXPECT_TRUE(reactions.IsBelyFull());
}

TEST(CustomerTaste, TheReaderTakesAGoodTasteAndRefusesDamagedOnes) {
    std::string error;
    int belly = 0;
    auto taste = ReadCharacterTastePreference(
        R"({"name":"A","chewingMultiplierBase":1.2,"bellyLimit":30,
            "foodPreferences":[{"foodType":"TUNA","preferenceValue":"Love"}],
            "foodAffectanceLimits":[{"foodEffect":"None","amount":100},{"foodEffect":"Spicy","amount":4}]})",
        error, &belly);
    ASSERT_TRUE(taste) << error;
    EXPECT_EQ(belly, 30);
    EXPECT_EQ(taste->GetFoodPreference(FoodType::TUNA), P::Love);
    // A type without a row is Neutral, not an error.
    EXPECT_EQ(taste->GetFoodPreference(FoodType::RICE), P::Neutral);
    ASSERT_NE(taste->GetLimit(FoodEffect::Spicy), nullptr);
    EXPECT_FLOAT_EQ(taste->GetLimit(FoodEffect::Spicy)->amount, 4.0f);

    // Each text must be refused with a message. Among them are valid JSON that is not an object, a
    // negative multiplier, a belly limit of 0, unknown names, a limit list that starts with Spicy
    // instead of None, an amount of 1e40, which a float cannot hold, and a row without its amount.
    const char* damaged[] = {
        "not json",
        "[1,2]",
        R"({"chewingMultiplierBase":"fast"})",
        R"({"chewingMultiplierBase":-1})",
        R"({"bellyLimit":0})",
        R"({"foodPreferences":[{"foodType":"PIZZA","preferenceValue":"Love"}]})",
        R"({"foodPreferences":[{"foodType":"TUNA","preferenceValue":"Adore"}]})",
        R"({"foodAffectanceLimits":[{"foodEffect":"Spicy","amount":4}]})",
        R"({"foodAffectanceLimits":[{"foodEffect":"None","amount":1e40}]})",
        R"({"foodAffectanceLimits":[{"foodEffect":"None"}]})",
        R"({"foodAffectanceLimits":[{},{},{},{},{},{},{}]})",
    };
    for (const char* text : damaged) {
        // The belly argument is left out here, so callers that don't need the limit may omit it.
        EXPECT_EQ(ReadCharacterTastePreference(text, error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

} // namespace Maroki::taste_tests
