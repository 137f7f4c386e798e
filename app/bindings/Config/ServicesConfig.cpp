// ServicesConfig: finding, reading and checking the per-build services file.
#include "app/bindings/Config/ServicesConfig.h"

#include "app/bindings/internal/BindingState.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace PipkinApp::Bindings {

namespace {

// Created on first use, because the reset registration below runs during static initialization. An
// empty optional means that no file has been looked for yet.
std::optional<ServicesConfig>& Cached() {
    static auto* cached = new std::optional<ServicesConfig>();
    return *cached;
}

const bool g_ConfigReset = BindingState::RegisterReset([] { Cached().reset(); });

// Numbers, booleans and other non-strings are treated like missing entries. The object check also
// covers a section of the wrong type, such as "analytics": 5.
std::string Text(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

const nlohmann::json& ConfigSection(const nlohmann::json& root, const char* key) {
    // The shared null value gives the returned reference something lasting to point at; Text reads
    // every key of it as empty.
    static const nlohmann::json none;
    auto it = root.find(key);
    return it == root.end() ? none : *it;
}

// A variable that is unset and one set to nothing look the same to callers, so an empty
// PIPKIN_HOME falls through to XDG_CONFIG_HOME.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

} // namespace

std::vector<std::filesystem::path> ServicesConfig::CandidatePaths() {
    std::vector<std::filesystem::path> paths;
    if (auto env = Env("PIPKIN_SERVICES_CONFIG"); !env.empty()) paths.emplace_back(env);
#ifdef PIPKIN_SERVICES_CONFIG
    paths.emplace_back(PIPKIN_SERVICES_CONFIG);
#endif
    // At most one of these three places is added. With PIPKIN_HOME set to /p, only
    // /p/config/services.json is listed here, and the user's own directory is not tried even if
    // that file is missing.
    if (auto home = Env("PIPKIN_HOME"); !home.empty()) {
        paths.push_back(std::filesystem::path(home) / "config" / "services.json");
    } else if (auto xdg = Env("XDG_CONFIG_HOME"); !xdg.empty()) {
        paths.push_back(std::filesystem::path(xdg) / "pipkin" / "services.json");
    } else if (auto user = Env("HOME"); !user.empty()) {
        paths.push_back(std::filesystem::path(user) / ".config" / "pipkin" / "services.json");
    }
    return paths;
}

// The result refers into the cache, so a reference must not be kept across a reset, which destroys
// the object it points to.
const ServicesConfig& ServicesConfig::Current() {
    auto& cached = Cached();
    if (!cached) {
        // The empty configuration is stored before the search, so a run without a file remembers
        // that and does not search again.
        cached = ServicesConfig();
        for (const auto& path : CandidatePaths()) {
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) continue;
            cached = Load(path);
            // The first existing file decides, even when Load refuses it; a broken file does not
            // give way to a later candidate.
            break;
        }
    }
    return *cached;
}

ServicesConfig ServicesConfig::Load(const std::filesystem::path& path) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    // The error is tested first because size has no useful value after a failure. A file of
    // exactly 65536 bytes is still accepted.
    if (ec || size > MaxFileBytes) {
        engine::Debug::LogWarning("[ServicesConfig] " + path.string() + (ec ? " cannot be read" : " is too large") +
                                  "; web services stay disabled.");
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying through rdbuf() leaves the state of the stream as opening left it, so this catches a
    // file that could not be opened. An empty file passes here and is refused below, as it is not
    // JSON.
    if (!in.good() && !in.eof()) {
        engine::Debug::LogWarning("[ServicesConfig] " + path.string() + " cannot be read; web services stay disabled.");
        return {};
    }
    // This parse serves only the check and its warning; Parse reads the text again and would
    // return an empty configuration without a word.
    auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Debug::LogWarning("[ServicesConfig] " + path.string() +
                                  " is not a JSON object; web services stay disabled.");
        return {};
    }
    return Parse(text.str());
}

ServicesConfig ServicesConfig::Parse(const std::string& text) {
    ServicesConfig config;
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return config;
    const auto& analytics = ConfigSection(root, "analytics");
    config.analytics.mode = Text(analytics, "mode");
    config.analytics.trackUrl = Text(analytics, "trackUrl");
    config.analytics.developmentToken = Text(analytics, "developmentToken");
    config.analytics.productionToken = Text(analytics, "productionToken");
    const auto& attribution = ConfigSection(root, "attribution");
    config.attribution.developerKey = Text(attribution, "developerKey");
    config.attribution.androidAppId = Text(attribution, "androidAppId");
    config.attribution.iosAppId = Text(attribution, "iosAppId");
    const auto& firebase = ConfigSection(root, "firebase");
    config.firebase.appId = Text(firebase, "appId");
    config.firebase.projectId = Text(firebase, "projectId");
    const auto& policies = ConfigSection(root, "policies");
    // Policy addresses are checked as they are read: a refused one is stored as empty, exactly
    // like a missing one, so users need to test only for empty.
    const auto address = [&](const char* key) {
        std::string text = Text(policies, key);
        return IsWebAddress(text) ? text : std::string();
    };
    config.policies.privacyPolicyUrl = address("privacyPolicyUrl");
    config.policies.termsOfUseUrl = address("termsOfUseUrl");
    config.policies.learnMoreUrl = address("learnMoreUrl");
    return config;
}

bool ServicesConfig::IsWebAddress(const std::string& text) {
    if (text.size() > 2048) return false;
    std::string lower;
    for (char c : text) {
        // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative
        // and be refused as control characters. The tolower call needs it too, since negative
        // values are not allowed there.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    for (const char* scheme : {"https://", "http://"}) {
        const std::string prefix(scheme);
        if (lower.rfind(prefix, 0) == 0) {
            const std::string rest = lower.substr(prefix.size());
            return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
        }
    }
    return false;
}

// Filling the cache keeps Current() from looking for files until the next reset.
void ServicesConfig::SetCurrentForTesting(const ServicesConfig& config) { Cached() = config; }

// Values shorter than four characters are left out, since scrubbing them would also hit ordinary
// text; this drops empty entries as well. A new secret field must be added to this list by hand.
std::vector<std::string> ServicesConfig::Secrets() const {
    std::vector<std::string> secrets;
    for (const std::string* s :
         {&analytics.developmentToken, &analytics.productionToken, &attribution.developerKey, &firebase.appId})
        if (s->size() >= 4) secrets.push_back(*s);
    return secrets;
}

} // namespace PipkinApp::Bindings
