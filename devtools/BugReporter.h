// BugReporter: creates bug reports from its subscribers' sections and uploads them by POST to
// the support service. Uploading is off until a service address is configured; a request that
// gets no answer ends after `timeoutSeconds` so "Export" is never stuck.
#pragma once

#include "devtools/Export.h"

#include "devtools/BugReport.h"

#include "engine/net/WebRequest.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VumoDebug {

class DEVTOOLS_API BugReporter {
public:
    static constexpr const char* kExportPath = "/api/1.0/support/uploadConsoleLog";
    static constexpr int kDefaultTimeoutSeconds = 30;

    // Always gives a reporter (created on first use).
    static BugReporter& Instance();
    // Ends the reporter (and any upload); the next Instance() makes a fresh one.
    static void Destroy();

    // Subscribers by owner, called in subscription order.
    std::vector<std::pair<const void*, std::function<void(BugReport&)>>> OnCreateBugReport;
    void Unsubscribe(const void* owner);

    BugReport CreateBugReport();
    // Starts an upload of a new report, unless one runs or no service is configured.
    void SendBugReport();
    bool IsSendingBugReport() const { return static_cast<bool>(m_Request); }

    // The service's origin without a trailing slash ("https://support.example"); empty: off.
    static void SetServiceBaseUrl(std::string url);
    static const std::string& serviceBaseUrl();
    static std::string GetExportUrl();
    static void SetTimeoutSeconds(int seconds);

    ~BugReporter();

private:
    void Poll();

    std::shared_ptr<engine::WebRequest> m_Request;
    int m_PollHook = 0;
};

} // namespace VumoDebug
