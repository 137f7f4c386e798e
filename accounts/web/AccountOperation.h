// AccountOperation: the yieldable result of every account request. An operation is made with
// Start<T>(...), which constructs it and sends its request at once; it ends in Complete or Error
// with an AccountOperationError and never throws to its caller. Every operation times out after
// 30 seconds unless it has a time-out of its own; the time-out, like Cancel(), aborts the transfer
// and any answer that still arrives is ignored, so a cancelled operation stays in Error and stores
// nothing. AccountAuthOperation adds the signed-in run: on a refused access token it waits for
// the configuration's one shared token refresh and repeats its request once.
//
// WebServiceCoroutineRunner is the persistent component all account requests run on.
#pragma once

#include "accounts/Export.h"

#include "accounts/web/AccountWebServerConfig.h"

#include "framework/core/Utils/Dates/DateTime.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"

#include <memory>
#include <ostream>
#include <string>

namespace VumoStore {

enum class AccountOperationState : int { Unknown = 0, Running = 1, Complete = 2, Error = 3 };
enum class AccountOperationError : int {
    None = 0,
    Unknown = 1,
    AuthorizationFailed = 2,
    ResponseParsingFailed = 3,
    RequestError = 4,
    Cancelled = 5
};
ACCOUNTS_API const char* ToString(AccountOperationState state);
ACCOUNTS_API const char* ToString(AccountOperationError error);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(AccountOperationState state, std::ostream* os) { *os << ToString(state); }
inline void PrintTo(AccountOperationError error, std::ostream* os) { *os << ToString(error); }

class ACCOUNTS_API WebServiceCoroutineRunner : public engine::Component {
public:
    static engine::Ref<WebServiceCoroutineRunner> Instance();
    static void DelayForSeconds(float seconds, engine::Action action);
    static void Delay(engine::Action action);
};

class IAccountOperation : public engine::CustomYieldInstruction {
public:
    virtual AccountOperationError Error() const = 0;
    virtual AccountOperationState State() const = 0;
    virtual VumoUtils::DateTime ExpiresAt() const = 0;
    virtual bool HasExpiredData() const = 0;
    virtual const std::string& RequestUrl() const = 0;
    virtual long long RequestResponseCode() const = 0;
    virtual const std::string& RequestResult() const = 0;
    virtual void Cancel() = 0;
};

class ACCOUNTS_API AccountOperation : public IAccountOperation, public std::enable_shared_from_this<AccountOperation> {
public:
    explicit AccountOperation(std::shared_ptr<IAccountWebServerConfig> webServerConfig);
    ~AccountOperation() override;

    // Makes the operation and starts its request.
    template <class T, class... Args>
    static std::shared_ptr<T> Start(Args&&... args) {
        auto op = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<AccountOperation*>(op.get())->Begin();
        return op;
    }

    bool keepWaiting() const override { return m_State == AccountOperationState::Running; }
    AccountOperationError Error() const override { return m_Error; }
    AccountOperationState State() const override { return m_State; }
    VumoUtils::DateTime ExpiresAt() const override { return m_ExpiresAt; }
    bool HasExpiredData() const override;
    const std::string& RequestUrl() const override { return m_RequestUrl; }
    long long RequestResponseCode() const override { return m_ResponseCode; }
    const std::string& RequestResult() const override { return m_RequestResult; }
    // Only while running: aborts the transfer; the operation ends in Error / Cancelled for good.
    void Cancel() override;

    // "Request Result" for analytics: blank when the answer could not be read, else the answer
    // with its credentials and personal members masked.
    std::string RequestResultForAnalytics() const;

    static constexpr double DefaultTimeoutSeconds = 30.0;
    static constexpr double DataLifetimeSeconds = 600.0;

protected:
    // Sends the operation's request (called by Start once the object is shared).
    virtual void Begin() = 0;
    virtual VumoUtils::DateTime GetExpiresAt(AccountOperationState state) const;
    // The request routine of a plain operation.
    virtual engine::Routine Request() { co_return; }
    // Starts Request() with the time-out watcher.
    void RunOperation();
    // Sends the request and waits for it; records the status, the body and whether it succeeded,
    // unless the operation was cancelled meanwhile: check IsCancelled() afterwards and stop.
    engine::Routine Send(std::shared_ptr<engine::WebRequest> request);
    bool IsCancelled() const { return m_Cancelled; }
    void Finish(AccountOperationState state, AccountOperationError error);
    void LogState() const;
    void LogRequestData(const std::string& debugForm) const;
    std::shared_ptr<IAccountWebServerConfig> Config() const { return m_WebServerConfig; }

    AccountOperationError m_Error = AccountOperationError::None;
    AccountOperationState m_State = AccountOperationState::Unknown;
    VumoUtils::DateTime m_ExpiresAt;
    std::string m_RequestUrl;
    long long m_ResponseCode = 0;
    std::string m_RequestResult;
    bool m_RequestSucceeded = false;
    bool m_ResultUnreadable = false;

    static engine::Routine TimeoutWatcher(std::shared_ptr<AccountOperation> op);
    static engine::Routine Hold(std::shared_ptr<AccountOperation> op);
    std::shared_ptr<IAccountWebServerConfig> m_WebServerConfig;

private:
    std::shared_ptr<engine::WebRequest> m_Request;
    bool m_Cancelled = false;
};

class ACCOUNTS_API AccountAuthOperation : public AccountOperation {
public:
    using AccountOperation::AccountOperation;

protected:
    // The operation's own request; ends in a final state, or leaves Running with
    // AuthorizationFailed after a 401 to ask for the refresh and the repeat.
    virtual engine::Routine RunOperationImpl() = 0;
    void RunOperationWithAuth();
    // The access token of this run (read again for the repeat).
    std::string AccessTokenOrEmpty() const;

private:
    static engine::Routine AuthorizedRun(std::shared_ptr<AccountOperation> op);
};

} // namespace VumoStore
