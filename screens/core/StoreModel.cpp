/*
 * Keeps the shell's run flags in the preferences and fetches its remote configuration, then the
 * account's data. StoreModel::Init() makes the configuration model and then the account model;
 * Account() and Config() call it on demand. A fetch takes the request from
 * ConfigModel::DefineFlow(), waits for it frame by frame, hands the A/B list to the installed
 * hook, runs the account fetch and reports to both callbacks. The request is kept for later calls
 * until ClearData() drops it, so asking the server again needs a clear first.
 */
#include "screens/core/StoreModel.h"

#include "screens/core/CoroutineRunner.h"
#include "screens/core/StoreContext.h"
#include "screens/core/StorePrefs.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

namespace VumoStore {

namespace {
std::function<void(const nlohmann::json&)> s_ApplyABTestList;
const bool kABTestListHookReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "screens: A/B test list hook", [] { s_ApplyABTestList = nullptr; });

std::string Key(const char* key) { return PlayerPrefsUtil::AppendPlayerPrefsPrefix(key); }

// A stored flag: 1 or 0, or absent (also for any other stored value).
std::optional<bool> StoredFlag(const char* key) {
    // The default of -1 makes an absent key fail both tests below, as a stored 7 does.
    int value = engine::PlayerPrefs::GetInt(Key(key), -1);
    if (value == 1) return true;
    if (value == 0) return false;
    return std::nullopt;
}

// The flow-definition request's address on the account server.
std::string DefineFlowUrl(const std::string& serverUrl, const std::string& platform) {
    return serverUrl + "/config/flow?platform=" + platform;
}

// Checks reachability over a frame; the answer is the engine's network reachability.
class InternetReachabilityOperation : public IInternetReachabilityOperation {
public:
    InternetReachabilityOperation() : m_StartFrame(engine::Engine::frameNumber()) {}
    OperationState State() const override {
        // State() itself takes the answer, at the earliest one frame on: an operation made in
        // frame 100 stays Running through that frame and reads reachability on the first call from
        // frame 101. Until then IsReachable() is false, which only means not known yet, so State()
        // must be polled first.
        if (m_State == OperationState::Running && engine::Engine::frameNumber() > m_StartFrame) {
            m_IsReachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
            m_State = OperationState::Complete;
        }
        return m_State;
    }
    bool IsReachable() const override { return m_IsReachable; }

private:
    long long m_StartFrame = 0;
    mutable bool m_IsReachable = false;
    mutable OperationState m_State = OperationState::Running;
};
} // namespace

// [ConfigModel]

std::function<std::shared_ptr<IDefineFlowOperation>(const std::string& serverUrl, const std::string& platform)>&
ConfigModel::DefaultCreateDefineFlowOperation() {
    static std::function<std::shared_ptr<IDefineFlowOperation>(const std::string&, const std::string&)> func;
    return func;
}

// Makes the request once and then hands out the same one, even after it failed. The instance's own
// hook wins and gets the full address; the static hook comes next and gets server address and
// platform apart; the default request is the last choice.
std::shared_ptr<IDefineFlowOperation> ConfigModel::DefineFlow() {
    if (!m_DefineFlowOperation) {
        const std::string platform = VumoPlatform::ToString(VumoPlatform::PlatformUtil::ActivePlatform());
        std::string url = DefineFlowUrl(m_ServerUrl, platform);
        m_DefineFlowOperation = CreateDefineFlowOperation ? CreateDefineFlowOperation(url)
                                : DefaultCreateDefineFlowOperation()
                                    ? DefaultCreateDefineFlowOperation()(m_ServerUrl, platform)
                                    : MakeDefaultDefineFlowOperation(url);
    }
    return m_DefineFlowOperation;
}

void ConfigModel::ClearData() {
    if (!m_DefineFlowOperation) return;
    m_DefineFlowOperation->Cancel();
    m_DefineFlowOperation.reset();
}

bool ConfigModel::HasExpiredData() {
    if (!m_DefineFlowOperation) return false;
    OperationState state = m_DefineFlowOperation->State();
    // A failed request counts as expired, so that ClearExpiredData() drops it and the next fetch
    // can try again.
    if (state == OperationState::Error) return true;
    if (state == OperationState::Running || state == OperationState::Complete) {
        VumoUtils::DateTime expires = m_DefineFlowOperation->ExpiresAt();
        // A default DateTime stands for no expiry. Data that expires at 12:00 is not yet expired
        // at 12:00 exactly, only after it.
        return expires != VumoUtils::DateTime() && expires < VumoUtils::DateTime::UtcNow();
    }
    return false;
}

