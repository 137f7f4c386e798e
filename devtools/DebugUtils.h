// DebugUtils: small helpers shared by the developer screens.
#pragma once

#include "devtools/Export.h"

#include <cstdint>
#include <exception>
#include <string>

namespace VumoDebug {

class DEVTOOLS_API DebugUtils {
public:
    // A byte count for people: "0 B", "1000 B", "1.5 KB", "1 MB", "-1.5 KB" (one decimal at
    // most, halves to even, units of 1024 up to EB).
    static std::string ByteFormat(std::int64_t count);
    // An exception as the log shows it: its type's name, ": " and its message.
    static std::string ExceptionText(const std::exception& e);
    // Logs an exception with its type's name, kind Exception.
    static void LogException(const std::exception& e);
};

} // namespace VumoDebug
