/*
 * Builds an install record from the attribution JSON in stages that must keep their order: plain
 * members, then the referrer's URL parameters, then the one-link URL found among them, then the
 * deep link, which may come from either. ParseUrlParameters serves all three URL stages and lowers
 * the names, so the later lookups rely on lower-case keys. WithoutDeviceIdentifiers stands apart
 * from the record and works on the raw text.
 */
#include "app/bindings/AppsFlyer/ConversionData.h"

#include "framework/core/Utils/Web/HttpUtility.h"

#include "engine/io/AsciiText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoAppsFlyerBinding {

namespace {

// A missing or null member reads as empty. A value that is not a string becomes its JSON text, so
// the number 120 gives "120".
std::string Member(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

constexpr const char* kDeviceIdentifierKeys[] = {"idfa",          "idfv",          "advertising_id",
                                                 "advertisingid", "gaid",          "oaid",
                                                 "android_id",    "imei",          "amazon_aid",
                                                 "device_id",     "deviceid",      "customer_user_id",
                                                 "appsflyer_id",  "af_android_id", "mac"};

// Compares whole names, whatever their case: "IDFA" matches, "idfa_x" does not. Only the key is
// lowered, so new table entries must be written in lower case.
bool IsDeviceIdentifier(const std::string& key) {
    const std::string lower = engine::AsciiLower(key);
    return std::any_of(std::begin(kDeviceIdentifierKeys), std::end(kDeviceIdentifierKeys),
                       [&](const char* k) { return lower == k; });
}

} // namespace

ConversionData::ConversionData(const std::string& text) {
    // With exceptions off, unreadable text gives a discarded value instead of throwing;
    // is_object() then refuses it and the members stay empty.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) {
        m_ClickTime = Member(json, "click_time");
        m_Status = Member(json, "af_status");
        m_ClickId = Member(json, "clickid");
        m_CostCentsUSD = Member(json, "cost_cents_usd");
        m_DeviceId = Member(json, "idfa");
        m_RedirectUrl = Member(json, "af_r");
        m_InstallTime = Member(json, "install_time");
        m_CampaignName = Member(json, "campaign");
        m_MediaSource = Member(json, "media_source");
        m_TimeStamp = Member(json, "ts");
        m_ClickLookback = Member(json, "af_click_lookback");
        m_OriginalCost = Member(json, "orig_cost");
        m_HttpReferrerRaw = Member(json, "http_referrer");
        m_DeepLinkRaw = Member(json, "af_dp");
    }
    if (m_Status.empty()) m_Status = OrganicValue;
    m_HttpReferrerParameters = ParseUrlParameters(m_HttpReferrerRaw);
    if (auto it = m_HttpReferrerParameters.find(HttpReferrerActionValue); it != m_HttpReferrerParameters.end())
        m_OneLinkInstallRaw = it->second;
    m_OneLinkInstallParameters = ParseUrlParameters(m_OneLinkInstallRaw);
    // A deep link in the JSON itself wins. The fallbacks run only after both parameter maps are
    // filled, the referrer's before the one-link's.
    if (m_DeepLinkRaw.empty()) {
        if (auto it = m_HttpReferrerParameters.find(DeepLinkParameterValue); it != m_HttpReferrerParameters.end())
            m_DeepLinkRaw = it->second;
        else if (auto one = m_OneLinkInstallParameters.find(DeepLinkParameterValue);
                 one != m_OneLinkInstallParameters.end())
            m_DeepLinkRaw = one->second;
    }
    m_DeepLinkParameters = ParseUrlParameters(m_DeepLinkRaw);
}

bool ConversionData::IsOrganicInstall() const {
    return engine::AsciiLower(m_Status) == engine::AsciiLower(OrganicValue);
}

ConversionData::Parameters ConversionData::GetUrlParametersFromData(bool includeHttpReferrerParameters) const {
    Parameters result = m_DeepLinkParameters;
    if (includeHttpReferrerParameters) {
        // emplace leaves an existing name alone, so the order of these loops is the order of
        // precedence.
        for (const auto& [k, v] : m_HttpReferrerParameters) result.emplace(k, v);
        for (const auto& [k, v] : m_OneLinkInstallParameters) result.emplace(k, v);
    }
    return result;
}

ConversionData::Parameters ConversionData::ParseUrlParameters(const std::string& url) {
    Parameters result;
    if (url.empty()) return result;
    auto uri = VumoUtils::HttpUtility::TryParseAbsoluteUri(url);
    if (!uri) return result;
    // Pairs are read one at a time so that a failure keeps the entries before it.
    std::string_view query = uri->query;
    size_t start = 0;
    // The bound includes size() itself, where substr still gives an empty part; the last part sets
    // start to size() + 1, which ends the loop.
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        std::string_view part = query.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        auto pairs = VumoUtils::HttpUtility::ParseQueryString(part);
        if (!pairs || pairs->empty() || pairs->front().first.empty()) break;
        // A repeated name counts as a failure: "a=1&A=2&b=3" gives only a=1, and b is not reached.
        if (!result.emplace(engine::AsciiLower(pairs->front().first), pairs->front().second).second) break;
    }
    return result;
}

std::string ConversionData::WithoutDeviceIdentifiers(const std::string& text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return "{}";
    // Erasing moves the later entries of an ordered_json, so the loop continues from the iterator
    // erase returns and asks for end() again each time.
    for (auto it = json.begin(); it != json.end();) {
        if (IsDeviceIdentifier(it.key())) it = json.erase(it);
        else ++it;
    }
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace VumoAppsFlyerBinding
