// Fuzz target: a restaurant customer's taste reader (ReadCharacterTastePreference). Properties
// checked: reading never fails hard; a refusal says why; a kept taste has finite, in-range numbers,
// at most six limits each at its own position, and judges a plate and a bite without a crash and
// with a chewing time within 0..3 s.
#include "FuzzSupport.h"

#include "games/sushi/customers/CharacterTaste.h"

#include <cmath>
#include <deque>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
class OnePlate : public Maroki::CustomerMeal {
public:
    std::deque<Maroki::FoodStack> stacks;
    int GetFoodCount() const override { return static_cast<int>(stacks.size()); }
    std::vector<Maroki::FoodStack> GetDeliveredStacks() const override { return {stacks.begin(), stacks.end()}; }
    Maroki::FoodStack GetPlatingFoodStack() override {
        if (stacks.empty()) return {};
        auto s = stacks.front();
        stacks.pop_front();
        return s;
    }
    void ClearMeal() override { stacks.clear(); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    int belly = -1;
    auto taste = Maroki::ReadCharacterTastePreference(text, error, &belly);
    if (!taste) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    if (!std::isfinite(taste->chewingMultiplierBase) || taste->chewingMultiplierBase <= 0.0f)
        pipkin::fuzz::Fail("a kept chewing speed out of range");
    if (belly < 1) pipkin::fuzz::Fail("a kept belly limit below one");
    if (taste->foodAffectanceLimits.size() > static_cast<size_t>(Maroki::kFoodEffectCount))
        pipkin::fuzz::Fail("more limits than effects");
    for (size_t i = 0; i < taste->foodAffectanceLimits.size(); ++i) {
        const auto& l = taste->foodAffectanceLimits[i];
        if (static_cast<size_t>(l.foodEffect) != i) pipkin::fuzz::Fail("a limit out of its position");
        if (!std::isfinite(l.amount) || l.amount < 0.0f) pipkin::fuzz::Fail("a kept limit out of range");
    }
    auto bp = std::make_shared<Maroki::FoodBlueprint>();
    bp->Type = Maroki::FoodType::TUNA;
    Maroki::FoodInstance a, b;
    a.blueprint = bp;
    b.blueprint = bp;
    b.condimentsAffectances[1].amount = 50.0f;
    b.condimentsAffectances[5].amount = 50.0f;
    OnePlate plate;
    plate.stacks = {{&a}, {&a, &b}};
    taste->GetPlateReaction(plate);
    const auto r = taste->GetReactions({&a, &b});
    if (!(r.chewingTime >= 0.0f && r.chewingTime <= 3.0f)) pipkin::fuzz::Fail("a chewing time out of 0..3 s");
    return 0;
}
