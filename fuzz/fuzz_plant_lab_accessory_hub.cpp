// Fuzz target: the plant lab's accessory hub content ("AccessoryHub.asset") as its reader takes it
// (AccessoryHub::Deserialize). Properties checked: reading never fails hard; every blueprint kept
// has an attachment point type among the types and finite hanging numbers inside the reader's
// ranges; reading the same content again gives the same hub.
#include "FuzzSupport.h"

#include "games/plant_lab/catalogue/AccessoryHub.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

void CheckInRange(float v, float lo, float hi, const char* field) {
    if (!std::isfinite(v) || v < lo || v > hi)
        pipkin::fuzz::Fail(std::string("a ") + field + " outside its range was kept");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    const auto json = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    auto hub = engine::MakeRef<AccessoryHub>();
    hub->Deserialize(json);
    auto again = engine::MakeRef<AccessoryHub>();
    again->Deserialize(json);
    const auto& blueprints = hub->GetBlueprints();
    if (blueprints.size() != again->GetBlueprints().size()) pipkin::fuzz::Fail("a second read kept another count");
    for (std::size_t i = 0; i < blueprints.size(); ++i) {
        const auto& b = blueprints[i];
        const auto& c = again->GetBlueprints()[i];
        if (!b != !c) pipkin::fuzz::Fail("a second read kept another entry");
        if (!b) continue;
        const int type = static_cast<int>(b->attachmentPointType);
        if (type < 0 || type >= kAttachmentPointTypeCount) pipkin::fuzz::Fail("a point type outside the types");
        CheckInRange(b->weight, AccessoryBlueprint::kMinWeight, AccessoryBlueprint::kMaxWeight, "weight");
        CheckInRange(b->stiffness, AccessoryBlueprint::kMinStiffness, AccessoryBlueprint::kMaxStiffness, "stiffness");
        CheckInRange(b->squishyness, 0.0f, AccessoryBlueprint::kMaxSquishyness, "squishyness");
        if (b->id != c->id || b->weight != c->weight || b->basePrefab != c->basePrefab)
            pipkin::fuzz::Fail("a second read gave another blueprint");
    }
    // The hub's lookups answer for every id read, and for none.
    for (const auto& b : blueprints)
        if (b && hub->IDToBlueprint(b->id) == nullptr && b->id != AccessoryID::None)
            pipkin::fuzz::Fail("a listed id is not found");
    (void)hub->IDToBlueprint(AccessoryID::None);
    (void)hub->GetRandomAccessoryID();
    return 0;
}
