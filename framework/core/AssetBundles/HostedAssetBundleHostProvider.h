// HostedAssetBundleHostProvider: one host lookup: GET <service>/config/hab?appVersion=..&locale=..
// &platform=..&bundleId=..[&productLine=..] (values URL-encoded), answered by
// {"status": <int>, "hab": {"host": "<host>"}}. A running lookup waits at most 30 seconds; a
// finished answer (host or failure) counts for 15 seconds. A waitable object: it waits while
// Running. Clock reads go through engine::Clock::UtcNow.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/core/AssetBundles/internal/RunnerRoutine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace VumoCore::AssetBundles {

enum class HostProviderState { Unknown = 0, Running = 1, Complete = 2, Error = 3 };

class FRAMEWORK_CORE_API HostedAssetBundleHostProvider
    : public engine::CustomYieldInstruction,
      public std::enable_shared_from_this<HostedAssetBundleHostProvider> {
public:
    using TimePoint = engine::Clock::TimePoint;
    using AppInfo = std::map<std::string, std::string>;

    static constexpr const char* AppInfoAppVersionKey = "AppVersion";
    static constexpr const char* AppInfoLocaleKey = "Locale";
    static constexpr const char* AppInfoPlatformKey = "Platform";
    static constexpr const char* AppInfoBundleIdKey = "BundleId";
    static constexpr const char* AppProductLineKey = "ProductLine";
    static constexpr int RunningSeconds = 30;
    static constexpr int ResultSeconds = 15;

    // Fills the app's values into a new, empty dictionary each time a lookup URL is built; unset
    // means all values are empty.
    static std::function<void(AppInfo*)>& CollectAppInfo();

    // Starts the request and the deadline on the runner.
    static std::shared_ptr<HostedAssetBundleHostProvider> Create(const engine::Ref<engine::Component>& runner,
                                                                 std::string url);
    ~HostedAssetBundleHostProvider() override;

    // The host of the service's answer {"hab": {"host": "..."}}; false for any other text.
    static bool ReadAnswer(std::string_view body, std::string& host);
    // Empty for an empty service URL.
    static std::string GetRequestUrl(const std::string& serverUrl);
    // now + 30 s while running, now + 15 s once finished, the minimum date for Unknown.
    static TimePoint GetExpiresAt(HostProviderState state);

    HostProviderState State() const { return m_State; }
    TimePoint ExpiresAt() const { return m_ExpiresAt; }
    const std::string& HostName() const { return m_HostName; }
    bool keepWaiting() const override { return m_State == HostProviderState::Running; }
    // Finished (Complete or Error) and past its expiry.
    bool HasExpiredData() const;
    // Only a running lookup changes: it becomes Error and keeps its deadline.
    void Cancel();

private:
    explicit HostedAssetBundleHostProvider(std::string url) : m_Url(std::move(url)) {}
    static engine::Routine Request(std::shared_ptr<HostedAssetBundleHostProvider> self);
    static engine::Routine CancelAt(std::shared_ptr<HostedAssetBundleHostProvider> self, TimePoint deadline);

    std::string m_Url;
    HostProviderState m_State = HostProviderState::Unknown;
    TimePoint m_ExpiresAt{};
    std::string m_HostName;
    std::shared_ptr<engine::WebRequest> m_WebRequest;
    internal::RunnerRoutine m_RequestRoutine;
    internal::RunnerRoutine m_DeadlineRoutine;
};

} // namespace VumoCore::AssetBundles
