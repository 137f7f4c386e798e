// The engine log: information, warning and error lines, each passed to every installed hook
// (the crash reporter and the developer console listen here) and then to standard error.
// Safe to call from any thread; hooks run on the calling thread.
//
// A line may name a context object (the developer console groups lines by it); while the hooks
// run, CurrentContext() answers that object, null for lines without one.
//
// Beside the hooks stands the log-message event that game code subscribes to by delegate (text,
// stack text, type): a delegate added twice is held twice, so a subscriber that must listen once
// keeps its own flag. Lines pass on as they were written; nothing is added to them.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Delegate.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Object;

class ENGINE_CORE_API Debug {
public:
    using Hook = std::function<void(LogType type, const std::string& message, const std::string& stackTrace)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void Write(LogType type, std::string_view message);
    // The same with a context object (not kept beyond the call).
    static void Log(std::string_view message, const Object* context);
    static void LogWarning(std::string_view message, const Object* context);
    static void LogError(std::string_view message, const Object* context);
    static void Write(LogType type, std::string_view message, const Object* context);
    // The context of the line being handed to the hooks on this thread; null outside a hook.
    static const Object* CurrentContext();

    // Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // The log-message event: every line (text, stack text, type) after the hooks have had it, on
    // the thread that logged it. The stack text is empty: this engine keeps no traces.
    using LogCallback = Delegate<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    static void AddLogMessageReceived(LogCallback callback);
    // Removes the last added delegate equal to callback; nothing when none is.
    static void RemoveLogMessageReceived(const LogCallback& callback);
    // How many delegates the event holds (a subscriber checks it subscribed once).
    static size_t logMessageReceivedCount();

    // Lines below this level are not printed to standard error (hooks still get them).
    static void SetPrintLevel(LogType mostVerbose);
    // When false nothing goes to standard error (tests that expect noisy errors use this).
    static void SetPrintEnabled(bool enabled);
};

} // namespace engine
