// Reading a habitat's thresholds, each a share from 0 up (crown shares may pass 1 where crowns
// overlap, so they are bounded at 100).
#include "games/nature/world/HabitatSO.h"

#include "games/nature/base/JsonFields.h"

namespace Feldra::Runtime::Nature {

void HabitatSO::ReadThresholds(const nlohmann::json& j, std::vector<std::string>& problems) {
    if (!j.is_object()) return;
    using JsonFields::ReadFloat;
    ReadFloat(j, "WaterPercent", WaterPercent, 0, 1, problems);
    ReadFloat(j, "MidPercent", MidPercent, 0, 1, problems);
    ReadFloat(j, "MountainPercent", MountainPercent, 0, 1, problems);
    ReadFloat(j, "BirchPercent", BirchPercent, 0, 100, problems);
    ReadFloat(j, "PinePercent", PinePercent, 0, 100, problems);
    ReadFloat(j, "SprucePercent", SprucePercent, 0, 100, problems);
    ReadFloat(j, "AlderPercent", AlderPercent, 0, 100, problems);
    ReadFloat(j, "OakPercent", OakPercent, 0, 100, problems);
    ReadFloat(j, "TreePercent", TreePercent, 0, 100, problems);
    ReadFloat(j, "EmptyPercent", EmptyPercent, 0, 1, problems);
    JsonFields::ReadRange(j, "GeneralTreeDensity", GeneralTreeDensity, 0, 100000, problems);
}

} // namespace Feldra::Runtime::Nature
