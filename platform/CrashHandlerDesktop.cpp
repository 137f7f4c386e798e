// Desktop CrashHandler: POSIX signal handlers on an alternate stack (a stack overflow still gets
// its record) and a std::terminate handler. Everything the signal path needs is made at
// installation: the two paths as C strings, one JSON head per signal, and a first call of
// backtrace() so that the unwinder is loaded before a crash needs it.
#include "platform/CrashHandler.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace platform {

namespace {

// Turns a crash into a record file along two paths, OnSignal for fatal signals and OnTerminate for
// unhandled exceptions. Install fills the static buffers first and puts the handlers in last,
// since a crash may come right after. Both paths compete for g_Written: the first to set it writes
// the temporary file and has Commit rename it. The abort that ends OnTerminate raises SIGABRT, so
// OnSignal runs next, finds the flag set and only lets the process die.
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr size_t kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr size_t kPathMax = 4096;
constexpr size_t kHeadMax = 160;
constexpr int kFrames = 48;

char g_RecordPath[kPathMax];
char g_TempPath[kPathMax];
// g_Heads[i] and g_Previous[i] both belong to kSignals[i], so the three must keep the same order
// and length.
std::array<char[kHeadMax], kSignalCount> g_Heads;
std::array<struct sigaction, kSignalCount> g_Previous;
std::atomic<bool> g_Installed{false};
std::atomic<bool> g_Written{false};
std::terminate_handler g_PreviousTerminate = nullptr;
CrashHandler::ExceptionCallback* g_Callback = nullptr;
std::unique_ptr<char[]> g_AltStack;

const char* SignalName(int sig) {
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    }
    return "SIGNAL";
}

const char* SignalMessage(int sig) {
    switch (sig) {
    case SIGSEGV: return "Segmentation fault";
    case SIGABRT: return "Aborted";
    case SIGBUS: return "Bus error";
    case SIGFPE: return "Arithmetic exception";
    case SIGILL: return "Illegal instruction";
    }
    return "Fatal signal";
}

// Signal-safe helpers: fixed buffers, write(2) only.
void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

void WriteHex(int fd, uintptr_t value) {
    char digits[2 + sizeof(uintptr_t) * 2];
    size_t n = 0;
    digits[n++] = '0';
    digits[n++] = 'x';
    bool started = false;
    // Goes from the highest nibble down and skips leading zeros, except at shift 0: 0x1f gives
    // "0x1f" and 0 gives "0x0", not a bare "0x".
    for (int shift = static_cast<int>(sizeof(uintptr_t) * 8) - 4; shift >= 0; shift -= 4) {
        unsigned nibble = static_cast<unsigned>((value >> shift) & 0xF);
        if (!nibble && !started && shift) continue;
        started = true;
        digits[n++] = "0123456789abcdef"[nibble];
    }
    WriteAll(fd, digits, n);
}

// Takes over fd and closes it in either case. The rename comes only after a successful fsync, so a
// failed sync leaves an earlier record file as it was.
bool Commit(int fd) {
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced && ::rename(g_TempPath, g_RecordPath) == 0;
}

