// The shell's shared data model as the screen layer uses it: IAppModel (held by the facade, the
// app's own model), IStoreModel with the first-run, consent and parents-area flags, the account
// model, the configuration model with the remote flow definition, and the data fetch.
#pragma once

#include "screens/Export.h"

#include "screens/core/IAccountModel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore {

class SCREENS_API IStoreDataUpdater {
public:
    virtual ~IStoreDataUpdater() = default;
    virtual bool HasExpiredData() = 0;
    virtual void ClearData() = 0;
    virtual void ClearExpiredData() = 0;
    virtual void FetchData() = 0;
    virtual void FetchData(engine::ActionT<bool> onFetchComplete) = 0;
};

class SCREENS_API IConfigModel {
public:
    virtual ~IConfigModel() = default;
    virtual std::shared_ptr<IDefineFlowOperation> DefineFlow() = 0;
    virtual const nlohmann::json* SettingsFlow() = 0;
    virtual const nlohmann::json* UpdateVersionFlow() = 0;
    virtual const nlohmann::json* ABTestListConfiguration() = 0;
    virtual std::optional<std::string> LastUpdateVersionDisplayed() const = 0;
    virtual void SetLastUpdateVersionDisplayed(const std::string& version) = 0;
    virtual bool HasExpiredData() = 0;
    virtual void ClearData() = 0;
    virtual void Init() = 0;
    // Supplies the offline flow definition.
    std::function<StoreDefineFlow()> GetDefaultDefineFlowFunc;
};

class SCREENS_API IStoreModel : public IStoreDataUpdater {
public:
    virtual bool IsInitialized() const = 0;
    virtual engine::ActionT<bool>& OnDidFetchDataAction() = 0;
    virtual bool IsFirstAppRun() const = 0;
    virtual bool IsFirstStoreRun() const = 0;
    virtual bool IsDataCollectionAllowed() const = 0;
    virtual void SetIsDataCollectionAllowed(bool allowed) = 0;
    virtual bool DidDisplayParentsArea() const = 0;
    virtual void SetDidDisplayParentsArea(bool displayed) = 0;
    virtual engine::Ref<IAccountModel> Account() = 0;
    virtual engine::Ref<IConfigModel> Config() = 0;
    virtual void Init() = 0;
    virtual engine::Routine FetchDataAsync(engine::ActionT<bool> onComplete) = 0;
    virtual std::shared_ptr<IInternetReachabilityOperation> CheckInternetReachability() = 0;
};

class SCREENS_API IAppModel {
public:
    virtual ~IAppModel() = default;
    virtual engine::Ref<IStoreModel> Store() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init() = 0;
};

} // namespace VumoStore
