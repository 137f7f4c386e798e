// Fuzz target: the nature sandbox's undergrowth habitat reader (SubFoilageHabitat::Read), with the
// undergrowth kinds "Bush" and "Moss" known and every other name unknown. Properties checked: any
// JSON is read or refused without a crash; a refusal says why; a habitat it reads holds only sound
// values: the habitat minimums finite and within their bounds, a cap and a food delay not negative,
// chances in [0, 1], a tree-hugging distance in [0, 100], only known kinds among its objects, plates
// and rare objects (an unknown name is a problem), food names only as texts and no food template
// resolved by the reader.
#include "FuzzSupport.h"

#include "games/nature/world/SubFoilageObject.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

using Feldra::Runtime::Nature::SubFoilageObject;

std::shared_ptr<SubFoilageObject> KnownKind(const std::string& name, bool, std::vector<std::string>& problems) {
    static const auto bush = [] {
        auto kind = std::make_shared<SubFoilageObject>();
        kind->Name = "Bush";
        return kind;
    }();
    static const auto moss = [] {
        auto kind = std::make_shared<SubFoilageObject>();
        kind->Name = "Moss";
        return kind;
    }();
    if (name == "Bush") return bush;
    if (name == "Moss") return moss;
    problems.push_back("no kind " + name);
    return nullptr;
}

bool Within(float v, float least, float most) { return std::isfinite(v) && v >= least && v <= most; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Feldra::Runtime::Nature;
    const nlohmann::json j = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (j.is_discarded()) return 0;
    std::vector<std::string> problems;
    const auto habitat = SubFoilageHabitat::Read(j, false, problems, &KnownKind);
    if (!habitat) {
        if (problems.empty()) pipkin::fuzz::Fail("a refused habitat gave no reason");
        return 0;
    }
    const SubFoilageHabitat& h = *habitat;
    for (float v : {h.WaterPercent, h.MidPercent, h.MountainPercent, h.EmptyPercent})
        if (!Within(v, 0, 1)) pipkin::fuzz::Fail("an unsound ground or empty share was taken");
    for (float v : {h.BirchPercent, h.PinePercent, h.SprucePercent, h.AlderPercent, h.OakPercent, h.TreePercent})
        if (!Within(v, 0, 100)) pipkin::fuzz::Fail("an unsound crown share was taken");
    if (!(h.GeneralTreeDensity.x <= h.GeneralTreeDensity.y)) pipkin::fuzz::Fail("an upside-down density was taken");
    if (h.MaxSubFoilagePerBioSphere < 0) pipkin::fuzz::Fail("a negative cap was taken");
    if (!Within(h.FoodMinSpawnDelay, 0, 3600)) pipkin::fuzz::Fail("an unsound food delay was taken");
    if (!Within(h.PlateChance, 0, 1) || !Within(h.RareObjectChance, 0, 1))
        pipkin::fuzz::Fail("an unsound chance was taken");
    if (!Within(h.TreeHugeDistance, 0, 100)) pipkin::fuzz::Fail("an unsound tree-hugging distance was taken");
    for (const auto& list : {h.Objects, h.Plates, h.RereObjects})
        for (const auto& kind : list)
            if (!kind || (kind->Name != "Bush" && kind->Name != "Moss"))
                pipkin::fuzz::Fail("an unknown kind was taken");
    if (!h.FoodTemplates.empty() || !h.GetRandomFood().IsNull()) pipkin::fuzz::Fail("the reader resolved food itself");
    return 0;
}
