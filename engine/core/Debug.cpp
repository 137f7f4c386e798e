/*
 * Hands a logged line to the hooks, then to the log-message listeners, and then prints it if the
 * print settings let it through. The logging overloads all end in the three-argument Write, which
 * copies the shared state under its mutex and does the rest on the copies. The other members
 * change or read that same state under the same lock. The first use of the state also routes the
 * file layer's messages into Write.
 */
#include "engine/core/Debug.h"

#include "engine/io/IoLog.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    // Ordered by id, and ids only grow, so hooks run in the order they were added.
    std::map<int, Debug::Hook> hooks;
    Event<const std::string&, const std::string&, LogType> logMessageReceived;
    int nextId = 1;
    LogType printLevel = LogType::Log;
    bool print = true;
};
LogState& LogGlobals() {
    static LogState* s = [] {
        auto* state = new LogState(); // never destroyed: logging works during static teardown
        // The file layer below reports through the engine log from now on.
        SetIoLogSink([](IoLogLevel level, const std::string& message) {
            Debug::Write(level == IoLogLevel::Error ? LogType::Error
                                                    : (level == IoLogLevel::Warning ? LogType::Warning : LogType::Log),
                         message);
        });
        return state;
    }();
    return *s;
}
// The enum's numbers are not in order of severity: Exception is 4 but ranks with Error (0). Levels
// must therefore be compared through this rank, where lower is more severe.
int Severity(LogType t) {
    switch (t) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: return 0;
    case LogType::Warning: return 1;
    case LogType::Log: return 2;
    }
    return 2;
}
} // namespace

namespace {
thread_local const Object* t_Context = nullptr;
} // namespace

void Debug::Write(LogType type, std::string_view message) { Write(type, message, nullptr); }

const Object* Debug::CurrentContext() { return t_Context; }

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    auto& s = LogGlobals();
    std::map<int, Hook> hooks;
    Event<const std::string&, const std::string&, LogType> received;
    bool print;
    LogType level;
    {
        // The lock covers only the copying. Hooks run after its release because std::mutex is not
        // recursive: a hook that logs or calls RemoveHook would otherwise deadlock. In return, a
        // hook removed by another thread may still get a line whose copy was already taken.
        std::lock_guard lock(s.mutex);
        hooks = s.hooks;
        received = s.logMessageReceived;
        print = s.print;
        level = s.printLevel;
    }
    std::string text(message);
    // A line a hook logs itself is printed but not handed to the hooks again (that would never
    // end), and a hook that throws must not take the caller down with it.
    thread_local bool inHook = false;
    // The flag is per thread, so a line logged by another thread meanwhile still reaches the
    // hooks. A nested line leaves t_Context alone, and the outer line keeps its context.
    if (!inHook) {
        inHook = true;
        t_Context = context;
        for (auto& [id, hook] : hooks) {
            try {
                hook(type, text, std::string());
            } catch (...) {
                std::fprintf(stderr, "E a log hook failed while handling a line\n");
            }
        }
        // One try covers the whole round: a listener that throws ends it for the listeners after
        // it, while the hooks above are guarded one by one.
        try {
            received.Invoke(text, std::string(), type);
        } catch (...) {
            std::fprintf(stderr, "E a log-message listener failed while handling a line\n");
        }
        t_Context = nullptr;
        inHook = false;
    }
    // With the level at Warning (rank 1), an Exception (0) is printed and a Log (2) is not.
    if (print && Severity(type) <= Severity(level)) {
        const char* prefix = Severity(type) == 0 ? "E " : (Severity(type) == 1 ? "W " : "I ");
        std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
    }
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }

int Debug::AddHook(Hook hook) {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer hook.
    int id = s.nextId++;
    s.hooks[id] = std::move(hook);
    return id;
}

void Debug::RemoveHook(int id) {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    s.hooks.erase(id);
}

void Debug::AddLogMessageReceived(LogCallback callback) {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    s.logMessageReceived.Add(std::move(callback));
}

void Debug::RemoveLogMessageReceived(const LogCallback& callback) {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    s.logMessageReceived.Remove(callback);
}

size_t Debug::logMessageReceivedCount() {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    return s.logMessageReceived.Count();
}

void Debug::SetPrintLevel(LogType mostVerbose) {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    s.printLevel = mostVerbose;
}

void Debug::SetPrintEnabled(bool enabled) {
    auto& s = LogGlobals();
    std::lock_guard lock(s.mutex);
    s.print = enabled;
}

} // namespace engine
