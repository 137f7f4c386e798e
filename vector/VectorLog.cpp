// Replaceable log handler of the vector toolkit.
#include "vector/VectorLog.h"

#include <cstdio>
#include <mutex>

namespace VumoVectorGraphics::VectorLog {
namespace {

// A function-local static is built on first use, so logging also works during the static
// initialisation of other files.
std::mutex& HandlerMutex() {
    static std::mutex m;
    return m;
}

Handler& CurrentHandler() {
    static Handler h;
    return h;
}

void DefaultWrite(LogLevel level, const std::string& message) {
    const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[vector] %s: %s\n", tag, message.c_str());
}

} // namespace

Handler SetHandler(Handler handler) {
    std::lock_guard lock(HandlerMutex());
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void Write(LogLevel level, const std::string& message) {
    // The handler is copied under the lock but called outside it, so it may itself log or replace
    // the handler without deadlocking on the non-recursive mutex.
    Handler h;
    {
        std::lock_guard lock(HandlerMutex());
        h = CurrentHandler();
    }
    if (h) h(level, message);
    else DefaultWrite(level, message);
}

} // namespace VumoVectorGraphics::VectorLog
