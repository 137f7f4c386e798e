// DefineFlowOperation: the remote flow configuration "/config/flow" (forced account creation, the
// newest app version, the A/B tests), fetched without authorization and parsed as a yieldable
// operation. It implements the screen layer's flow-definition request, so the configuration model
// falls back to the offline copy whenever this ends in Error. An answer that arrives after a
// cancellation or the 30-second time-out is ignored; the transfer is aborted.
#pragma once

#include "accounts/Export.h"

#include "accounts/web/SettingsFlow.h"
#include "accounts/web/UpdateVersionFlow.h"

#include "screens/core/IAccountModel.h"

#include "engine/net/WebRequest.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore::Accounts {

enum class DefineFlowOperationError : int { None = 0, Unknown = 1, Cancelled = 2, RequestError = 3, JsonError = 4 };

// A flow definition made of ready settings (the developer tools' stand-ins, the tests): the given
// settings (SettingsFlow::Presets::Default() without them), the given update version and no A/B
// tests.
ACCOUNTS_API StoreDefineFlow MakeStoreDefineFlow(const std::optional<SettingsFlow>& settings,
                                                 const UpdateVersionFlow& updateVersion);

class ACCOUNTS_API DefineFlowOperation : public IDefineFlowOperation,
                                         public std::enable_shared_from_this<DefineFlowOperation> {
public:
    // Null for an empty server address. Values are percent-encoded.
    static std::string GetUrl(const std::string& serverUrl, const std::string& platform);
    // Makes and starts the operation.
    static std::shared_ptr<DefineFlowOperation> Start(const std::string& url);
    // Makes the configuration model use this operation.
    static void Install();
    // Reads the service's answer (a JSON object) into the definition; false, leaving it as it
    // was, for anything else.
    static bool ReadAnswer(const std::string& text, StoreDefineFlow& flow);
    // The definition's "settings" ask for accounts to be created before play.
    static bool ForcesAccountCreation(const nlohmann::json* settings);
    static constexpr std::uint64_t MaxAnswerBytes = 256 * 1024;

    explicit DefineFlowOperation(std::string url) : m_Url(std::move(url)) {}
    ~DefineFlowOperation() override;

    OperationState State() const override { return m_State; }
    DefineFlowOperationError Error() const { return m_Error; }
    VumoUtils::DateTime ExpiresAt() const override { return m_ExpiresAt; }
    VumoUtils::DateTime LastUpdateAt() const { return m_LastUpdateAt; }
    const StoreDefineFlow& DefineFlow() const override { return m_DefineFlow; }
    bool ForceAccountCreation() const;
    UpdateVersion UpdateVersionFlow() const;
    const std::string& RawData() const { return m_RawData; }
    std::string FormattedData() const;
    void Cancel() override;
    const std::string& Url() const { return m_Url; }

private:
    static engine::Routine RequestRoutine(std::shared_ptr<DefineFlowOperation> op);
    static engine::Routine TimeoutWatcher(std::shared_ptr<DefineFlowOperation> op);

    std::string m_Url;
    OperationState m_State = OperationState::Unknown;
    DefineFlowOperationError m_Error = DefineFlowOperationError::None;
    VumoUtils::DateTime m_ExpiresAt;
    VumoUtils::DateTime m_LastUpdateAt;
    StoreDefineFlow m_DefineFlow;
    std::string m_RawData;
    std::shared_ptr<engine::WebRequest> m_Request;
};

} // namespace VumoStore::Accounts
