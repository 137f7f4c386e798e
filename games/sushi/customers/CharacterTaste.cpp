// The customers' taste: plate and bite reactions, the placeholder taste, the taste reader and the
// belly.
#include "games/sushi/customers/CharacterTaste.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Maroki {

// The default branch answers for None and for any value outside the enum, so the result is never a
// null pointer.
const char* ToString(CharacterPlateReaction r) {
    switch (r) {
    case CharacterPlateReaction::Empty: return "Empty";
    case CharacterPlateReaction::Unsure: return "Unsure";
    case CharacterPlateReaction::Indiffrent: return "Indiffrent";
    case CharacterPlateReaction::Happy: return "Happy";
    default: return "None";
    }
}

const char* ToString(CharacterFoodNormalReaction r) {
    switch (r) {
    case CharacterFoodNormalReaction::Hate: return "Hate";
    case CharacterFoodNormalReaction::Dislike: return "Dislike";
    case CharacterFoodNormalReaction::Like: return "Like";
    case CharacterFoodNormalReaction::Love: return "Love";
    default: return "None";
    }
}

// [SECTION] The authored taste -------------------------------------------------------------------

FoodPreferenceValue CharacterTastePreference::GetFoodPreference(FoodType foodType) const {
    // The first matching row wins, so a later duplicate for the same food type has no effect.
    for (const auto& row : foodPreferences)
        if (row.foodType == foodType) return row.preferenceValue;
    // Unlisted foods are Neutral. GetReactions counts that on the positive side, but not as good.
    return FoodPreferenceValue::Neutral;
}

// Searches by the effect stored in each entry, while IsOverLimit goes by position. The two agree
// only while the list is in FoodEffect order, which the reader enforces. The pointer refers into
// foodAffectanceLimits and is valid only until that list changes.
const FoodAffectance* CharacterTastePreference::GetLimit(FoodEffect effect) const {
    for (const auto& limit : foodAffectanceLimits)
        if (limit.foodEffect == effect) return &limit;
    return nullptr;
}

// Flattens the delivered stacks into one list and drops null entries. Attached pieces are left out
// here, unlike in GetAllEatableFoodInstances. The pointers are borrowed from the meal's foods.
std::vector<const FoodInstance*> CharacterTastePreference::GetVissibleFoodInstances(const CustomerMeal& meal) {
    std::vector<const FoodInstance*> out;
    for (const auto& stack : meal.GetDeliveredStacks())
        for (const FoodInstance* f : stack)
            if (f) out.push_back(f);
    return out;
}

// Collects what one bite contains: each plated food followed by the pieces attached to it. Only
// one level of attachment is followed.
std::vector<const FoodInstance*> CharacterTastePreference::GetAllEatableFoodInstances(const FoodStack& foodStack) {
    std::vector<const FoodInstance*> out;
    for (const FoodInstance* f : foodStack) {
        if (!f) continue;
        out.push_back(f);
        if (auto attached = f->GetAttachedFoodInstances())
            for (const FoodInstance* a : *attached)
                if (a && !a->destroyOnCut) out.push_back(a);
    }
    return out;
}

std::array<int, kFoodPreferenceValueCount> CharacterTastePreference::GetFoodNumbersForAll(
    const std::vector<const FoodInstance*>& instances, bool includeRemembered) const {
    // Indexed by FoodPreferenceValue. The instances must not be null, which the two collecting
    // methods above guarantee.
    std::array<int, kFoodPreferenceValueCount> counts{};
    for (const FoodInstance* f : instances) {
        ++counts[static_cast<int>(GetFoodPreference(f->type()))];
        // Remembered types count as foods of their own, so one food that remembers two types adds
        // three to the counts.
        if (includeRemembered)
            for (FoodType t : f->rememberedFoodTypes) ++counts[static_cast<int>(GetFoodPreference(t))];
    }
    return counts;
}

