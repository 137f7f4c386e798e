// The screen layer's defaults for the family accounts' model and flow-definition request
// (core/IAccountModel.h), which the store model makes while the accounts (accounts/) have put none
// of theirs in place. They make no web requests: the account model is signed out and its fetch
// only waits a frame, and the flow-definition request ends at the next frame as failed (nothing
// leaves the device), so the store model uses the offline definition of the screen configuration.
#pragma once

#include "screens/Export.h"

#include "screens/core/IAccountModel.h"

#include <string>

namespace VumoStore {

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

class DefineFlowOperation : public IDefineFlowOperation {
public:
    explicit DefineFlowOperation(std::string url);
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

} // namespace VumoStore
