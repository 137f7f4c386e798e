// CharacterFoodEvaluation: one eater's taste table: a base taste per kind of food, an uncooked taste
// for the ten cookable kinds, what each spice adds from which level on, what cooking and cutting
// add, and the five lowest scores of the eater's reactions.
//
// The content file is JSON with the fields named as below, every field optional (a missing one
// keeps the value of a new table, in brackets):
//
//     { "$type": "Brasko.CharacterFoodEvaluation", "name": "Girl",
//       "Carrot": 1.5, "Fish_raw": -2, "SaltValue": 0.5, "SaltThreshold": 0.3, "Love": 2 }
//
//   Trash [-3]; Bread, Broccoli, Carrot, Fish, Meat, MonsterFruit, Mushroom, Pear, Potato, Sallad,
//   Sausage, Tomato, Pineapple, Shrimp, Chicken, Corn, Watermelon, Peach, Orange, Strawbeery,
//   Onion, Rice, Spagetti, Squid [0]; Fish_raw, Meat_raw, Potato_raw, Sausage_raw, Shrimp_raw,
//   Chicken_raw, Spagetti_raw, Squid_raw, Rice_raw, Onion_raw [-10, which means "no raw taste"];
//   SaltValue, PepperValue, HotValue, SourValue, SoyValue, KetchupValue, DressingValue [0] with
//   their ...Threshold [0.5]; Fryed, Boiled, Baked, Blended [1]; Sliced, DeepFryed [0];
//   Love [2], Like [1], Neutral [0], Dislike [-1], Hate [-2].
//
// A value that is not a finite number keeps the new table's value, with a warning naming the table
// and field, so that no score read from a table is ever not a number. Kinds are reached by field
// name (TasteFieldOf), never by position.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace Brasko {

class GAMES_COOKING_API CharacterFoodEvaluation : public engine::ScriptableObject {
public:
    // The value that marks a raw field unused.
    static constexpr float kNoRawValue = -10.0f;
    static constexpr int kFieldCount = 60;

    float Trash = -3.0f;
    float Bread = 0.0f, Broccoli = 0.0f, Carrot = 0.0f, Fish = 0.0f, Meat = 0.0f, MonsterFruit = 0.0f, Mushroom = 0.0f,
          Pear = 0.0f, Potato = 0.0f, Sallad = 0.0f, Sausage = 0.0f, Tomato = 0.0f, Pineapple = 0.0f, Shrimp = 0.0f,
          Chicken = 0.0f, Corn = 0.0f, Watermelon = 0.0f, Peach = 0.0f, Orange = 0.0f, Strawbeery = 0.0f, Onion = 0.0f,
          Rice = 0.0f, Spagetti = 0.0f, Squid = 0.0f;
    float Fish_raw = kNoRawValue, Meat_raw = kNoRawValue, Potato_raw = kNoRawValue, Sausage_raw = kNoRawValue,
          Shrimp_raw = kNoRawValue, Chicken_raw = kNoRawValue, Spagetti_raw = kNoRawValue, Squid_raw = kNoRawValue,
          Rice_raw = kNoRawValue, Onion_raw = kNoRawValue;
    float SaltValue = 0.0f, SaltThreshold = 0.5f;
    float PepperValue = 0.0f, PepperThreshold = 0.5f;
    float HotValue = 0.0f, HotThreshold = 0.5f;
    float SourValue = 0.0f, SourThreshold = 0.5f;
    float SoyValue = 0.0f, SoyThreshold = 0.5f;
    float KetchupValue = 0.0f, KetchupThreshold = 0.5f;
    float DressingValue = 0.0f, DressingThreshold = 0.5f;
    float Fryed = 1.0f, Boiled = 1.0f, Baked = 1.0f, Blended = 1.0f, Sliced = 0.0f, DeepFryed = 0.0f;
    float Love = 2.0f, Like = 1.0f, Neutral = 0.0f, Dislike = -1.0f, Hate = -2.0f;

    CharacterFoodEvaluation() = default;
    CharacterFoodEvaluation(const CharacterFoodEvaluation&) = default;

    // The field of a name ("Corn"); null for a name the table has not.
    float* Field(std::string_view name);
    const float* Field(std::string_view name) const;
    // The name of field i in declaration order (0..59); null outside.
    static const char* FieldName(int i);

    // The base taste of a kind; 0 for a value outside the kinds.
    float BaseTaste(FoodType type) const;
    // The uncooked taste of a kind, kNoRawValue for a kind without a raw field.
    float RawTaste(FoodType type) const;
    // What a spice adds and the level it needs.
    float SpiceValue(SpiceTaste spice) const;
    float SpiceThreshold(SpiceTaste spice) const;

    void Deserialize(const nlohmann::json& json) override;

    // A table from its content file; null with `error` set when the text is not a table.
    static engine::Ref<CharacterFoodEvaluation> FromJsonText(std::string_view text, std::string& error);
};

GAMES_COOKING_API void RegisterCharacterFoodEvaluation();

} // namespace Brasko
