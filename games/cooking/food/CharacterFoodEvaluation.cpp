// The taste table's fields by name, its lookups by kind and spice, and its reader.
#include "games/cooking/food/CharacterFoodEvaluation.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <limits>

namespace Brasko {

namespace {

using Member = float CharacterFoodEvaluation::*;

// Pairs a field's JSON name with a pointer to the member, so one table serves lookup by name,
// lookup by index and reading from JSON.
struct TasteField {
    const char* name;
    Member member;
};

using EOfCharacterFoodEvaluation = CharacterFoodEvaluation;
// Declaration order.
constexpr TasteField kTasteFields[EOfCharacterFoodEvaluation::kFieldCount] = {
    {"Trash", &EOfCharacterFoodEvaluation::Trash},
    {"Bread", &EOfCharacterFoodEvaluation::Bread},
    {"Broccoli", &EOfCharacterFoodEvaluation::Broccoli},
    {"Carrot", &EOfCharacterFoodEvaluation::Carrot},
    {"Fish", &EOfCharacterFoodEvaluation::Fish},
    {"Meat", &EOfCharacterFoodEvaluation::Meat},
    {"MonsterFruit", &EOfCharacterFoodEvaluation::MonsterFruit},
    {"Mushroom", &EOfCharacterFoodEvaluation::Mushroom},
    {"Pear", &EOfCharacterFoodEvaluation::Pear},
    {"Potato", &EOfCharacterFoodEvaluation::Potato},
    {"Sallad", &EOfCharacterFoodEvaluation::Sallad},
    {"Sausage", &EOfCharacterFoodEvaluation::Sausage},
    {"Tomato", &EOfCharacterFoodEvaluation::Tomato},
    {"Pineapple", &EOfCharacterFoodEvaluation::Pineapple},
    {"Shrimp", &EOfCharacterFoodEvaluation::Shrimp},
    {"Chicken", &EOfCharacterFoodEvaluation::Chicken},
    {"Corn", &EOfCharacterFoodEvaluation::Corn},
    {"Watermelon", &EOfCharacterFoodEvaluation::Watermelon},
    {"Peach", &EOfCharacterFoodEvaluation::Peach},
    {"Orange", &EOfCharacterFoodEvaluation::Orange},
    {"Strawbeery", &EOfCharacterFoodEvaluation::Strawbeery},
    {"Onion", &EOfCharacterFoodEvaluation::Onion},
    {"Rice", &EOfCharacterFoodEvaluation::Rice},
    {"Spagetti", &EOfCharacterFoodEvaluation::Spagetti},
    {"Squid", &EOfCharacterFoodEvaluation::Squid},
    {"Fish_raw", &EOfCharacterFoodEvaluation::Fish_raw},
    {"Meat_raw", &EOfCharacterFoodEvaluation::Meat_raw},
    {"Potato_raw", &EOfCharacterFoodEvaluation::Potato_raw},
    {"Sausage_raw", &EOfCharacterFoodEvaluation::Sausage_raw},
    {"Shrimp_raw", &EOfCharacterFoodEvaluation::Shrimp_raw},
    {"Chicken_raw", &EOfCharacterFoodEvaluation::Chicken_raw},
    {"Spagetti_raw", &EOfCharacterFoodEvaluation::Spagetti_raw},
    {"Squid_raw", &EOfCharacterFoodEvaluation::Squid_raw},
    {"Rice_raw", &EOfCharacterFoodEvaluation::Rice_raw},
    {"Onion_raw", &EOfCharacterFoodEvaluation::Onion_raw},
    {"SaltValue", &EOfCharacterFoodEvaluation::SaltValue},
    {"SaltThreshold", &EOfCharacterFoodEvaluation::SaltThreshold},
    {"PepperValue", &EOfCharacterFoodEvaluation::PepperValue},
    {"PepperThreshold", &EOfCharacterFoodEvaluation::PepperThreshold},
    {"HotValue", &EOfCharacterFoodEvaluation::HotValue},
    {"HotThreshold", &EOfCharacterFoodEvaluation::HotThreshold},
    {"SourValue", &EOfCharacterFoodEvaluation::SourValue},
    {"SourThreshold", &EOfCharacterFoodEvaluation::SourThreshold},
    {"SoyValue", &EOfCharacterFoodEvaluation::SoyValue},
    {"SoyThreshold", &EOfCharacterFoodEvaluation::SoyThreshold},
    {"KetchupValue", &EOfCharacterFoodEvaluation::KetchupValue},
    {"KetchupThreshold", &EOfCharacterFoodEvaluation::KetchupThreshold},
    {"DressingValue", &EOfCharacterFoodEvaluation::DressingValue},
    {"DressingThreshold", &EOfCharacterFoodEvaluation::DressingThreshold},
    {"Fryed", &EOfCharacterFoodEvaluation::Fryed},
    {"Boiled", &EOfCharacterFoodEvaluation::Boiled},
    {"Baked", &EOfCharacterFoodEvaluation::Baked},
    {"Blended", &EOfCharacterFoodEvaluation::Blended},
    {"Sliced", &EOfCharacterFoodEvaluation::Sliced},
    {"DeepFryed", &EOfCharacterFoodEvaluation::DeepFryed},
    {"Love", &EOfCharacterFoodEvaluation::Love},
    {"Like", &EOfCharacterFoodEvaluation::Like},
    {"Neutral", &EOfCharacterFoodEvaluation::Neutral},
    {"Dislike", &EOfCharacterFoodEvaluation::Dislike},
    {"Hate", &EOfCharacterFoodEvaluation::Hate},
};

// Indexed by SpiceTaste.
constexpr Member kSpiceValues[kSpiceCount] = {
    &EOfCharacterFoodEvaluation::SaltValue,    &EOfCharacterFoodEvaluation::PepperValue,
    &EOfCharacterFoodEvaluation::HotValue,     &EOfCharacterFoodEvaluation::SourValue,
    &EOfCharacterFoodEvaluation::SoyValue,     &EOfCharacterFoodEvaluation::KetchupValue,
    &EOfCharacterFoodEvaluation::DressingValue};
// Has to keep the same order as kSpiceValues, since one SpiceTaste number indexes both; a swapped
// entry would pair one spice's value with another's threshold.
constexpr Member kSpiceThresholds[kSpiceCount] = {
    &EOfCharacterFoodEvaluation::SaltThreshold,    &EOfCharacterFoodEvaluation::PepperThreshold,
    &EOfCharacterFoodEvaluation::HotThreshold,     &EOfCharacterFoodEvaluation::SourThreshold,
    &EOfCharacterFoodEvaluation::SoyThreshold,     &EOfCharacterFoodEvaluation::KetchupThreshold,
    &EOfCharacterFoodEvaluation::DressingThreshold};

// Compares names one by one, with upper and lower case distinct, and gives null when none fits.
const TasteField* FindTasteField(std::string_view name) {
    // Every row needs a name. The array's size comes from kFieldCount, so raising the count
    // without adding a row leaves a last entry with a null name, which this comparison cannot
    // take.
    for (const TasteField& f : kTasteFields)
        if (name == f.name) return &f;
    return nullptr;
}

// Guards the two spice arrays: an enum value can come from a cast number, and a negative or too
// large one would index outside them.
bool IsSpice(SpiceTaste spice) {
    const auto v = static_cast<int32_t>(spice);
    return v >= 0 && v < kSpiceCount;
}

} // namespace

// The pointer leads into this table, so writing through it changes the taste, and it is valid only
// as long as the table lives.
float* CharacterFoodEvaluation::Field(std::string_view name) {
    const TasteField* f = FindTasteField(name);
    return f ? &(this->*(f->member)) : nullptr;
}

const float* CharacterFoodEvaluation::Field(std::string_view name) const {
    const TasteField* f = FindTasteField(name);
    return f ? &(this->*(f->member)) : nullptr;
}

// Counts in the order of kTasteFields, so FieldName(0) is "Trash" and FieldName(59) is "Hate".
const char* CharacterFoodEvaluation::FieldName(int i) {
    return i >= 0 && i < kFieldCount ? kTasteFields[i].name : nullptr;
}

// Goes from kind to field name to member, so reordering the FoodType values does not shift the
// tastes. A kind without a name, or a name the table lacks, counts as 0.
float CharacterFoodEvaluation::BaseTaste(FoodType type) const {
    const char* name = TasteFieldOf(type);
    const float* v = name ? Field(name) : nullptr;
    return v ? *v : 0.0f;
}

// A result of kNoRawValue has two sources: the kind has no raw field, or it has one still at its
// default of -10. Callers cannot tell them apart, and have to test for this mark before using the
// result as a score.
float CharacterFoodEvaluation::RawTaste(FoodType type) const {
    const char* name = RawTasteFieldOf(type);
    const float* v = name ? Field(name) : nullptr;
    return v ? *v : kNoRawValue;
}

float CharacterFoodEvaluation::SpiceValue(SpiceTaste spice) const {
    return IsSpice(spice) ? this->*kSpiceValues[static_cast<int>(spice)] : 0.0f;
}

// Zero would not do as the fallback here, since a level of 0 would already reach it; no finite
// level reaches infinity.
float CharacterFoodEvaluation::SpiceThreshold(SpiceTaste spice) const {
    // A spice outside the seven is never reached.
    return IsSpice(spice) ? this->*kSpiceThresholds[static_cast<int>(spice)] : std::numeric_limits<float>::infinity();
}

// Changes only the fields that the JSON names, and leaves the table untouched when the JSON is not
// an object. Keys outside kTasteFields are never looked up, so a misspelt field name passes
// without a warning.
void CharacterFoodEvaluation::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    // The name is read before the fields because their warnings quote it.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) SetName(it->get<std::string>());
    const std::string what = name().empty() ? std::string("(unnamed)") : name();
    for (const TasteField& f : kTasteFields) {
        auto it = j.find(f.name);
        // An explicit null is treated like a missing field and gives no warning.
        if (it == j.end() || it->is_null()) continue;
        double d = 0.0;
        // The order of the tests matters: get<double> runs only once the value is known to be a
        // number, and it sets d for the range test after it. That test is made in double because
        // 1e39 is finite there but too large for a float. A quoted "1.5" is a string and fails the
        // first test.
        const bool ok = it->is_number() && std::isfinite(d = it->get<double>()) &&
                        std::fabs(d) <= std::numeric_limits<float>::max();
        // A refused value is simply not written, so the field keeps what it held before the call,
        // which in a new table is the default.
        if (ok) this->*(f.member) = static_cast<float>(d);
        else engine::Debug::LogWarning("Taste table " + what + "." + f.name + ": not a number; kept the default");
    }
}

// Fails in two ways, each with null: the engine cannot build an object from the text, or it builds
// one of another type. In the second case the engine's call has succeeded, so the error text is
// set here.
engine::Ref<CharacterFoodEvaluation> CharacterFoodEvaluation::FromJsonText(std::string_view text, std::string& error) {
    auto obj = engine::ScriptableObject::FromJson(text, error);
    if (!obj) return nullptr;
    auto table = obj.As<CharacterFoodEvaluation>();
    if (!table) error = "not a Brasko.CharacterFoodEvaluation";
    return table;
}

// No name is passed, unlike the registrations in RegisterCharacter, which spell theirs out.
void RegisterCharacterFoodEvaluation() { engine::TypeRegistry::Register<CharacterFoodEvaluation>(); }

} // namespace Brasko
