// Fuzz target: the tray's condiment data reader (ReadCondiments). Properties checked: reading never
// fails hard; a refusal says why; kept condiments are named, listed once, with finite, in-range
// numbers and colours, and a drop of each seasons and tints a food without a NaN; the shelf's
// spreading of the kept bottles stays finite.
#include "FuzzSupport.h"

#include "games/sushi/food/CondimentsData.h"
#include "games/sushi/food/CondimentsTray.h"

#include <cmath>
#include <set>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    auto list = Maroki::ReadCondiments(text, error);
    if (!list) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    if (list->size() > 16) pipkin::fuzz::Fail("more than 16 kept");
    std::set<int> seen;
    std::vector<float> xs;
    for (const auto& c : *list) {
        if (c.type == Maroki::Condiment::CondimentType::None) pipkin::fuzz::Fail("a kept condiment of no type");
        if (!seen.insert(static_cast<int>(c.type)).second) pipkin::fuzz::Fail("a type kept twice");
        if (!(c.emitCount >= 1.0f && c.emitCount <= 200.0f) || !(c.emitSpeed >= 0.0f && c.emitSpeed <= 10.0f) ||
            !(c.emitRadius >= 0.0f && c.emitRadius <= 1.0f) || !std::isfinite(c.gravityFactor))
            pipkin::fuzz::Fail("a kept spray out of range");
        for (float v : {c.color.r, c.color.g, c.color.b, c.color.a})
            if (!(v >= 0.0f && v <= 1.0f)) pipkin::fuzz::Fail("a kept colour out of 0..1");
        Maroki::FoodInstance piece;
        piece.OnCondimentParticleCollision(c.ToCondiment(), {0.0f, 0.0f, 0.0f});
        for (const auto& a : piece.GetFoodAffectances())
            if (!std::isfinite(a.amount) || std::abs(a.amount) > 20.0f) pipkin::fuzz::Fail("a taste out of range");
        xs.push_back(c.emitRadius * 10.0f);
    }
    for (float x : Maroki::SpreadEvenly(xs, -1.5f, 1.5f))
        if (!std::isfinite(x)) pipkin::fuzz::Fail("a bottle spread to NaN");
    return 0;
}
