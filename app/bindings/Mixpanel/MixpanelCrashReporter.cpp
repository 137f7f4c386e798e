/*
 * Reports crashes by two routes: a record left on disk by an earlier run is tracked at start, and
 * exception lines in the running app's log are tracked as they appear. Both routes pass their text
 * through Scrub before it is tracked. The one reporter lives in a process-wide slot that
 * Initialize fills and the binding reset empties.
 */
#include "app/bindings/Mixpanel/MixpanelCrashReporter.h"

#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/Mixpanel/MixpanelUtil.h"
#include "app/bindings/internal/BindingState.h"
#include "app/bindings/internal/PrivateText.h"

#include "platform/CrashHandler.h"
#include "platform/MainThreadDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"

#include <fstream>
#include <sstream>

namespace VumoMixpanelBinding {

namespace {

// The slot is created on first use and never destroyed, so it can be reached during static
// initialisation and process exit. The reporter's destructor therefore runs only when the slot is
// reset.
std::unique_ptr<AbstractMixpanelCrashReporter>& Reporter() {
    static auto* reporter = new std::unique_ptr<AbstractMixpanelCrashReporter>();
    return *reporter;
}

// Dropping the reporter removes its log hook but not the crash handler, so the handler is
// uninstalled separately. Afterwards Initialize can start again from an empty slot.
const bool g_CrashReporterReset = PipkinApp::Bindings::BindingState::RegisterReset([] {
    Reporter().reset();
    platform::CrashHandler::Uninstall();
});

std::string Scrub(const std::string& text) {
    return PipkinApp::Bindings::RedactPrivateText(text, PipkinApp::Bindings::ServicesConfig::Current().Secrets());
}

// A failed delete is logged instead of thrown, so it cannot stop start-up. remove_all also clears
// a directory that sits at the record's path.
void RemoveRecord(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) engine::Debug::LogWarning("[MixpanelCrashReporter] Could not delete the crash record: " + ec.message());
}

// Set while the hook's own event is being sent: an exception line logged during that send would
// otherwise be tracked in turn and could recurse without end.
thread_local bool t_InLogHook = false;

} // namespace

AbstractMixpanelCrashReporter::AbstractMixpanelCrashReporter(std::filesystem::path persistentDataPath)
    : PersistentDataPath(std::move(persistentDataPath)) {}

bool AbstractMixpanelCrashReporter::SendPreviousCrash() {
    const auto path = RecordPath();
    std::error_code ec;
    // symlink_status looks at the link itself, so a link at this path counts as not a regular
    // file; the link is deleted and its target is neither read nor removed.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) return false;
    if (!std::filesystem::is_regular_file(status)) {
        engine::Debug::LogWarning("[MixpanelCrashReporter] The crash record is not a file; deleted, not sent.");
        RemoveRecord(path);
        return false;
    }
    // Checked before reading, to bound the memory used: 262144 bytes (256 * 1024) are still
    // accepted, 262145 are not.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MaxRecordBytes) {
        engine::Debug::LogWarning(std::string("[MixpanelCrashReporter] The crash record is ") +
                                  (ec ? "unreadable" : "too large") + "; deleted, not sent.");
        RemoveRecord(path);
        return false;
    }
    std::string text;
    {
        // The inner scope closes the stream before the record is deleted; Windows refuses to
        // delete a file that is open like this.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        text = content.str();
        // A read failure leaves empty text, which the parser rejects below, so it ends in the same
        // catch as malformed JSON.
        if (!in.good() && !in.eof()) text.clear();
    }
    // Deleted before parsing and tracking, so a record that fails in either is not met again at
    // each start.
    RemoveRecord(path);
    std::error_code tempEc;
    std::filesystem::remove(path.string() + ".tmp", tempEc);
    try {
        // A missing member throws in at() and a member that is not a string throws in get(); the
        // catch handles both, and no partial event is sent.
        auto json = nlohmann::json::parse(text);
        const auto type = json.at(JsonKeyExceptionType).get<std::string>();
        const auto message = json.at(JsonKeyExceptionMessage).get<std::string>();
        const auto stackTrace = json.at(JsonKeyExceptionStackTrace).get<std::string>();
        VumoCore::Analytics::EventInfo info{{MixpanelExceptionType, Scrub(type)},
                                            {MixpanelExceptionMessage, Scrub(message)},
                                            {MixpanelExceptionStackTrace, Scrub(stackTrace)}};
        MixpanelUtil::TrackEvent(MixpanelCrashEvent, &info);
        return true;
    } catch (const std::exception& e) {
        // The hook recognises this message by its "[MixpanelCrashReporter]" prefix and skips it;
        // keep the two texts in step.
        engine::Debug::Write(engine::LogType::Exception,
                             std::string("[MixpanelCrashReporter] The crash record could not be read: ") + e.what());
        return false;
    }
}

