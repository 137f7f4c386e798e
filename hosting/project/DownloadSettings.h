// DownloadSettings: whether games may download over Wi-Fi only, kept in the persistent
// preferences under "PipkinApp.Content.DownloadSettings.DownloadViaWiFiOnly" as 1 or 0. A fresh
// install downloads over Wi-Fi only. The parents area writes the same key.
#pragma once

#include "hosting/Export.h"

namespace PipkinApp::Content {

class HOSTING_API DownloadSettings {
public:
    static constexpr const char* DownloadViaWiFiOnlyKey = "PipkinApp.Content.DownloadSettings.DownloadViaWiFiOnly";
    static bool DownloadViaWifiOnly();
    static void SetDownloadViaWifiOnly(bool value);
};

} // namespace PipkinApp::Content
