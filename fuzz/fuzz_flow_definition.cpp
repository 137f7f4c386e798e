// Fuzz target: flow definitions, as the service's "/config/flow" answer
// (DefineFlowOperation::ReadAnswer) and as the offline copy kept in the store settings
// (StoreOfflineWebConfigsPrefs), then read as the flows read them: whether accounts are forced and
// which app version is announced. Property checked: an announced version is stored as a text that
// reads back as the same version, or the announcement would come back at every start.
#include "FuzzSupport.h"

#include "accounts/web/DefineFlowOperation.h"
#include "accounts/web/SettingsFlow.h"
#include "accounts/web/UpdateVersionFlow.h"

#include "screens/core/AccountSettings.h"

#include <nlohmann/json.hpp>

namespace {

void Read(const VumoStore::StoreDefineFlow& flow) {
    using VumoStore::Accounts::UpdateVersion;
    (void)VumoStore::Accounts::SettingsFlow(flow.SettingsFlow).ForceAccountCreation();
    const UpdateVersion version = VumoStore::Accounts::UpdateVersionFlow(flow.UpdateVersionFlow).Version();
    if (!(version > UpdateVersion{})) return;
    const auto stored = UpdateVersion::Parse(version.ToString());
    if (!stored || *stored != version) pipkin::fuzz::Fail("an announced version does not read back as stored");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(pipkin::fuzz::Bytes(data, size));
    VumoStore::StoreDefineFlow flow;
    if (VumoStore::Accounts::DefineFlowOperation::ReadAnswer(text, flow)) Read(flow);

    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return 0;
    VumoStore::StoreOfflineWebConfigsPrefs offline;
    offline.Deserialize(json);
    Read(offline.GetOfflineDefineFlow());
    return 0;
}