void OnSignal(int sig, siginfo_t*, void*) {
    // exchange lets one caller through even when two threads crash at once; the others go straight
    // to the default action.
    if (!g_Written.exchange(true)) {
        size_t index = 0;
        while (index < kSignalCount && kSignals[index] != sig) ++index;
        int fd = ::open(g_TempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0 && index < kSignalCount) {
            WriteText(fd, g_Heads[index]);
            void* frames[kFrames];
            int count = ::backtrace(frames, kFrames);
            for (int i = 0; i < count; ++i) {
                // Writes a backslash and an n, the JSON escape, because a raw line break is not
                // allowed inside a JSON string.
                if (i) WriteText(fd, "\\n");
                WriteHex(fd, reinterpret_cast<uintptr_t>(frames[i]));
            }
            WriteText(fd, "\"}");
            Commit(fd);
        } else if (fd >= 0) {
            ::close(fd);
        }
    }
    // End as the process would have: the default action of the same signal.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

std::string CurrentExceptionType() {
    std::type_info* type = abi::__cxa_current_exception_type();
    // No type means std::terminate was called with no exception in flight.
    if (!type) return "std::terminate";
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

void OnTerminate() {
    CrashHandler::Record record;
    record.type = CurrentExceptionType();
    if (auto current = std::current_exception()) {
        try {
            // Rethrowing is how the handler gets at what(); a thrown int, for example, ends in the
            // catch-all with a fixed message.
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            record.message = e.what();
        } catch (...) {
            record.message = "Unknown exception";
        }
    } else {
        record.message = "Terminated without an exception";
    }
    // An exception from the callback is swallowed, so the record is still written, with whatever
    // the callback had changed by then.
    try {
        if (g_Callback && *g_Callback) (*g_Callback)(record);
    } catch (...) {}
    if (!g_Written.exchange(true)) {
        const std::string json = CrashHandler::ToJson(record);
        int fd = ::open(g_TempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            WriteAll(fd, json.data(), json.size());
            Commit(fd);
        }
    }
    // A previous handler normally does not return; abort covers the case where there is none or it
    // does.
    if (g_PreviousTerminate && g_PreviousTerminate != &OnTerminate) g_PreviousTerminate();
    std::abort();
}

} // namespace

std::string CrashHandler::ToJson(const Record& record) {
    nlohmann::ordered_json json;
    json["type"] = record.type;
    json["message"] = record.message;
    json["stackTrace"] = record.stackTrace;
    // Bytes that are not valid UTF-8 become the replacement character; the default error handler
    // would throw here, in the middle of a crash.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Leaves g_Written alone, so a crash after this call still writes its record, which replaces this
// one.
bool CrashHandler::WriteRecord(const Record& record) {
    if (!g_Installed) return false;
    const std::string json = ToJson(record);
    int fd = ::open(g_TempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    WriteAll(fd, json.data(), json.size());
    return Commit(fd);
}

void CrashHandler::Install(const std::filesystem::path& recordFile, ExceptionCallback onUnhandledException) {
    // Without this, a second Install would save OnSignal and OnTerminate as the "previous"
    // handlers, and Uninstall could not bring back the real ones.
    if (g_Installed) Uninstall();
    const std::string path = recordFile.string();
    const std::string temp = path + ".tmp";
    // The temporary path is the longer of the two, so this one check covers both buffers. With
    // ".tmp" and the final zero, a record path may have up to 4091 bytes; a longer one leaves
    // nothing installed.
    if (temp.size() + 1 > kPathMax) return;
    std::memcpy(g_RecordPath, path.c_str(), path.size() + 1);
    std::memcpy(g_TempPath, temp.c_str(), temp.size() + 1);
    for (size_t i = 0; i < kSignalCount; ++i) {
        // The head stops inside the open stackTrace string, which OnSignal fills and closes. The
        // names and messages go in unescaped, so they must stay free of quotes and backslashes.
        // The longest head, SIGFPE's, takes 65 of the 160 bytes with its zero.
        std::string head = std::string("{\"type\":\"") + SignalName(kSignals[i]) + "\",\"message\":\"" +
                           SignalMessage(kSignals[i]) + "\",\"stackTrace\":\"";
        std::memcpy(g_Heads[i], head.c_str(), head.size() + 1);
    }
    void* warm[2];
    (void)::backtrace(warm, 2);

    delete g_Callback;
    g_Callback = new ExceptionCallback(std::move(onUnhandledException));
    g_Written = false;

    constexpr size_t kAltStackBytes = 64 * 1024;
    // Made once and kept through Uninstall, so later installations reuse the same stack.
    if (!g_AltStack) {
        g_AltStack = std::make_unique<char[]>(kAltStackBytes);
        stack_t stack{};
        stack.ss_sp = g_AltStack.get();
        stack.ss_size = kAltStackBytes;
        ::sigaltstack(&stack, nullptr);
    }
    for (size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction action {};
        action.sa_sigaction = &OnSignal;
        // SA_ONSTACK moves the handler to the alternate stack; SA_RESETHAND restores the default
        // action on entry, so the same fault inside the handler cannot start it again.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(kSignals[i], &action, &g_Previous[i]);
    }
    g_PreviousTerminate = std::set_terminate(&OnTerminate);
    g_Installed = true;
}

void CrashHandler::Uninstall() {
    if (!g_Installed) return;
    for (size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &g_Previous[i], nullptr);
    std::set_terminate(g_PreviousTerminate);
    g_PreviousTerminate = nullptr;
    g_Installed = false;
}

bool CrashHandler::IsInstalled() { return g_Installed; }

} // namespace platform
