// BaseRaycaster: the registry of enabled raycasters.
#include "engine/ui/BaseRaycaster.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {
// Holds one process-wide list of raw raycaster pointers, filled on enable without duplicates and
// emptied on disable.
std::vector<BaseRaycaster*>& AllRaycasters() {
    static std::vector<BaseRaycaster*> v;
    return v;
}
} // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::allRaycasters() { return AllRaycasters(); }

// The lowest int, so a raycaster that does not override this sorts behind the others.
int BaseRaycaster::sortOrderPriority() const { return INT_MIN; }
int BaseRaycaster::renderOrderPriority() const { return INT_MIN; }

void BaseRaycaster::OnEnable() {
    auto& v = AllRaycasters();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void BaseRaycaster::OnDisable() {
    auto& v = AllRaycasters();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The list does not own its entries, so the pointer must leave it before the object goes.
BaseRaycaster::~BaseRaycaster() { OnDisable(); }

} // namespace engine
