// Fuzz target: the nature sandbox's animal population reader (AnimalPopulation::ReadText).
// Properties checked: any text is read or refused without a crash; a refusal says why; a
// population it reads holds only sound values: every habitat minimum finite and within its bounds
// (ground shares and the empty share in [0, 1], crown shares in [0, 100]), a density range
// min <= max, counts and delays not negative (so the spawn rule's sums never wrap), a variant chance
// in [0, 1], and template names only as texts.
#include "FuzzSupport.h"

#include "games/nature/ecosystem/AnimalPopulation.h"

#include <cmath>

namespace {

bool Share(float v, float most) { return std::isfinite(v) && v >= 0 && v <= most; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Feldra::Runtime::Nature;
    const std::string text(pipkin::fuzz::Bytes(data, size));
    std::vector<std::string> problems;
    const auto population = AnimalPopulation::ReadText(text, problems);
    if (!population) {
        if (problems.empty()) pipkin::fuzz::Fail("a refused population gave no reason");
        return 0;
    }
    const AnimalPopulation& p = *population;
    for (float v : {p.WaterPercent, p.MidPercent, p.MountainPercent, p.EmptyPercent})
        if (!Share(v, 1)) pipkin::fuzz::Fail("an unsound ground or empty share was taken");
    for (float v : {p.BirchPercent, p.PinePercent, p.SprucePercent, p.AlderPercent, p.OakPercent, p.TreePercent})
        if (!Share(v, 100)) pipkin::fuzz::Fail("an unsound crown share was taken");
    if (!(std::isfinite(p.GeneralTreeDensity.x) && std::isfinite(p.GeneralTreeDensity.y) &&
          p.GeneralTreeDensity.x <= p.GeneralTreeDensity.y))
        pipkin::fuzz::Fail("an unsound density range was taken");
    if (p.MaxPopulation < 0 || p.MaxSelfPopulationDensity < 0 || p.MaxPopulationDensity < 0 || p.TreeDelayBase < 0 ||
        p.TreeDelayMultiplier < 0)
        pipkin::fuzz::Fail("a negative count was taken");
    if (!(std::isfinite(p.MinimumSpawnDelay) && p.MinimumSpawnDelay >= 0))
        pipkin::fuzz::Fail("an unsound spawn delay was taken");
    if (!Share(p.VariantChance, 1)) pipkin::fuzz::Fail("an unsound variant chance was taken");
    if (!p.Animals.empty()) pipkin::fuzz::Fail("the reader resolved templates itself");
    if (!p.GetRandomAnimal().IsNull()) pipkin::fuzz::Fail("a population without templates drew one");
    return 0;
}
