// Fuzz target: the restaurant's food data reader (ReadFoodBlueprints). Properties checked: reading
// never fails hard; a refusal says why; kept data has finite, in-range numbers, outlines of 3 or
// more points, trash lists that hold only trash pieces and never lead back to their blueprint, and
// every kept blueprint makes a piece that can be measured, fried and seasoned without a NaN.
#include "FuzzSupport.h"

#include "games/sushi/food/FoodBlueprintReader.h"

#include <cmath>
#include <functional>
#include <set>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {
bool LeadsBack(const Maroki::FoodBlueprint& from, const Maroki::FoodBlueprint* target,
               std::set<const Maroki::FoodBlueprint*>& seen) {
    for (const auto& t : from.TrashBlueprints) {
        if (t.get() == target) return true;
        if (seen.insert(t.get()).second && LeadsBack(*t, target, seen)) return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = pipkin::fuzz::Bytes(data, size);
    std::string error;
    auto set = Maroki::ReadFoodBlueprints(text, error);
    if (!set) {
        if (error.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    for (const auto& s : set->behaviourSettings)
        if (!(s->volume >= 0.0f && s->volume <= 1.0f) || !std::isfinite(s->pitch) || s->pitch <= 0.0f)
            pipkin::fuzz::Fail("kept sound settings out of range");
    for (const auto& b : set->blueprints) {
        if (!(b->radius > 0.0f && b->radius <= 5.0f) || !(b->mass > 0.0f) || !std::isfinite(b->feelFactor))
            pipkin::fuzz::Fail("a kept body out of range");
        if (b->HullData)
            for (const auto& p : b->HullData->paths) {
                if (p.path.size() < 3) pipkin::fuzz::Fail("a kept outline of fewer than 3 points");
                for (const auto& v : p.path)
                    if (!std::isfinite(v.x) || !std::isfinite(v.y))
                        pipkin::fuzz::Fail("a kept outline point not finite");
            }
        for (const auto& list : {b->foodAffectanceWhole, b->foodAffectancePiece})
            for (const auto& a : list)
                if (!(std::abs(a.amount) <= 20.0f)) pipkin::fuzz::Fail("a kept taste beyond 20");
        std::set<const Maroki::FoodBlueprint*> seen;
        if (LeadsBack(*b, b.get(), seen)) pipkin::fuzz::Fail("a kept trash list that leads back");
        for (const auto& t : b->TrashBlueprints)
            if (!t->TrashObject) pipkin::fuzz::Fail("a kept trash list holding a food");
        Maroki::FoodInstance piece(b, true);
        piece.UpdateCookingState(Maroki::FoodCookingState::Fried, 0.4f);
        for (const auto& a : b->foodAffectanceWhole) piece.AddFoodEffect(a, -20.0f, 20.0f);
        for (const auto& a : piece.GetFoodAffectances())
            if (!std::isfinite(a.amount)) pipkin::fuzz::Fail("a taste not finite");
        if (!(piece.friedFactor >= 0.0f && piece.friedFactor <= 1.0f)) pipkin::fuzz::Fail("fried out of 0..1");
    }
    return 0;
}