MixpanelCrashReporterDesktopPlatform::~MixpanelCrashReporterDesktopPlatform() {
    // Zero means no hook was added. A hook left behind would keep tracking, and after another
    // Initialize each logged exception would be sent twice.
    if (m_LogHook) engine::Debug::RemoveHook(m_LogHook);
}

void MixpanelCrashReporterDesktopPlatform::InitializePlatformTracker() {
    platform::MainThreadDispatcher::Install();
    platform::CrashHandler::Install(RecordPath(), [](platform::CrashHandler::Record& record) {
        record.message = Scrub(record.message);
        engine::Debug::Log("[MixpanelCrashReporter] - Unhandled crash exception occured.\nName: " + record.type +
                           "\nMessage: " + record.message + "\nStackTrace: " + record.stackTrace);
    });
    m_LogHook = engine::Debug::AddHook([](engine::LogType type, const std::string& message, const std::string& trace) {
        if (type != engine::LogType::Exception || t_InLogHook) return;
        // The record reader's own complaints are not crashes of the app.
        if (message.rfind("[MixpanelCrashReporter]", 0) == 0) return;
        // The text is scrubbed and captured by value, because a posted send runs after the hook's
        // reference arguments are gone. The log message becomes the event's type, and the message
        // is the fixed word "Exception".
        auto send = [message = Scrub(message), trace = Scrub(trace)] {
            t_InLogHook = true;
            engine::Debug::Log("[MixpanelCrashReporter] - Unhandled exception occured.\nName: " + message +
                               "\nMessage: Exception\nStackTrace: " + trace);
            VumoCore::Analytics::EventInfo info{{MixpanelExceptionType, message},
                                                {MixpanelExceptionMessage, "Exception"},
                                                {MixpanelExceptionStackTrace, trace}};
            MixpanelUtil::TrackEvent(MixpanelUnhandledExceptionEvent, &info);
            MixpanelUtil::ArchiveEvents();
            t_InLogHook = false;
        };
        if (platform::MainThreadDispatcher::IsMainThread()) send();
        else platform::MainThreadDispatcher::Post(send);
    });
}

// The old record is sent before the handler is installed, since both use the same path and a later
// delete could remove a fresh record.
void MixpanelCrashReporter::Initialize() {
    if (Reporter()) return;
    Reporter() = std::make_unique<MixpanelCrashReporterDesktopPlatform>(engine::Paths::persistentDataPath());
    Reporter()->SendPreviousCrash();
    Reporter()->InitializePlatformTracker();
}

bool MixpanelCrashReporter::IsInitialized() { return static_cast<bool>(Reporter()); }
AbstractMixpanelCrashReporter* MixpanelCrashReporter::CrashReporter() { return Reporter().get(); }

void MixpanelCrashReporter::DiscardRecordWhenDisabled() {
    if (MixpanelUtil::IsEnabled()) return;
    auto path = engine::Paths::persistentDataPath() / AbstractMixpanelCrashReporter::RecordFileName;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        engine::Debug::Log(
            "[MixpanelCrashReporter] Analytics is not configured: the crash record is deleted, not sent.");
        RemoveRecord(path);
    }
}

} // namespace VumoMixpanelBinding
