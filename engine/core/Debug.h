// The engine log: information, warning and error lines, each passed to every installed hook
// (the crash reporter and the developer console listen here) and then to standard error.
// Safe to call from any thread; hooks run on the calling thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Object;

class Debug {
public:
    using Hook = std::function<void(LogType type, const std::string& message, const std::string& stackTrace)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void Write(LogType type, std::string_view message);

    // Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Lines below this level are not printed to standard error (hooks still get them).
    static void SetPrintLevel(LogType mostVerbose);
    // When false nothing goes to standard error (tests that expect noisy errors use this).
    static void SetPrintEnabled(bool enabled);
};

} // namespace engine
