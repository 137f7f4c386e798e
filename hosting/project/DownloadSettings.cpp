// DownloadSettings: one preference, absent meaning Wi-Fi only.
#include "hosting/project/DownloadSettings.h"

#include "engine/io/PlayerPrefs.h"

namespace PipkinApp::Content {

bool DownloadSettings::DownloadViaWifiOnly() { return engine::PlayerPrefs::GetInt(DownloadViaWiFiOnlyKey, 1) == 1; }

void DownloadSettings::SetDownloadViaWifiOnly(bool value) {
    engine::PlayerPrefs::SetInt(DownloadViaWiFiOnlyKey, value ? 1 : 0);
}

} // namespace PipkinApp::Content
