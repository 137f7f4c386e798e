// The io log sink: a replaceable function guarded by a mutex, standard error by default.
#include "engine/io/IoLog.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

IoLogSink& Sink() {
    static IoLogSink sink;
    return sink;
}

} // namespace

void SetIoLogSink(IoLogSink sink) {
    std::lock_guard lock(SinkMutex());
    Sink() = std::move(sink);
}

void IoLog(IoLogLevel level, const std::string& message) {
    IoLogSink sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        sink(level, message);
        return;
    }
    const char* prefix = level == IoLogLevel::Error ? "error: " : level == IoLogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
}

} // namespace engine