// The returned array tells how many foods reach the limit of each effect, while numbOverLimit
// counts each food once. A food that reaches both its Spicy and Salt limits adds one to each of
// those two counts but only one to numbOverLimit.
std::array<int, kFoodEffectCount> CharacterTastePreference::IsOverLimit(
    const std::vector<const FoodInstance*>& foodInstances, int& numbOverLimit) const {
    std::array<int, kFoodEffectCount> counts{};
    numbOverLimit = 0;
    // The flag is mutable so that this const method can warn once per taste instead of at every
    // plate and bite.
    if (static_cast<int>(foodAffectanceLimits.size()) < kFoodEffectCount && !m_LoggedShortLimits) {
        m_LoggedShortLimits = true;
        engine::Debug::LogWarning("[CharacterTastePreference] '" + name + "' lists " +
                                  std::to_string(foodAffectanceLimits.size()) + " of " +
                                  std::to_string(kFoodEffectCount) + " taste limits; the missing ones are no limit");
    }
    for (const FoodInstance* f : foodInstances) {
        const auto amounts = f->GetFoodAffectances();
        bool over = false;
        for (int e = 0; e < kFoodEffectCount && e < static_cast<int>(amounts.size()); ++e) {
            // Limits are matched by position, so past the end of a short list no later effect has
            // a limit either.
            if (e >= static_cast<int>(foodAffectanceLimits.size())) break; // no limit for it
            // Reaching the limit is enough: with a limit of 3, an amount of exactly 3 counts as
            // over.
            if (amounts[e].amount >= foodAffectanceLimits[e].amount) {
                ++counts[e];
                over = true;
            }
        }
        if (over) ++numbOverLimit;
    }
    return counts;
}

// Adds up each effect over the whole bite. GetPhysicalReaction needs these totals, whereas
// IsOverLimit judges one food at a time.
std::array<float, kFoodEffectCount> CharacterTastePreference::GetFoodAffectancies(
    const std::vector<const FoodInstance*>& instances) {
    std::array<float, kFoodEffectCount> sums{};
    for (const FoodInstance* f : instances)
        for (const auto& a : f->GetFoodAffectances()) {
            const int e = static_cast<int>(a.foodEffect);
            // The slot comes from the entry's own effect, not from its position, so the range test
            // keeps an unexpected value from writing outside the array.
            if (e >= 0 && e < kFoodEffectCount) sums[e] += a.amount;
        }
    return sums;
}

// Compares the total of the bite with the limit. Two pieces of spiciness 2 against a limit of 3
// give 4 and a Spicy reaction, though neither piece reaches the limit alone. A taste without a
// Spicy limit never reacts this way.
CharacterFoodPhysicallReaction CharacterTastePreference::GetPhysicalReaction(
    const std::array<float, kFoodEffectCount>& sums) const {
    const FoodAffectance* spicy = GetLimit(FoodEffect::Spicy);
    if (spicy && sums[static_cast<int>(FoodEffect::Spicy)] >= spicy->amount)
        return CharacterFoodPhysicallReaction::Spicy;
    return CharacterFoodPhysicallReaction::None;
}

float CharacterTastePreference::ChewingTimeFor(int platedFoods) {
    // One food gives 1.0 s and three give 1.4 s; from eleven foods on the result stays at 3 s.
    return std::clamp(0.8f + 0.2f * static_cast<float>(platedFoods), 0.0f, 3.0f);
}

// Turns counts into shares of the visible foods and tests Happy first, then Unsure; whatever meets
// neither is Indiffrent. Remembered types are not counted here, only in the bite reaction.
CharacterPlateReaction CharacterTastePreference::GetPlateReaction(const CustomerMeal& meal) const {
    if (meal.GetFoodCount() == 0) return CharacterPlateReaction::Empty;
    const auto visible = GetVissibleFoodInstances(meal);
    // Nothing to look at: no share can be formed, so the plate leaves the customer indifferent.
    if (visible.empty()) return CharacterPlateReaction::Indiffrent;
    const float n = static_cast<float>(visible.size());
    const auto counts = GetFoodNumbersForAll(visible, false);
    int overCount = 0;
    const auto over = IsOverLimit(visible, overCount);
    const float overShare = static_cast<float>(overCount) / n;
    // Counts foods that reach the Burnt limit, not foods with any burnt amount. A taste whose list
    // stops before Burnt always gets zero here.
    const float burntShare = static_cast<float>(over[static_cast<int>(FoodEffect::Burnt)]) / n;
    const auto c = [&](FoodPreferenceValue v) { return static_cast<float>(counts[static_cast<int>(v)]); };
    const float goodShare = (c(FoodPreferenceValue::Love) + c(FoodPreferenceValue::Like)) / n;
    const float badShare = (c(FoodPreferenceValue::DontLike) + c(FoodPreferenceValue::WontEat)) / n;
    // All three conditions must hold, and a single burnt food is enough to rule Happy out. With
    // five foods, three liked ones give 0.6 and pass, but one food over a limit gives 0.2 and
    // fails.
    if (overShare < 0.2f && goodShare >= 0.6f && burntShare <= 0.0f) return CharacterPlateReaction::Happy;
    // One condition is enough. An over share of exactly 0.2 triggers neither this nor Happy, and
    // one burnt food among twenty, a share of 0.05, also leaves the plate Indiffrent if nothing
    // else applies.
    if (badShare >= 0.6f || burntShare >= 0.1f || overShare > 0.2f) return CharacterPlateReaction::Unsure;
    return CharacterPlateReaction::Indiffrent;
}

