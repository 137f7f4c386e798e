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

struct TasteField {
    const char* name;
    Member member;
};

using E = CharacterFoodEvaluation;
// Declaration order.
constexpr TasteField kTasteFields[E::kFieldCount] = {
    {"Trash", &E::Trash},
    {"Bread", &E::Bread},
    {"Broccoli", &E::Broccoli},
    {"Carrot", &E::Carrot},
    {"Fish", &E::Fish},
    {"Meat", &E::Meat},
    {"MonsterFruit", &E::MonsterFruit},
    {"Mushroom", &E::Mushroom},
    {"Pear", &E::Pear},
    {"Potato", &E::Potato},
    {"Sallad", &E::Sallad},
    {"Sausage", &E::Sausage},
    {"Tomato", &E::Tomato},
    {"Pineapple", &E::Pineapple},
    {"Shrimp", &E::Shrimp},
    {"Chicken", &E::Chicken},
    {"Corn", &E::Corn},
    {"Watermelon", &E::Watermelon},
    {"Peach", &E::Peach},
    {"Orange", &E::Orange},
    {"Strawbeery", &E::Strawbeery},
    {"Onion", &E::Onion},
    {"Rice", &E::Rice},
    {"Spagetti", &E::Spagetti},
    {"Squid", &E::Squid},
    {"Fish_raw", &E::Fish_raw},
    {"Meat_raw", &E::Meat_raw},
    {"Potato_raw", &E::Potato_raw},
    {"Sausage_raw", &E::Sausage_raw},
    {"Shrimp_raw", &E::Shrimp_raw},
    {"Chicken_raw", &E::Chicken_raw},
    {"Spagetti_raw", &E::Spagetti_raw},
    {"Squid_raw", &E::Squid_raw},
    {"Rice_raw", &E::Rice_raw},
    {"Onion_raw", &E::Onion_raw},
    {"SaltValue", &E::SaltValue},
    {"SaltThreshold", &E::SaltThreshold},
    {"PepperValue", &E::PepperValue},
    {"PepperThreshold", &E::PepperThreshold},
    {"HotValue", &E::HotValue},
    {"HotThreshold", &E::HotThreshold},
    {"SourValue", &E::SourValue},
    {"SourThreshold", &E::SourThreshold},
    {"SoyValue", &E::SoyValue},
    {"SoyThreshold", &E::SoyThreshold},
    {"KetchupValue", &E::KetchupValue},
    {"KetchupThreshold", &E::KetchupThreshold},
    {"DressingValue", &E::DressingValue},
    {"DressingThreshold", &E::DressingThreshold},
    {"Fryed", &E::Fryed},
    {"Boiled", &E::Boiled},
    {"Baked", &E::Baked},
    {"Blended", &E::Blended},
    {"Sliced", &E::Sliced},
    {"DeepFryed", &E::DeepFryed},
    {"Love", &E::Love},
    {"Like", &E::Like},
    {"Neutral", &E::Neutral},
    {"Dislike", &E::Dislike},
    {"Hate", &E::Hate},
};

// Indexed by SpiceTaste.
constexpr Member kSpiceValues[kSpiceCount] = {&E::SaltValue, &E::PepperValue,  &E::HotValue,     &E::SourValue,
                                              &E::SoyValue,  &E::KetchupValue, &E::DressingValue};
constexpr Member kSpiceThresholds[kSpiceCount] = {&E::SaltThreshold,    &E::PepperThreshold, &E::HotThreshold,
                                                  &E::SourThreshold,    &E::SoyThreshold,    &E::KetchupThreshold,
                                                  &E::DressingThreshold};

const TasteField* FindTasteField(std::string_view name) {
    for (const TasteField& f : kTasteFields)
        if (name == f.name) return &f;
    return nullptr;
}

bool IsSpice(SpiceTaste spice) {
    const auto v = static_cast<int32_t>(spice);
    return v >= 0 && v < kSpiceCount;
}

} // namespace

float* CharacterFoodEvaluation::Field(std::string_view name) {
    const TasteField* f = FindTasteField(name);
    return f ? &(this->*(f->member)) : nullptr;
}

const float* CharacterFoodEvaluation::Field(std::string_view name) const {
    const TasteField* f = FindTasteField(name);
    return f ? &(this->*(f->member)) : nullptr;
}

const char* CharacterFoodEvaluation::FieldName(int i) {
    return i >= 0 && i < kFieldCount ? kTasteFields[i].name : nullptr;
}

float CharacterFoodEvaluation::BaseTaste(FoodType type) const {
    const char* name = TasteFieldOf(type);
    const float* v = name ? Field(name) : nullptr;
    return v ? *v : 0.0f;
}

float CharacterFoodEvaluation::RawTaste(FoodType type) const {
    const char* name = RawTasteFieldOf(type);
    const float* v = name ? Field(name) : nullptr;
    return v ? *v : kNoRawValue;
}

float CharacterFoodEvaluation::SpiceValue(SpiceTaste spice) const {
    return IsSpice(spice) ? this->*kSpiceValues[static_cast<int>(spice)] : 0.0f;
}

float CharacterFoodEvaluation::SpiceThreshold(SpiceTaste spice) const {
    // A spice outside the seven is never reached.
    return IsSpice(spice) ? this->*kSpiceThresholds[static_cast<int>(spice)] : std::numeric_limits<float>::infinity();
}

void CharacterFoodEvaluation::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    if (auto it = j.find("name"); it != j.end() && it->is_string()) SetName(it->get<std::string>());
    const std::string what = name().empty() ? std::string("(unnamed)") : name();
    for (const TasteField& f : kTasteFields) {
        auto it = j.find(f.name);
        if (it == j.end() || it->is_null()) continue;
        double d = 0.0;
        const bool ok = it->is_number() && std::isfinite(d = it->get<double>()) &&
                        std::fabs(d) <= std::numeric_limits<float>::max();
        if (ok) this->*(f.member) = static_cast<float>(d);
        else engine::Debug::LogWarning("Taste table " + what + "." + f.name + ": not a number; kept the default");
    }
}

engine::Ref<CharacterFoodEvaluation> CharacterFoodEvaluation::FromJsonText(std::string_view text, std::string& error) {
    auto obj = engine::ScriptableObject::FromJson(text, error);
    if (!obj) return nullptr;
    auto table = obj.As<CharacterFoodEvaluation>();
    if (!table) error = "not a Brasko.CharacterFoodEvaluation";
    return table;
}

void RegisterCharacterFoodEvaluation() { engine::TypeRegistry::Register<CharacterFoodEvaluation>(); }

} // namespace Brasko
