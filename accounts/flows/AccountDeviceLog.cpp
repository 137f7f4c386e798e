/*
 * Builds a small JSON report of app and device facts and offers it as the default log of the
 * contact form. Sections gathers the values afresh on each call, ToJsonString joins them into one
 * text, and InstallAsDefault registers that function.
 */
#include "accounts/flows/AccountDeviceLog.h"

#include "accounts/web/AccountEndpoints.h"
#include "accounts/web/AccountWebServerConfig.h"

#include "screens/apps/AppInfoUtil.h"

#include "app/bindings/DeviceInfo/DeviceUtil.h"

#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include <nlohmann/json.hpp>

namespace VumoStore::Accounts {

std::vector<std::pair<std::string, std::string>> AccountDeviceLog::Sections() {
    using VumoDeviceInfo::DeviceUtil;
    // The ordered type keeps the keys as listed here; the plain json type would sort them by name.
    nlohmann::ordered_json app = {{"identifier", AppInfoUtil::Identifier()},
                                  {"version", AppInfoUtil::VersionString()},
                                  {"productLine", AccountWebServerConfig::ConfigProductLine()},
                                  {"time", VumoUtils::DateTimeUtil::ToIso8601String(VumoUtils::DateTime::UtcNow())}};
    nlohmann::ordered_json device = {{"deviceType", "Handheld"},
                                     {"deviceName", ""},
                                     {"deviceModel", DeviceUtil::DeviceModel()},
                                     {"deviceUniqueIdentifier", ""},
                                     {"manufacturer", DeviceUtil::Manufacturer()},
                                     {"screenWidth", DeviceUtil::ScreenWidth()},
                                     {"screenHeight", DeviceUtil::ScreenHeight()},
                                     {"internet", DeviceUtil::InternetConnectionType()}};
    return {{"AppInfo", app.dump()}, {"SystemInfo", device.dump()}};
}

std::string AccountDeviceLog::ToJsonString() {
    std::string text = "{\n";
    auto sections = Sections();
    for (size_t i = 0; i < sections.size(); ++i) {
        if (i > 0) text += ",";
        // Names go in unescaped and bodies as they are, so a name must need no escaping and a body
        // must already be valid JSON. Two sections give "{", the first, then a line starting with
        // "," and the second, then "}".
        text += "\"" + sections[i].first + "\" : " + sections[i].second + "\n";
    }
    return text + "}\n";
}

void AccountDeviceLog::InstallAsDefault() {
    // Fills only an empty slot, so a report installed earlier stays.
    if (!AccountContactUsOperation::DeviceLogFunc()) AccountContactUsOperation::DeviceLogFunc() = &ToJsonString;
}

} // namespace VumoStore::Accounts
