/*
 * Keeps one process-wide prefix for preference keys and reads authored JSON into settings. The
 * prefix lives in a static of this file and is put into key templates on request. Offline flow
 * definitions go through two stages: Deserialize stores each platform's copy as it stands, and
 * GetOfflineDefineFlow picks, parses and checks it when asked. A broken copy is therefore logged
 * at lookup, not at load, and gives an empty definition.
 */
#include "screens/core/AccountSettings.h"

#include "screens/core/StoreContext.h"
#include "screens/core/internal/JsonText.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/io/ProcessState.h"

#include <algorithm>

namespace VumoStore {

namespace {
std::string s_Prefix;
// After this reset the next non-empty prefix wins again.
const bool kPrefixReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                         "screens: preference key prefix", [] { s_Prefix.clear(); });
} // namespace

void PlayerPrefsUtil::SetPlayerPrefsPrefix(const std::string& prefix) {
    // An empty prefix does not count as set, so a later caller can still win.
    if (s_Prefix.empty()) s_Prefix = prefix;
}

const std::string& PlayerPrefsUtil::Prefix() {
    static const std::string fallback = DefaultPrefix;
    return s_Prefix.empty() ? fallback : s_Prefix;
}

std::string PlayerPrefsUtil::AppendPlayerPrefsPrefix(const std::string& key) {
    std::string out = key;
    const std::string& prefix = Prefix();
    // The search goes on behind the inserted text, so a prefix that itself holds "{0}" cannot loop
    // forever. With "VumoStore", the key "{0}.a" becomes "VumoStore.a" and the next search starts
    // at 0 + 9.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + prefix.size()))
        out.replace(at, 3, prefix);
    return out;
}

// Absent members stay null. Their types are not checked here, so offline copies pass
// OfflineDefineFlowProblem first.
StoreDefineFlow StoreDefineFlow::FromJson(const nlohmann::json& json) {
    StoreDefineFlow flow;
    if (!json.is_object()) return flow;
    if (auto it = json.find("settings"); it != json.end()) flow.SettingsFlow = *it;
    if (auto it = json.find("updateVersion"); it != json.end()) flow.UpdateVersionFlow = *it;
    if (auto it = json.find("abTests"); it != json.end()) flow.ABTestListConfiguration = *it;
    return flow;
}

void StoreWebServicePrefs::Deserialize(const nlohmann::json& json) {
    // Anything but an object leaves the earlier values in place.
    if (!json.is_object()) return;
    m_ServerUrl = internal::JsonText(json, "m_ServerUrl");
    m_ClientId = internal::JsonText(json, "m_ClientId");
    m_ProductLine = internal::JsonText(json, "m_ProductLine");
}

namespace {
// Why the offline copy cannot serve as a flow definition; empty when it can.
std::string OfflineDefineFlowProblem(const nlohmann::json& flow) {
    if (!flow.is_object()) return "the definition is not a JSON object";
    for (const char* member : {"settings", "updateVersion", "abTests"})
        if (auto it = flow.find(member); it != flow.end() && !it->is_null() && !it->is_object())
            return std::string("\"") + member + "\" is not an object";
    return {};
}
} // namespace

StoreDefineFlow StoreOfflineWebConfigsPrefs::GetOfflineDefineFlow() const {
    return GetOfflineDefineFlow(VumoPlatform::PlatformUtil::ActivePlatform());
}

StoreDefineFlow StoreOfflineWebConfigsPrefs::GetOfflineDefineFlow(VumoPlatform::Platform platform) const {
    const auto config = std::find_if(m_Configs.begin(), m_Configs.end(),
                                     [&](const PlatformConfig& c) { return c.platform == platform; });
    // The first entry for the platform wins. A missing entry or a null flow gives an empty
    // definition without a log line.
    if (config == m_Configs.end() || config->defineFlow.is_null()) return {};
    nlohmann::json flow = config->defineFlow;
    std::string problem;
    if (flow.is_string()) {
        // The copy as the answer's text.
        try {
            flow = nlohmann::json::parse(flow.get<std::string>());
        } catch (const nlohmann::json::exception& e) {
            problem = e.what();
        }
    }
    // After a failed parse the flow is still a string, so the shape check is skipped to keep the
    // parser's message.
    if (problem.empty()) problem = OfflineDefineFlowProblem(flow);
    if (!problem.empty()) {
        StoreContext::LogError("[StoreOfflineWebConfigsPrefs] Could not parse offline define flow! " + problem);
        return {};
    }
    return StoreDefineFlow::FromJson(flow);
}

void StoreOfflineWebConfigsPrefs::Deserialize(const nlohmann::json& json) {
    // Cleared first, so malformed input leaves no copies from an earlier load.
    m_Configs.clear();
    auto list = json.is_object() ? json.find("m_Configs") : json.end();
    if (list == json.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        PlatformConfig config;
        VumoPlatform::Platform platform;
        // An entry whose platform does not parse is kept under Platform::Unknown.
        if (VumoPlatform::TryParsePlatform(internal::JsonText(entry, "m_Platform"), platform))
            config.platform = platform;
        if (auto flow = entry.find("m_DefineFlow"); flow != entry.end()) config.defineFlow = *flow;
        m_Configs.push_back(std::move(config));
    }
}

} // namespace VumoStore
