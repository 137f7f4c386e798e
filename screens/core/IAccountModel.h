// What the store model uses of the family accounts: the account model (its data fetch, the
// signed-in flag, the get-started flag), the request for the remote flow definition and the
// network reachability check, and the state such a request is in. The accounts (accounts/) and
// the developer tools' mocks (devtools/) fill them; the defaults the store model makes while the
// accounts have put none of theirs in place are declared here and live in defaults/.
#pragma once

#include "screens/Export.h"

#include "screens/core/AccountSettings.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>

namespace VumoStore {

enum class OperationState : int { Unknown = 0, Running = 1, Complete = 2, Error = 3 };

class SCREENS_API IAccountModel {
public:
    virtual ~IAccountModel() = default;
    virtual void Init() = 0;
    virtual void FetchData(engine::Action onComplete) = 0;
    virtual engine::Routine FetchDataAsync(engine::Action onComplete) = 0;
    virtual bool IsUserSignedIn() const = 0;
    virtual bool ShouldDisplayGetStarted() const = 0;
    virtual void SetShouldDisplayGetStarted(bool value) = 0;
};

class SCREENS_API IDefineFlowOperation : public engine::CustomYieldInstruction {
public:
    virtual OperationState State() const = 0;
    // The minimum date when the answer has no expiry.
    virtual VumoUtils::DateTime ExpiresAt() const = 0;
    virtual const StoreDefineFlow& DefineFlow() const = 0;
    virtual void Cancel() = 0;
    bool keepWaiting() const override { return State() == OperationState::Running; }
};

class IInternetReachabilityOperation : public engine::CustomYieldInstruction {
public:
    virtual OperationState State() const = 0;
    virtual bool IsReachable() const = 0;
    bool keepWaiting() const override { return State() == OperationState::Running; }
};

// The defaults (defaults/AccountModel.h): a signed-out account model, and a flow-definition
// request to `url` that sends nothing and fails at the next frame.
SCREENS_API engine::Ref<IAccountModel> MakeDefaultAccountModel();
SCREENS_API std::shared_ptr<IDefineFlowOperation> MakeDefaultDefineFlowOperation(std::string url);

} // namespace VumoStore
