// StoreModel and ConfigModel: the shell's shared data model behind IStoreModel. The store model
// keeps the first-run, data-collection-consent and parents-area flags in the preferences (keys
// under the screen layer's prefix), owns the account model and the configuration model, checks
// network reachability, and runs the data fetch (the remote flow definition, then the account's
// data). The configuration model holds the flow-definition request, answers its settings, update
// and A/B parts from it once complete and from the offline definition otherwise, and says when
// its data has expired. Stored flags that are not 0 or 1 read as absent.
#pragma once

#include "screens/Export.h"

#include "screens/core/IStoreModel.h"

#include <functional>

namespace VumoStore {

class SCREENS_API ConfigModel : public IConfigModel {
public:
    static constexpr const char* LastUpdateVersionDisplayedKey = "{0}.Store.StoreModel.LastUpdateVersionDisplayed";
    explicit ConfigModel(std::string serverUrl) : m_ServerUrl(std::move(serverUrl)) {}

    std::shared_ptr<IDefineFlowOperation> DefineFlow() override;
    const nlohmann::json* SettingsFlow() override;
    const nlohmann::json* UpdateVersionFlow() override;
    const nlohmann::json* ABTestListConfiguration() override;
    std::optional<std::string> LastUpdateVersionDisplayed() const override;
    void SetLastUpdateVersionDisplayed(const std::string& version) override;
    bool HasExpiredData() override;
    void ClearData() override;
    void Init() override { m_Initialized = true; }
    bool IsInitialized() const { return m_Initialized; }

    // Makes the flow-definition request (tests give a scripted one); when unset, the one the
    // family accounts install, else the default (MakeDefaultDefineFlowOperation).
    static std::function<std::shared_ptr<IDefineFlowOperation>(const std::string& serverUrl,
                                                               const std::string& platform)>&
    DefaultCreateDefineFlowOperation();
    // Makes the flow-definition request (tests give a scripted one).
    std::function<std::shared_ptr<IDefineFlowOperation>(const std::string& url)> CreateDefineFlowOperation;

private:
    const StoreDefineFlow* Offline();
    const nlohmann::json* Part(const nlohmann::json StoreDefineFlow::*part, const char* fallbackWarning);

    std::string m_ServerUrl;
    std::shared_ptr<IDefineFlowOperation> m_DefineFlowOperation;
    std::optional<StoreDefineFlow> m_DefaultStoreDefineFlow;
    bool m_Initialized = false;
};

class SCREENS_API StoreModel : public IStoreModel {
public:
    static constexpr const char* IsFirstRunKey = "{0}.Store.StoreModel.IsFirstRun";
    static constexpr const char* IsDataCollectionAllowedKey = "{0}.Store.StoreModel.IsDataCollectionAllowed";
    static constexpr const char* DidDisplayParentsAreaKey = "{0}.Store.StoreModel.DidDisplayParentsAreaKey";

    // Counts this run in the first-run flag: absent becomes 1 (the first run), 1 becomes 0.
    StoreModel();

    bool IsInitialized() const override { return m_IsInitialized; }
    engine::ActionT<bool>& OnDidFetchDataAction() override { return m_OnDidFetchDataAction; }
    bool IsFirstAppRun() const override;
    bool IsFirstStoreRun() const override;
    bool IsDataCollectionAllowed() const override;
    // Saved at once.
    void SetIsDataCollectionAllowed(bool allowed) override;
    bool DidDisplayParentsArea() const override;
    // Saved with the next save of the preferences.
    void SetDidDisplayParentsArea(bool displayed) override;
    engine::Ref<IAccountModel> Account() override;
    engine::Ref<IConfigModel> Config() override;
    void Init() override;
    engine::Routine FetchDataAsync(engine::ActionT<bool> onComplete) override;
    std::shared_ptr<IInternetReachabilityOperation> CheckInternetReachability() override;

    bool HasExpiredData() override;
    void ClearData() override;
    void ClearExpiredData() override;
    void FetchData() override;
    void FetchData(engine::ActionT<bool> onFetchComplete) override;

    // Makes the account model (the family accounts install theirs; MakeDefaultAccountModel otherwise).
    static std::function<engine::Ref<IAccountModel>()>& CreateAccountModelFunc();
    // Where a completed flow definition's A/B test list goes (the A/B test manager installs it).
    static std::function<void(const nlohmann::json& configuration)>& ApplyABTestListConfigurationFunc();

private:
    static engine::Routine Fetch(StoreModel* self, engine::ActionT<bool> onComplete);

    bool m_IsInitialized = false;
    engine::Ref<ConfigModel> m_ConfigModel;
    engine::Ref<IAccountModel> m_AccountModel;
    std::shared_ptr<IInternetReachabilityOperation> m_InternetReachabilityOperation;
    engine::ActionT<bool> m_OnDidFetchDataAction;
};

} // namespace VumoStore

namespace PipkinBundle::Store {

// The app's model as the facade holds it.
class SCREENS_API IPipkinBundleModel : public VumoStore::IAppModel {};

class SCREENS_API AbstractPipkinBundleModel : public IPipkinBundleModel {
public:
    engine::Ref<VumoStore::IStoreModel> Store() const override { return m_StoreModel; }
    bool IsInitialized() const override { return m_IsInitialized; }
    // Makes and prepares the store model once.
    void Init() override;

protected:
    virtual engine::Ref<VumoStore::IStoreModel> CreateStoreModel();

private:
    engine::Ref<VumoStore::IStoreModel> m_StoreModel;
    bool m_IsInitialized = false;
};

class SCREENS_API PipkinBundleModel : public AbstractPipkinBundleModel {};

} // namespace PipkinBundle::Store
