// ConversionData: how the app was installed, read from the attribution service's JSON answer.
// An unreadable answer is an empty record; an empty status means "Organic". The deep-link
// parameters come from "af_dp", else from the referrer's "af_dp", else from the one-link URL
// in the referrer's "action" parameter.
#pragma once

#include "app/Export.h"

#include <map>
#include <string>

namespace VumoAppsFlyerBinding {

class APP_API ConversionData {
public:
    using Parameters = std::map<std::string, std::string>;
    static constexpr const char* OrganicValue = "Organic";
    static constexpr const char* HttpReferrerActionValue = "action";
    static constexpr const char* DeepLinkParameterValue = "af_dp";

    explicit ConversionData(const std::string& json);

    const std::string& ClickTime() const { return m_ClickTime; }
    const std::string& Status() const { return m_Status; }
    const std::string& ClickId() const { return m_ClickId; }
    const std::string& CostCentsUSD() const { return m_CostCentsUSD; }
    const std::string& DeviceId() const { return m_DeviceId; }
    const std::string& RedirectUrl() const { return m_RedirectUrl; }
    const std::string& InstallTime() const { return m_InstallTime; }
    const std::string& CampaignName() const { return m_CampaignName; }
    const std::string& MediaSource() const { return m_MediaSource; }
    const std::string& TimeStamp() const { return m_TimeStamp; }
    const std::string& ClickLookback() const { return m_ClickLookback; }
    const std::string& OriginalCost() const { return m_OriginalCost; }
    const std::string& HttpReferrerRaw() const { return m_HttpReferrerRaw; }
    const std::string& DeepLinkRaw() const { return m_DeepLinkRaw; }
    void SetDeepLinkRaw(std::string value) { m_DeepLinkRaw = std::move(value); }

    const Parameters& HttpReferrerParameters() const { return m_HttpReferrerParameters; }
    const std::string& OneLinkInstallRaw() const { return m_OneLinkInstallRaw; }
    const Parameters& OneLinkInstallParameters() const { return m_OneLinkInstallParameters; }
    const Parameters& DeepLinkParameters() const { return m_DeepLinkParameters; }
    bool IsOrganicInstall() const;

    // Deep-link values, then (with the flag) referrer values, then one-link values, the first of
    // each name winning.
    Parameters GetUrlParametersFromData(bool includeHttpReferrerParameters) const;
    // Names in lower case; reading stops at the first failure, keeping what was read before it.
    static Parameters ParseUrlParameters(const std::string& url);
    // The answer without advertising and device identifiers ("idfa", "advertising_id", ...), so
    // that what is stored or reported can never identify the device; "{}" for unreadable text.
    static std::string WithoutDeviceIdentifiers(const std::string& json);

private:
    std::string m_ClickTime, m_Status, m_ClickId, m_CostCentsUSD, m_DeviceId, m_RedirectUrl, m_InstallTime,
        m_CampaignName, m_MediaSource, m_TimeStamp, m_ClickLookback, m_OriginalCost, m_HttpReferrerRaw, m_DeepLinkRaw;
    Parameters m_HttpReferrerParameters;
    std::string m_OneLinkInstallRaw;
    Parameters m_OneLinkInstallParameters;
    Parameters m_DeepLinkParameters;
};

} // namespace VumoAppsFlyerBinding
