// A define-flow answer the tests set as they like: complete unless told otherwise, good for ten
// minutes, and an error once cancelled.
#pragma once

#include "screens/core/AccountSettings.h"
#include "screens/core/IAccountModel.h"

#include "framework/core/Utils/Dates/DateTime.h"

namespace accounts_test {

struct DefineFlowDouble : VumoStore::IDefineFlowOperation {
    VumoStore::OperationState state = VumoStore::OperationState::Complete;
    VumoStore::StoreDefineFlow flow;
    VumoStore::OperationState State() const override { return state; }
    VumoUtils::DateTime ExpiresAt() const override { return VumoUtils::DateTime::UtcNow().AddMilliseconds(6e5); }
    const VumoStore::StoreDefineFlow& DefineFlow() const override { return flow; }
    void Cancel() override { state = VumoStore::OperationState::Error; }
};

} // namespace accounts_test
