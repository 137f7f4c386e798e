// Fuzz target: the cross-breed station's bottle fit ("Data/BottleRules.json") as the station reads
// it (ReadBottleRules). Properties checked: reading never fails hard; every kept rule names a known
// plant, compiles, has a side of the four, a positive reach and finite numbers within their limits,
// and no plant keeps more rules than it takes.
#include "FuzzSupport.h"

#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/stations/CrossBreed.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    std::vector<std::string> problems;
    const auto rules = ReadBottleRules(pipkin::fuzz::Bytes(data, size), &problems);
    using L = BottleRulesLimits;
    const auto within = [](const engine::Vector3& v, float limit) {
        for (int i = 0; i < 3; ++i)
            if (!std::isfinite(v[i]) || std::abs(v[i]) > limit) return false;
        return true;
    };
    for (const auto& [type, list] : rules) {
        if (!IsPlantTypeID(static_cast<std::int64_t>(type))) pipkin::fuzz::Fail("a rule for an unknown plant was kept");
        if (list.empty() || static_cast<int>(list.size()) > L::kMaxRulesPerPlant)
            pipkin::fuzz::Fail("a plant keeps no rule or more than it takes");
        for (const auto& r : list) {
            if (!TransformExtensions::CompiledExpression(r.jointInfo))
                pipkin::fuzz::Fail("an expression that does not compile was kept");
            const int side = static_cast<int>(r.bottleTarget);
            if (side < 0 || side > 3) pipkin::fuzz::Fail("an unknown bottle was kept");
            if (!(r.maxDistanceLerp > 0.0f) || r.maxDistanceLerp > L::kMaxLength || !std::isfinite(r.toPivotOffset) ||
                std::abs(r.toPivotOffset) > L::kMaxLength)
                pipkin::fuzz::Fail("a reach out of range was kept");
            if (!within(r.maxTranslationCorrection, L::kMaxLength) || !within(r.maxScaleCorrection, L::kMaxScale) ||
                !within(r.maxRotationCorrection, L::kMaxAngle))
                pipkin::fuzz::Fail("a correction out of range was kept");
        }
    }
    return 0;
}
