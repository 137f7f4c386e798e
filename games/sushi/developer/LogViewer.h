// The on-screen log for developers, and the log hook kept for a crash reporter.
//
// LogViewer: while enabled it collects every line the app writes to the engine log, from any
// thread (appends under a lock; only the newest 500 lines are kept), and once per frame on the main
// thread turns the new lines into entries with an icon per severity; the newest entry is selected
// and shows its stack text; an error, an assertion or an exception opens the list by itself (a
// warning never does). Lines written while it is disabled are not collected.
//
// LogHandler: the crash reporter's hook. Its handler sends nothing (nothing leaves the device);
// it offers the text of additional app data such a report would carry, and never fails outward.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API LogEntry {
public:
    enum class Icon { Log, Warning, Error };
    static constexpr const char* stuff = "\xE2\x80\xA2 ";

    std::string text, stackTraceString;
    Icon image = Icon::Log;
    bool error = false;
    float outlineAlpha = 0.0f;

    void Setup(const std::string& message, Icon icon, bool isError, const std::string& stackTrace);
    // Selects this entry: the previous one is deselected; the detail text shows its stack text.
    void SetStackTraceText(std::string& detailText, LogEntry*& selected);
    void Deselect() { outlineAlpha = 0.0f; }
    // Trailing line ends dropped; every line prefixed with the bullet.
    static std::string PrepareStackTrace(const std::string& stackTrace);
};

class GAMES_SUSHI_API LogViewer : public engine::Component {
public:
    static constexpr size_t kMaxEntries = 500;
    static inline bool isEnabled = false;

    LogViewer() = default;
    LogViewer(const LogViewer& o) : engine::Component(o) {}

    // The listener: may run on any thread.
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    // The main thread's step: new lines become entries.
    void Step();

    bool toggleOpen = false;
    bool contentGroupActive = false;
    std::string StackTraceText;
    const std::vector<LogEntry>& Entries() const { return _entries; }
    const LogEntry* Selected() const { return _selected; }
    size_t PendingCount();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::mutex _lockObject;
    std::vector<std::string> logList, stackList;
    std::vector<engine::LogType> typeList;
    std::vector<LogEntry> _entries;
    LogEntry* _selected = nullptr;
    bool _subscribed = false;
    int _window = -1;
};

struct GAMES_SUSHI_API LogHandler {
    static inline const char* deviceGeneration = "'some android device'";
    static inline bool isInited = false;
    static inline bool isBuildingAdditionalAppDataString = false;
    // The active scene's name for the report; may fail (a failure is written into the text).
    static inline std::function<std::string()> activeSceneName;

    static void Init();
    static void SendDetailsToCrashLytics(const std::string& logString, const std::string& stackTrace,
                                         engine::LogType type);
    static std::string GetAdditionalAppData();
};

} // namespace Maroki
