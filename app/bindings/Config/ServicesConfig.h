// ServicesConfig: the per-build keys and addresses of the web services the bindings may talk to
// (the analytics track address and its two project tokens, the attribution developer key and app
// ids, the event SDK's app and project ids, the web addresses of the policies a grown-up may read).
// They are never part of the source: a JSON file read
// once, from the first of
//   1. the file named by the environment variable PIPKIN_SERVICES_CONFIG,
//   2. the file named by the build option PIPKIN_SERVICES_CONFIG (compiled in as a path),
//   3. $PIPKIN_HOME/config/services.json, else $XDG_CONFIG_HOME/pipkin/services.json
//      (default ~/.config/pipkin/services.json).
// A missing, unreadable, oversized or malformed file, and every missing or malformed entry, leaves
// the service it belongs to disabled: nothing is sent and nothing is kept for later. Values are
// never written to the log; a bad file is reported by its path and the kind of problem only.
//
//   {
//     "analytics":   { "mode": "Production", "trackUrl": "https://host/track/?data={0}",
//                      "developmentToken": "...", "productionToken": "..." },
//     "attribution": { "developerKey": "...", "androidAppId": "...", "iosAppId": "..." },
//     "firebase":    { "appId": "...", "projectId": "..." },
//     "policies":    { "privacyPolicyUrl": "https://...", "termsOfUseUrl": "https://...",
//                      "learnMoreUrl": "https://..." }
//   }
// A policy address is kept only when it is a plain http(s) address; without one the link to that
// policy is not offered (its text stays in the app).
#pragma once

#include "app/Export.h"

#include <filesystem>
#include <string>
#include <vector>

namespace PipkinApp::Bindings {

struct APP_API ServicesConfig {
    struct Analytics {
        std::string mode;     // "Disabled", "Development" or "Production"; anything else is disabled
        std::string trackUrl; // http(s) address with "{0}" where the Base64 payload goes
        std::string developmentToken;
        std::string productionToken;
    } analytics;
    struct Attribution {
        std::string developerKey;
        std::string androidAppId;
        std::string iosAppId;
    } attribution;
    struct Firebase {
        std::string appId;
        std::string projectId;
    } firebase;
    struct Policies {
        std::string privacyPolicyUrl;
        std::string termsOfUseUrl;
        std::string learnMoreUrl;
    } policies;

    // Where the file is looked for (the first existing one is read).
    static std::vector<std::filesystem::path> CandidatePaths();
    // The configuration of this run, read on first use.
    static const ServicesConfig& Current();
    // Reads one file; a file that cannot be used gives the empty (all disabled) configuration and
    // a warning naming the path.
    static ServicesConfig Load(const std::filesystem::path& path);
    // Parses the text of a file; bad entries are left empty.
    static ServicesConfig Parse(const std::string& text);
    // Tests install a configuration of their own; the next Current() after a reset reads again.
    static void SetCurrentForTesting(const ServicesConfig& config);

    // Whether a text is a web address a link may open: "http://" or "https://" with a host, and no
    // spaces or control characters.
    static bool IsWebAddress(const std::string& text);

    // Every key and token of the configuration, for scrubbing texts that leave the app.
    std::vector<std::string> Secrets() const;

    static constexpr std::size_t MaxFileBytes = 64 * 1024;
};

} // namespace PipkinApp::Bindings