// Judges one bite. The normal reaction comes from how many foods are liked or disliked, the
// physical one from the summed effects, and the two are independent: a loved bite can still be
// Spicy.
CharacterFoodReactions CharacterTastePreference::GetReactions(const FoodStack& foodStack) const {
    const auto eatable = GetAllEatableFoodInstances(foodStack);
    const auto counts = GetFoodNumbersForAll(eatable, true);
    const auto sums = GetFoodAffectancies(eatable);
    int overCount = 0;
    const int burnt = IsOverLimit(eatable, overCount)[static_cast<int>(FoodEffect::Burnt)];
    const auto c = [&](FoodPreferenceValue v) { return counts[static_cast<int>(v)]; };
    // Neutral foods count towards pos but not towards good, so they can outweigh a disliked food
    // without ever earning Love.
    const int pos = c(FoodPreferenceValue::Love) + c(FoodPreferenceValue::Like) + c(FoodPreferenceValue::Neutral);
    const int neg = c(FoodPreferenceValue::DontLike) + c(FoodPreferenceValue::WontEat);
    const int good = c(FoodPreferenceValue::Love) + c(FoodPreferenceValue::Like);

    CharacterFoodReactions r;
    if (pos > neg) {
        // Love needs at least two good foods, one of them loved. A loved topping on neutral rice
        // has good = 1 and gives Like.
        r.normalReaction = good > 1 && c(FoodPreferenceValue::Love) > 0 ? CharacterFoodNormalReaction::Love
                                                                        : CharacterFoodNormalReaction::Like;
    } else if ((burnt > 0 && neg > 0) || (neg > 1 && neg > pos)) {
        // Reached only when pos <= neg. One disliked food with something burnt is enough, as are
        // two disliked foods against one other; two against two with nothing burnt is not.
        r.normalReaction = CharacterFoodNormalReaction::Hate;
    } else if (neg > good) {
        // Takes the milder cases, such as one disliked food alone, or one disliked against one
        // neutral, where neg is 1 and good is 0.
        r.normalReaction = CharacterFoodNormalReaction::Dislike;
    } else {
        // Only an exact tie between good and disliked foods with no neutral ones gets here. An
        // empty stack, with all counts at zero, is such a tie and gives Like.
        r.normalReaction = CharacterFoodNormalReaction::Like;
    }
    r.physicalReaction = GetPhysicalReaction(sums);
    r.superReaction = CharacterFoodSuperReaction::None;
    // Uses the number of entries in the stack, so attached pieces do not lengthen the chewing.
    r.chewingTime = ChewingTimeFor(static_cast<int>(foodStack.size()));
    r.chewingMultiplier = chewingMultiplierBase;
    return r;
}

// [SECTION] The placeholder taste ----------------------------------------------------------------

CharacterPlateReaction CharacterTastePreferencePlaceholder::GetPlateReaction(const CustomerMeal&) const {
    // Ignores the meal, so even an empty plate gets one of the three reactions below and never
    // Empty.
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (r > 0.6f) return CharacterPlateReaction::Happy;
    if (r > 0.2f) return CharacterPlateReaction::Indiffrent;
    return CharacterPlateReaction::Unsure;
}

