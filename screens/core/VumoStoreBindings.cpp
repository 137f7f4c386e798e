/*
 * Holds the running flag and the coordinator creator as process-wide variables, which the
 * accessors return by reference so callers read and assign them directly. A reset registered at
 * load for the Services stage returns them to false and empty.
 */
#include "screens/core/VumoStoreBindings.h"

#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
bool s_IsParentsAreaRunning = false;
VumoStoreBindings::CreateParentsAreaCoordinator s_CreateParentsAreaCoordinatorFunc;
const bool kBindingsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: parents-area bindings", [] {
        s_IsParentsAreaRunning = false;
        s_CreateParentsAreaCoordinatorFunc = nullptr;
    });
} // namespace

bool& VumoStoreBindings::IsParentsAreaRunning() { return s_IsParentsAreaRunning; }

VumoStoreBindings::CreateParentsAreaCoordinator& VumoStoreBindings::CreateParentsAreaCoordinatorFunc() {
    return s_CreateParentsAreaCoordinatorFunc;
}

} // namespace VumoStore
