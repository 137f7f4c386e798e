// CrashHandler: the runtime's notice of a crash, for the crash reporter. Once installed, a fatal
// signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) and an unhandled C++ exception each leave one
// crash record, compact JSON {"type": ..., "message": ..., "stackTrace": ...}, in the record file
// given at installation, written whole or not at all (a temporary file, fsync, rename), before
// the process ends as it would have without the handler.
//
// An unhandled exception is first shown to the callback (on the crashing thread, with the
// exception's type name, message and an empty trace), which may change the record (to scrub it)
// and log; the signal path calls nothing but async-signal-safe functions on buffers prepared at
// installation (its trace is the crashing stack's return addresses). After an exception's record
// the abort that follows writes no second one. A static facade over one implementation per
// platform; this build compiles the desktop (POSIX) one, CrashHandlerDesktop.cpp.
#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class PLATFORM_API CrashHandler {
public:
    struct Record {
        std::string type;
        std::string message;
        std::string stackTrace;
    };
    using ExceptionCallback = std::function<void(Record& record)>;

    static void Install(const std::filesystem::path& recordFile, ExceptionCallback onUnhandledException);
    // Puts the previous handlers back.
    static void Uninstall();
    static bool IsInstalled();
    // The record as the file holds it.
    static std::string ToJson(const Record& record);
    // Writes a record to the installed file now (for callers outside a crash); false on failure.
    static bool WriteRecord(const Record& record);
};

} // namespace platform