// Looks only at the plated foods themselves, not at attached pieces or remembered types.
CharacterFoodReactions CharacterTastePreferencePlaceholder::GetReactions(const FoodStack& foodStack) const {
    CharacterFoodReactions r;
    bool hate = false, chili = false, super = debug_always_super;
    for (const FoodInstance* f : foodStack) {
        if (!f) continue;
        const FoodType t = f->type();
        // Red chili sets two flags, here and below, so it gives Hate together with Spicy.
        if (t == FoodType::TRASH || t == FoodType::RED_CHILI) hate = true;
        if (t == FoodType::TUNA && f->isWhole) hate = true;
        if (t == FoodType::RED_CHILI) chili = true;
        if (t == FoodType::STRAWBERRY) super = true;
    }
    // Hate takes precedence, and the random draw happens only when nothing hated was found.
    r.normalReaction = hate                               ? CharacterFoodNormalReaction::Hate
                       : engine::Random::Range(0, 2) == 0 ? CharacterFoodNormalReaction::Love
                                                          : CharacterFoodNormalReaction::Like;
    r.physicalReaction = chili ? CharacterFoodPhysicallReaction::Spicy : CharacterFoodPhysicallReaction::None;
    r.superReaction = super ? CharacterFoodSuperReaction::Sunset : CharacterFoodSuperReaction::None;
    r.chewingTime = 2.0f;
    r.chewingMultiplier = 1.0f;
    return r;
}

// [SECTION] Reading a taste ----------------------------------------------------------------------

namespace {

// Tries the values from 0 up to SQUID against their ToString names. A food type numbered after
// SQUID is not found until this bound is moved. On failure out keeps its old value.
bool FoodTypeByName(const std::string& name, FoodType& out) {
    for (int i = 0; i <= static_cast<int>(FoodType::SQUID); ++i)
        if (name == ToString(static_cast<FoodType>(i))) {
            out = static_cast<FoodType>(i);
            return true;
        }
    return false;
}

bool EffectByName(const std::string& name, FoodEffect& out) {
    // The index of a name is cast straight to FoodEffect, so the order must match the enum. The
    // match is exact, including case.
    static const char* kNames[kFoodEffectCount] = {"None", "Spicy", "Sour", "Salt", "Warm", "Burnt"};
    for (int i = 0; i < kFoodEffectCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<FoodEffect>(i);
            return true;
        }
    return false;
}

bool PreferenceByName(const std::string& name, FoodPreferenceValue& out) {
    // Must stay in the order of FoodPreferenceValue, whose numbers also index the counts in
    // GetFoodNumbersForAll.
    static const char* kNames[kFoodPreferenceValueCount] = {"Love", "Like", "Neutral", "DontLike", "WontEat"};
    for (int i = 0; i < kFoodPreferenceValueCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<FoodPreferenceValue>(i);
            return true;
        }
    return false;
}

// Reads an optional number with inclusive bounds. An absent key is a success that leaves out
// untouched, so the caller sets its default beforehand.
bool NumberIn(const nlohmann::json& j, const char* key, double lo, double hi, double& out, std::string& error) {
    if (!j.contains(key)) return true;
    const auto& v = j.at(key);
    // The type test comes first because get<double>() throws on a value that is not a number, for
    // example text. An explicit null is refused too; only leaving the key out selects the default.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        error = std::string("'") + key + "' must be a number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = v.get<double>();
    return true;
}

} // namespace

