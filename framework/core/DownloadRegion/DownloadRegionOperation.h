// DownloadRegionOperation: one check of whether the device is in a restricted download region
// ("CN", "TW", "HK", "MO"): first from the device's region code (a hook, unset in this program),
// then from an IP geolocation service (HTTP GET "/json/?fields=16386&key=..." with a 10 s time-out,
// answering {"status", "countryCode"}). Every outcome completes the operation, is reported as the
// analytics event "Core Download Region Operation" and calls the completion callback; nothing is
// raised. A waitable object: it waits while Running. Clock reads go through engine::Clock.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace VumoCore::DownloadRegion {

enum class OperationStatus { Unknown = 0, Running = 1, Complete = 2 };
enum class DownloadRegion { Unknown = 0, Restricted = 1, NotRestricted = 2 };
FRAMEWORK_CORE_API std::string ToString(DownloadRegion region);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(DownloadRegion region, std::ostream* os) { *os << ToString(region); }

// The geolocation service's answer.
struct IpApiResponseJson {
    std::string status;
    std::string countryCode;
};

class FRAMEWORK_CORE_API DownloadRegionOperation : public engine::CustomYieldInstruction,
                                                   public std::enable_shared_from_this<DownloadRegionOperation> {
public:
    using TimePoint = engine::Clock::TimePoint;
    using CompleteCallback = std::function<void(DownloadRegionOperation&)>;

    static constexpr std::int32_t RequestsTimeoutInSeconds = 10;
    static constexpr const char* Event_DownloadRegion = "Core Download Region Operation";

    // The device's region code; unset in this program, so the code is empty.
    static std::function<std::string()>& GetDeviceRegionCodeFunc();

    // Starts the check on the runner (its first step runs inside this call). Without a runner the
    // operation is complete at once with the result Unknown and the callback is not called.
    static std::shared_ptr<DownloadRegionOperation> Create(const engine::Ref<engine::Component>& runner,
                                                           TimePoint expiresAt, CompleteCallback onComplete);

    OperationStatus Status() const { return m_Status; }
    DownloadRegion Result() const { return m_Result; }
    bool keepWaiting() const override { return m_Status == OperationStatus::Running; }
    // False while running or without an expiry; then true once the expiry lies in the past (UTC).
    bool IsExpired() const;
    TimePoint ExpiresAt() const { return m_ExpiresAt; }

    // Exactly "CN", "TW", "HK" and "MO"; an empty code logs a warning and is not restricted.
    static bool IsRegionCodeInRestrictedRegion(const std::string& code);
    // The region the service's answer names: Unknown unless its "status" is "success". For text
    // that is not an answer, Unknown with the reason in `message`; `message` is kept otherwise.
    static DownloadRegion ReadAnswer(const std::string& body, std::string& message);
    // The key of IpApiPrefs_Generated, or empty (with a warning) when that object is missing.
    static std::string IpApiKey();

private:
    DownloadRegionOperation(TimePoint expiresAt, CompleteCallback onComplete);
    static engine::Routine Run(std::shared_ptr<DownloadRegionOperation> self);
    void Complete(const std::string& regionCode, const std::string& message, std::int64_t responseCode);

    OperationStatus m_Status = OperationStatus::Unknown;
    DownloadRegion m_Result = DownloadRegion::Unknown;
    TimePoint m_ExpiresAt{};
    CompleteCallback m_OnComplete;
};

} // namespace VumoCore::DownloadRegion
