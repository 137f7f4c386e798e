// What a customer thinks of what it is served: the reaction to a plate as a whole when it arrives
// and to each bite, from the customer's taste (how much it likes each food type and how much of
// each taste effect it tolerates), and the count of pieces eaten this visit (its belly).
//
//   CustomerMeal               the plate at the counter as the customer sees it (the counter's meal
//                              fills it in): its delivered stacks, the next one taken off
//   CharacterTastePreference   the authored taste: plate and bite reactions, chewing time
//   CharacterTastePreferencePlaceholder   a random taste for trying things out
//   CharacterTasteReactions    the customer's taste holder and belly; without a taste it warns
//                              and answers neutral reactions
//
// A taste is read from a content file (ReadCharacterTastePreference); a damaged one is refused with
// a clear message and the customer goes on with no taste, reacting neutrally.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Maroki {

enum class CharacterPlateReaction { None = -1, Empty = 0, Unsure = 1, Indiffrent = 2, Happy = 3 };
enum class CharacterFoodNormalReaction { None = -1, Hate = 0, Dislike = 1, Like = 2, Love = 3 };
enum class CharacterFoodPhysicallReaction { None = -1, Spicy = 0 };
enum class CharacterFoodSuperReaction { None = -1, Sunset = 0 };
enum class FoodPreferenceValue { Love = 0, Like = 1, Neutral = 2, DontLike = 3, WontEat = 4 };
inline constexpr int kFoodPreferenceValueCount = 5;

GAMES_SUSHI_API const char* ToString(CharacterPlateReaction r);
GAMES_SUSHI_API const char* ToString(CharacterFoodNormalReaction r);

// One stack as it lies on the plate: each plated food's own instance, bottom first.
using FoodStack = std::vector<const FoodInstance*>;

// The plate at the counter, as the customer eats from it.
class GAMES_SUSHI_API CustomerMeal {
public:
    virtual ~CustomerMeal() = default;
    // The stacks still on the plate.
    virtual int GetFoodCount() const = 0;
    // The delivered stacks still on the plate, in delivery order.
    virtual std::vector<FoodStack> GetDeliveredStacks() const = 0;
    // The next delivered stack, taken off the plate (empty when none is left).
    virtual FoodStack GetPlatingFoodStack() = 0;
    virtual void ClearMeal() = 0;
};

struct GAMES_SUSHI_API CharacterFoodReactions {
    CharacterFoodNormalReaction normalReaction = CharacterFoodNormalReaction::None;
    CharacterFoodPhysicallReaction physicalReaction = CharacterFoodPhysicallReaction::None;
    CharacterFoodSuperReaction superReaction = CharacterFoodSuperReaction::None;
    float chewingTime = 0.0f;
    float chewingMultiplier = 0.0f;
};

struct FoodPreferenceRow {
    FoodType foodType = FoodType::None;
    FoodPreferenceValue preferenceValue = FoodPreferenceValue::Neutral;
};

class GAMES_SUSHI_API CharacterTastePreferenceBase {
public:
    virtual ~CharacterTastePreferenceBase() = default;
    virtual CharacterPlateReaction GetPlateReaction(const CustomerMeal& meal) const = 0;
    virtual FoodStack GetFoodStack(CustomerMeal& meal) const { return meal.GetPlatingFoodStack(); }
    virtual CharacterFoodReactions GetReactions(const FoodStack& foodStack) const = 0;
};

class GAMES_SUSHI_API CharacterTastePreference : public CharacterTastePreferenceBase {
public:
    std::string name;
    float chewingMultiplierBase = 1.0f;
    std::vector<FoodPreferenceRow> foodPreferences;
    // One entry per FoodEffect, in the enumeration's order. An entry missing from a short list
    // means no limit for that effect (logged once per taste).
    std::vector<FoodAffectance> foodAffectanceLimits;

    CharacterPlateReaction GetPlateReaction(const CustomerMeal& meal) const override;
    CharacterFoodReactions GetReactions(const FoodStack& foodStack) const override;

    FoodPreferenceValue GetFoodPreference(FoodType foodType) const;
    const FoodAffectance* GetLimit(FoodEffect effect) const;
    static std::vector<const FoodInstance*> GetVissibleFoodInstances(const CustomerMeal& meal);
    static std::vector<const FoodInstance*> GetAllEatableFoodInstances(const FoodStack& foodStack);
    std::array<int, kFoodPreferenceValueCount> GetFoodNumbersForAll(const std::vector<const FoodInstance*>& instances,
                                                                    bool includeRemembered) const;
    std::array<int, kFoodEffectCount> IsOverLimit(const std::vector<const FoodInstance*>& foodInstances,
                                                  int& numbOverLimit) const;
    static std::array<float, kFoodEffectCount> GetFoodAffectancies(const std::vector<const FoodInstance*>& instances);
    CharacterFoodPhysicallReaction GetPhysicalReaction(const std::array<float, kFoodEffectCount>& sums) const;
    // 0.8 s + 0.2 s per plated food, within 0..3 s.
    static float ChewingTimeFor(int platedFoods);

private:
    mutable bool m_LoggedShortLimits = false;
};

class GAMES_SUSHI_API CharacterTastePreferencePlaceholder : public CharacterTastePreferenceBase {
public:
    bool debug_always_super = false;
    CharacterPlateReaction GetPlateReaction(const CustomerMeal& meal) const override;
    CharacterFoodReactions GetReactions(const FoodStack& foodStack) const override;
};

// Reads a taste from its content text ({"name", "chewingMultiplierBase", "foodPreferences":
// [{"foodType": "TUNA", "preferenceValue": "Love"}], "foodAffectanceLimits": [{"foodEffect":
// "Spicy", "amount": 3}], "bellyLimit": 30}). Null, with `error` saying why, for a damaged one:
// not JSON, an unknown food type, effect or preference, a number out of range.
GAMES_SUSHI_API std::shared_ptr<CharacterTastePreference> ReadCharacterTastePreference(std::string_view text,
                                                                                       std::string& error,
                                                                                       int* bellyLimit = nullptr);

class GAMES_SUSHI_API CharacterTasteReactions : public SubComponent {
public:
    static constexpr const char* WARNING_MESSAGE =
        "No character taste present! please add charachter taste object to character!";

    std::shared_ptr<CharacterTastePreferenceBase> characterTastePreference;
    int bellyLimit = 30;
    // Whether the counter's plate pile is full (the scenes fill it; empty: never full).
    std::function<bool()> isPlateStackFull;

    CharacterPlateReaction GetPlateReaction(const CustomerMeal& meal) const;
    FoodStack GetFoodStack(CustomerMeal& meal) const;
    CharacterFoodReactions GetFoodReactions(const FoodStack& foodStack) const;
    void AddToBelly(const FoodStack& foodStack) { _itemsInBelly += static_cast<int>(foodStack.size()); }
    void ResetBelly() { _itemsInBelly = 0; }
    bool IsBelyFull() const;
    int ItemsInBelly() const { return _itemsInBelly; }

private:
    int _itemsInBelly = 0;
};

} // namespace Maroki