// Checks the text from top to bottom and returns null at the first problem. Every key is optional,
// so an empty object gives a taste that is neutral to all foods and has no limits.
std::shared_ptr<CharacterTastePreference> ReadCharacterTastePreference(std::string_view text, std::string& error,
                                                                       int* bellyLimit) {
    error.clear();
    const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "a taste must be a JSON object";
        return nullptr;
    }
    auto taste = std::make_shared<CharacterTastePreference>();
    if (j.contains("name")) {
        if (!j["name"].is_string()) {
            error = "'name' must be text";
            return nullptr;
        }
        taste->name = j["name"].get<std::string>();
    }
    double chew = 1.0;
    if (!NumberIn(j, "chewingMultiplierBase", 0.01, 10.0, chew, error)) return nullptr;
    taste->chewingMultiplierBase = static_cast<float>(chew);
    double belly = 30.0;
    if (!NumberIn(j, "bellyLimit", 1.0, 1000.0, belly, error)) return nullptr;
    // The fraction is cut off, so 30.9 becomes 30. The lower bound of 1 keeps the limit from
    // becoming 0, which IsBelyFull would report as full before the first bite.
    if (bellyLimit) *bellyLimit = static_cast<int>(belly);

    if (j.contains("foodPreferences")) {
        if (!j["foodPreferences"].is_array()) {
            error = "'foodPreferences' must be a list";
            return nullptr;
        }
        for (const auto& row : j["foodPreferences"]) {
            FoodPreferenceRow r;
            // The order of these tests matters: each one makes the next access valid, since
            // indexing a const row with a missing key is not allowed and reading a non-text value
            // as a string throws.
            if (!row.is_object() || !row.contains("foodType") || !row["foodType"].is_string() ||
                !FoodTypeByName(row["foodType"].get<std::string>(), r.foodType)) {
                error = "a food preference names no known food type";
                return nullptr;
            }
            if (!row.contains("preferenceValue") || !row["preferenceValue"].is_string() ||
                !PreferenceByName(row["preferenceValue"].get<std::string>(), r.preferenceValue)) {
                error = "the food preference of " + std::string(ToString(r.foodType)) + " is not a known value";
                return nullptr;
            }
            taste->foodPreferences.push_back(r);
        }
    }
    if (j.contains("foodAffectanceLimits")) {
        if (!j["foodAffectanceLimits"].is_array() ||
            j["foodAffectanceLimits"].size() > static_cast<size_t>(kFoodEffectCount)) {
            error = "'foodAffectanceLimits' must be a list of at most six limits";
            return nullptr;
        }
        // Each limit must name the effect of its own position, because IsOverLimit compares by
        // index. A list may end early but not skip: to limit Spicy, it must first have an entry
        // for None.
        int position = 0;
        for (const auto& row : j["foodAffectanceLimits"]) {
            FoodAffectance a;
            if (!row.is_object() || !row.contains("foodEffect") || !row["foodEffect"].is_string() ||
                !EffectByName(row["foodEffect"].get<std::string>(), a.foodEffect) ||
                static_cast<int>(a.foodEffect) != position) {
                error = "taste limit " + std::to_string(position) + " must be for effect number " +
                        std::to_string(position) + " (None, Spicy, Sour, Salt, Warm, Burnt in turn)";
                return nullptr;
            }
            double amount = 0.0;
            // Tested separately because NumberIn accepts an absent key. The amount would then stay
            // 0, a limit that any food with an amount of 0 or more reaches.
            if (!row.contains("amount")) {
                error = "taste limit " + std::to_string(position) + " has no amount";
                return nullptr;
            }
            if (!NumberIn(row, "amount", 0.0, 1000.0, amount, error)) return nullptr;
            a.amount = static_cast<float>(amount);
            taste->foodAffectanceLimits.push_back(a);
            ++position;
        }
    }
    return taste;
}

// [SECTION] The customer's taste holder ----------------------------------------------------------

CharacterPlateReaction CharacterTasteReactions::GetPlateReaction(const CustomerMeal& meal) const {
    // Without a taste the visit goes on: each call logs the warning and answers None.
    if (!characterTastePreference) {
        engine::Debug::LogWarning(WARNING_MESSAGE);
        return CharacterPlateReaction::None;
    }
    return characterTastePreference->GetPlateReaction(meal);
}

FoodStack CharacterTasteReactions::GetFoodStack(CustomerMeal& meal) const {
    if (!characterTastePreference) {
        engine::Debug::LogWarning(WARNING_MESSAGE);
        // The stack is still taken off the plate, so the meal gets shorter even for a customer
        // without a taste.
        return meal.GetPlatingFoodStack();
    }
    return characterTastePreference->GetFoodStack(meal);
}

CharacterFoodReactions CharacterTasteReactions::GetFoodReactions(const FoodStack& foodStack) const {
    if (!characterTastePreference) {
        engine::Debug::LogWarning(WARNING_MESSAGE);
        // All reactions are None, and both chewingTime and chewingMultiplier are 0, so callers
        // must cope with a bite that takes no time.
        return {};
    }
    return characterTastePreference->GetReactions(foodStack);
}

bool CharacterTasteReactions::IsBelyFull() const {
    // With a limit of 30, a belly of 28 is not full, and a stack of three foods takes it to 31,
    // which is. The pile is asked about only while the belly has room, and an unset callback is
    // tested first because calling an empty std::function throws.
    return _itemsInBelly >= bellyLimit || (isPlateStackFull && isPlateStackFull());
}

} // namespace Maroki
