// The device log a contact-us message carries as "devicelog.json", in the bug-report JSON form of
// the developer tools ("{", then "\"name\" : body" sections, the second on a "," line): the
// app's and the device's facts only. The device's name and identifier are never written, and no
// log line goes in, so no address, token, password or passcode can travel with it. The contact
// form uses it unless the developer tools install their own report.
#pragma once

#include "accounts/Export.h"

#include <string>
#include <utility>
#include <vector>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountDeviceLog {
public:
    // Sections in order, each a compact JSON object.
    static std::vector<std::pair<std::string, std::string>> Sections();
    static std::string ToJsonString();
    // Makes the contact form send this log when nothing else is installed.
    static void InstallAsDefault();
};

} // namespace VumoStore::Accounts
