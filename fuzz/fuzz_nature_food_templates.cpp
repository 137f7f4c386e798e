// Fuzz target: a nature sandbox food template ("Food/<Kind>.json") as the food templates' builder
// reads it. Properties checked: building never fails hard and always gives a template; every
// field it takes is a food kind, finite and within its range (a radius a circle can have, a water
// depth and a swimming step that keep a fish in the map, colour components within [0, 1]); a
// field it could not use is named among the problems rather than taken.
#include "FuzzSupport.h"

#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/ecosystem/FoodTemplates.h"

#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    std::vector<std::string> problems;
    auto food = Feldra::Runtime::Nature::FoodTemplates::Build(json, false, problems);
    if (!food) pipkin::fuzz::Fail("no template");
    const int kind = static_cast<int>(food->FoodCategory);
    if (kind < 0 || kind >= Feldra::kFoodCategoryCount) pipkin::fuzz::Fail("a food kind that is none");
    if (!(food->Radius >= 0.01f && food->Radius <= 5)) pipkin::fuzz::Fail("a radius out of range");
    if (!(food->MinWaterDepth >= 0 && food->MinWaterDepth <= 10)) pipkin::fuzz::Fail("a water depth out of range");
    if (!(food->speed >= 0 && food->speed <= 1)) pipkin::fuzz::Fail("a swimming step out of range");
    for (float c : {food->color.r, food->color.g, food->color.b, food->color.a})
        if (!(c >= 0 && c <= 1)) pipkin::fuzz::Fail("a colour component out of range");
    if (!json.is_object() && problems.empty()) pipkin::fuzz::Fail("a template that is no object taken silently");
    engine::Object::DestroyImmediate(food->gameObject());
    return 0;
}
