// Fuzz target: the nature sandbox's tree brush and undergrowth kind readers (TreeBrush::ReadText,
// SubFoilageObject::Read). Properties checked: any text is read or refused without a crash; a
// brush it reads holds only sound values (a known kind or none, a growth range 0 < min <= max <=
// 10, a brush radius in (0, 50], models each with a crown in (0, 50], a stem in (0, crown] and
// finite perches), a refusal says why, and an undergrowth kind keeps its radius and ranges sound.
#include "FuzzSupport.h"

#include "games/nature/world/SubFoilageObject.h"
#include "games/nature/world/TreeBrush.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Feldra::Runtime::Nature;
    const std::string text(pipkin::fuzz::Bytes(data, size));
    std::vector<std::string> problems;
    const auto brush = TreeBrush::ReadText(text, false, problems);
    if (!brush) {
        if (problems.empty()) pipkin::fuzz::Fail("a refused brush gave no reason");
    } else {
        const int id = static_cast<int>(brush->BrushId);
        if (id < -1 || id >= kTreeCategoryCount) pipkin::fuzz::Fail("an unknown tree kind was taken");
        if (!(brush->TreesMinMaxGrowth > 0 && brush->TreesMinMaxGrowth <= brush->TreesMaxMaxGrowth &&
              brush->TreesMaxMaxGrowth <= 10))
            pipkin::fuzz::Fail("an unsound growth range was taken");
        if (!(brush->BrushRadius > 0 && brush->BrushRadius <= 50))
            pipkin::fuzz::Fail("an unsound brush radius was taken");
        if (brush->Trees.empty() != (brush->GetRandomTree() == nullptr))
            pipkin::fuzz::Fail("a brush's models and its random pick disagree");
        for (const auto& model : brush->Trees) {
            if (!(model->Radius > 0 && model->Radius <= 50)) pipkin::fuzz::Fail("an unsound crown was taken");
            if (!(model->StemRadius > 0 && model->StemRadius <= model->Radius))
                pipkin::fuzz::Fail("an unsound stem was taken");
            if (!(model->StemLength >= 0 && std::isfinite(model->StemLength)))
                pipkin::fuzz::Fail("an unsound stem length was taken");
            for (const auto& perch : model->BirdPlacements)
                if (!Finite(perch.position)) pipkin::fuzz::Fail("a perch off the map was taken");
        }
    }
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return 0;
    problems.clear();
    if (const auto kind = SubFoilageObject::Read(j, false, problems)) {
        if (!(kind->Radius > 0 && kind->Radius <= 20)) pipkin::fuzz::Fail("an unsound undergrowth radius was taken");
        if (!(kind->ScaleRange.x > 0 && kind->ScaleRange.x <= kind->ScaleRange.y))
            pipkin::fuzz::Fail("an unsound scale range was taken");
        if (!(kind->WaterDepth.x <= kind->WaterDepth.y)) pipkin::fuzz::Fail("an upside-down water depth was taken");
    }
    return 0;
}