const StoreDefineFlow* ConfigModel::Offline() {
    if (!m_DefaultStoreDefineFlow && GetDefaultDefineFlowFunc) m_DefaultStoreDefineFlow = GetDefaultDefineFlowFunc();
    return m_DefaultStoreDefineFlow ? &*m_DefaultStoreDefineFlow : nullptr;
}

// The pointer-to-member lets the three readers share one rule: the completed request, else the
// offline definition, else null. A running or failed request thus also gives offline data. The
// result points into the definition itself, so do not keep it across ClearData().
const nlohmann::json* ConfigModel::Part(const nlohmann::json StoreDefineFlow::*part, const char* fallbackWarning) {
    if (m_DefineFlowOperation && m_DefineFlowOperation->State() == OperationState::Complete)
        return &(m_DefineFlowOperation->DefineFlow().*part);
    if (fallbackWarning) StoreContext::LogWarning(fallbackWarning);
    const StoreDefineFlow* offline = Offline();
    return offline ? &(offline->*part) : nullptr;
}

const nlohmann::json* ConfigModel::SettingsFlow() { return Part(&StoreDefineFlow::SettingsFlow, nullptr); }

const nlohmann::json* ConfigModel::UpdateVersionFlow() {
    return Part(&StoreDefineFlow::UpdateVersionFlow, "[UpdateVersionFlow] Using local UpdateVersionFlow.");
}

const nlohmann::json* ConfigModel::ABTestListConfiguration() {
    return Part(&StoreDefineFlow::ABTestListConfiguration,
                "[ABTestListConfiguration] Using local ABTestListConfiguration.");
}

