// Stand-in for what the screen layer uses of the family accounts' model and requests until the
// accounts exist: the account model (its data fetch, the signed-in flag, the get-started flag),
// the request for the remote flow definition, and the network reachability check. The stand-ins
// make no web requests: the flow definition request ends at the next frame as failed (nothing
// leaves the device), so the store model uses the offline definition of the screen
// configuration; reachability asks the engine.
#pragma once

#include "screens/Export.h"

#include "screens/neighbours/AccountSettings.h"

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/Utils/Dates/DateTime.h"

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

class SCREENS_API AccountModel : public IAccountModel {
public:
    static constexpr const char* ShouldDisplayGetStartedKey = "{0}.Store.AccountModel.ShouldDisplayGetStarted";
    void Init() override { m_Initialized = true; }
    void FetchData(engine::Action onComplete) override;
    engine::Routine FetchDataAsync(engine::Action onComplete) override;
    bool IsUserSignedIn() const override { return false; }
    bool ShouldDisplayGetStarted() const override;
    void SetShouldDisplayGetStarted(bool value) override;
    int FetchCount() const { return m_FetchCount; }

private:
    bool m_Initialized = false;
    int m_FetchCount = 0;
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

class DefineFlowOperation : public IDefineFlowOperation {
public:
    explicit DefineFlowOperation(std::string url);
    static std::string GetUrl(const std::string& serverUrl, const std::string& platform);
    OperationState State() const override;
    VumoUtils::DateTime ExpiresAt() const override { return m_ExpiresAt; }
    const StoreDefineFlow& DefineFlow() const override { return m_DefineFlow; }
    void Cancel() override;
    const std::string& Url() const { return m_Url; }

private:
    std::string m_Url;
    long long m_StartFrame = 0;
    mutable OperationState m_State = OperationState::Running;
    VumoUtils::DateTime m_ExpiresAt;
    StoreDefineFlow m_DefineFlow;
};

class IInternetReachabilityOperation : public engine::CustomYieldInstruction {
public:
    virtual OperationState State() const = 0;
    virtual bool IsReachable() const = 0;
    bool keepWaiting() const override { return State() == OperationState::Running; }
};

// Checks reachability over a frame; the answer is the engine's network reachability.
class InternetReachabilityOperation : public IInternetReachabilityOperation {
public:
    InternetReachabilityOperation();
    OperationState State() const override;
    bool IsReachable() const override { return m_IsReachable; }

private:
    long long m_StartFrame = 0;
    mutable bool m_IsReachable = false;
    mutable OperationState m_State = OperationState::Running;
};

} // namespace VumoStore
