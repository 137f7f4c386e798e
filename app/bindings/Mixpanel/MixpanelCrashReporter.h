// MixpanelCrashReporter: turns crashes into analytics events. Started once per run by the
// analytics client's start-up (so only when analytics is configured). At start it sends the
// record an earlier crash left in "exception.txt" as "App Crashed" and deletes the file; a record
// that is unreadable, not a regular file, larger than MaxRecordBytes, not JSON or missing a member
// is deleted without being sent. Then the platform's reporter listens for crashes: on the desktop
// a crash cannot be sent while the process ends, so it is written to "exception.txt" (scrubbed of
// keys, tokens, e-mail addresses and passwords) for the next start; exceptions the app logs are
// sent as "App Unhandled Exception" at once.
#pragma once

#include "app/Export.h"

#include <filesystem>
#include <memory>
#include <string>

namespace VumoMixpanelBinding {

class AbstractMixpanelCrashReporter {
public:
    static constexpr const char* MixpanelCrashEvent = "App Crashed";
    static constexpr const char* MixpanelUnhandledExceptionEvent = "App Unhandled Exception";
    static constexpr const char* MixpanelExceptionType = "Exception Type";
    static constexpr const char* MixpanelExceptionMessage = "Exception Message";
    static constexpr const char* MixpanelExceptionStackTrace = "Exception StackTrace";
    static constexpr const char* JsonKeyExceptionType = "type";
    static constexpr const char* JsonKeyExceptionMessage = "message";
    static constexpr const char* JsonKeyExceptionStackTrace = "stackTrace";
    static constexpr const char* RecordFileName = "exception.txt";
    static constexpr std::uintmax_t MaxRecordBytes = 256 * 1024;

    explicit AbstractMixpanelCrashReporter(std::filesystem::path persistentDataPath);
    virtual ~AbstractMixpanelCrashReporter() = default;

    std::filesystem::path RecordPath() const { return PersistentDataPath / RecordFileName; }
    // Sends and deletes the earlier crash's record; true when one was sent.
    bool SendPreviousCrash();
    virtual void InitializePlatformTracker() = 0;

    std::filesystem::path PersistentDataPath;
};

// The desktop reporter: the crash handler for fatal signals and unhandled exceptions, and the
// engine log's exception lines.
class MixpanelCrashReporterDesktopPlatform : public AbstractMixpanelCrashReporter {
public:
    using AbstractMixpanelCrashReporter::AbstractMixpanelCrashReporter;
    ~MixpanelCrashReporterDesktopPlatform() override;
    void InitializePlatformTracker() override;

private:
    int m_LogHook = 0;
};

class APP_API MixpanelCrashReporter {
public:
    static void Initialize();
    static bool IsInitialized();
    static AbstractMixpanelCrashReporter* CrashReporter();
    // Removes a crash record that can no longer be sent because analytics is not configured.
    static void DiscardRecordWhenDisabled();
};

} // namespace VumoMixpanelBinding