std::optional<std::string> ConfigModel::LastUpdateVersionDisplayed() const {
    std::string key = Key(LastUpdateVersionDisplayedKey);
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

void ConfigModel::SetLastUpdateVersionDisplayed(const std::string& version) {
    std::string key = Key(LastUpdateVersionDisplayedKey);
    // Empty text removes the key, so it reads back as no version instead of an empty one.
    if (version.empty()) {
        engine::PlayerPrefs::DeleteKey(key);
        return;
    }
    engine::PlayerPrefs::SetString(key, version);
    engine::PlayerPrefs::Save();
}

// [StoreModel]

std::function<void(const nlohmann::json&)>& StoreModel::ApplyABTestListConfigurationFunc() { return s_ApplyABTestList; }

StoreModel::StoreModel() {
    // This step runs for each model made: a second model in the same run turns the 1 into 0 and so
    // ends the first run early. A 0 stays 0; a stored 7 reads as absent and becomes 1.
    std::optional<bool> firstRun = StoredFlag(IsFirstRunKey);
    if (!firstRun) engine::PlayerPrefs::SetInt(Key(IsFirstRunKey), 1);
    else if (*firstRun) engine::PlayerPrefs::SetInt(Key(IsFirstRunKey), 0);
}

bool StoreModel::IsFirstStoreRun() const { return StoredFlag(IsFirstRunKey).value_or(true); }

bool StoreModel::IsFirstAppRun() const { return engine::Application::sessionCount() < 2; }

bool StoreModel::IsDataCollectionAllowed() const { return StoredFlag(IsDataCollectionAllowedKey).value_or(false); }

void StoreModel::SetIsDataCollectionAllowed(bool allowed) {
    engine::PlayerPrefs::SetInt(Key(IsDataCollectionAllowedKey), allowed ? 1 : 0);
    engine::PlayerPrefs::Save();
}

bool StoreModel::DidDisplayParentsArea() const { return StoredFlag(DidDisplayParentsAreaKey).value_or(false); }

void StoreModel::SetDidDisplayParentsArea(bool displayed) {
    engine::PlayerPrefs::SetInt(Key(DidDisplayParentsAreaKey), displayed ? 1 : 0);
}

void StoreModel::Init() {
    if (m_IsInitialized) return;
    // Set before the work, so a nested Init() returns at once. The configuration model comes
    // first, so Config() already answers while the account model is being made.
    m_IsInitialized = true;
    m_ConfigModel = engine::MakeRef<ConfigModel>(StorePrefs::Instance()->WebService().ServerUrl());
    m_ConfigModel->GetDefaultDefineFlowFunc = [] {
        // StorePrefs::Instance() throws a logic_error for a missing asset; here that becomes an
        // empty definition, which Offline() then keeps like a loaded one.
        try {
            return StorePrefs::Instance()->StoreOfflineWebConfigsPrefs().GetOfflineDefineFlow();
        } catch (const std::logic_error&) {
            return StoreDefineFlow{};
        }
    };
    m_ConfigModel->Init();
    m_AccountModel = CreateAccountModelFunc() ? CreateAccountModelFunc()() : MakeDefaultAccountModel();
    m_AccountModel->Init();
}

// Init() reads this hook once, so it must be set before then; a later change does not replace the
// account model.
std::function<engine::Ref<IAccountModel>()>& StoreModel::CreateAccountModelFunc() {
    static std::function<engine::Ref<IAccountModel>()> func;
    return func;
}

engine::Ref<IAccountModel> StoreModel::Account() {
    if (!m_AccountModel) Init();
    return m_AccountModel;
}

engine::Ref<IConfigModel> StoreModel::Config() {
    if (!m_ConfigModel) Init();
    return m_ConfigModel;
}

std::shared_ptr<IInternetReachabilityOperation> StoreModel::CheckInternetReachability() {
    // Callers share a check that is still running. This State() call may itself finish it, and
    // then a fresh check starts.
    if (m_InternetReachabilityOperation && m_InternetReachabilityOperation->State() == OperationState::Running)
        return m_InternetReachabilityOperation;
    m_InternetReachabilityOperation = std::make_shared<InternetReachabilityOperation>();
    return m_InternetReachabilityOperation;
}

bool StoreModel::HasExpiredData() { return Config()->HasExpiredData(); }
void StoreModel::ClearData() { Config()->ClearData(); }
void StoreModel::ClearExpiredData() {
    if (HasExpiredData()) ClearData();
}

void StoreModel::FetchData() { FetchData(nullptr); }

void StoreModel::FetchData(engine::ActionT<bool> onFetchComplete) {
    // Without a coroutine runner nothing starts and the callback is not called.
    if (auto runner = CoroutineRunner::Instance()) runner->StartCoroutine(FetchDataAsync(std::move(onFetchComplete)));
}

engine::Routine StoreModel::FetchDataAsync(engine::ActionT<bool> onComplete) {
    return Fetch(this, std::move(onComplete));
}

engine::Routine StoreModel::Fetch(StoreModel* self, engine::ActionT<bool> onComplete) {
    // The local pointer keeps the request alive if ClearData() drops it during a wait. A request
    // that finished earlier is not waited for.
    auto operation = self->Config()->DefineFlow();
    while (operation->State() == OperationState::Running) co_await engine::NextFrame();
    // Only a completed request feeds the hook from here; the offline A/B list is not applied.
    if (operation->State() == OperationState::Complete && s_ApplyABTestList) {
        if (const nlohmann::json* configuration = self->Config()->ABTestListConfiguration())
            s_ApplyABTestList(*configuration);
    }
    auto account = self->Account();
    // Runs whether or not the flow request succeeded, and its own outcome does not enter the
    // reported success.
    if (auto runner = CoroutineRunner::Instance()) co_await runner->StartCoroutine(account->FetchDataAsync(nullptr));
    bool success = operation->State() == OperationState::Complete;
    if (onComplete) onComplete(success);
    if (self->m_OnDidFetchDataAction) self->m_OnDidFetchDataAction(success);
}

} // namespace VumoStore

namespace PipkinBundle::Store {

void AbstractPipkinBundleModel::Init() {
    // The flag is set last, unlike in StoreModel::Init(): if making or preparing the store model
    // throws, the next call starts over with a new one.
    if (m_IsInitialized) return;
    m_StoreModel = CreateStoreModel();
    m_StoreModel->Init();
    m_IsInitialized = true;
}

engine::Ref<VumoStore::IStoreModel> AbstractPipkinBundleModel::CreateStoreModel() {
    return engine::MakeRef<VumoStore::StoreModel>();
}

} // namespace PipkinBundle::Store
