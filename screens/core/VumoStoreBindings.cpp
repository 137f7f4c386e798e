#include "screens/core/VumoStoreBindings.h"

#include "screens/core/internal/ResettableState.h"

namespace VumoStore {

namespace {
bool s_IsParentsAreaRunning = false;
VumoStoreBindings::CreateParentsAreaCoordinator s_CreateParentsAreaCoordinatorFunc;
const bool kReset = internal::ResettableState::Add([] {
    s_IsParentsAreaRunning = false;
    s_CreateParentsAreaCoordinatorFunc = nullptr;
});
} // namespace

bool& VumoStoreBindings::IsParentsAreaRunning() { return s_IsParentsAreaRunning; }

VumoStoreBindings::CreateParentsAreaCoordinator& VumoStoreBindings::CreateParentsAreaCoordinatorFunc() {
    return s_CreateParentsAreaCoordinatorFunc;
}

} // namespace VumoStore
