/*
 * Turns byte counts and exceptions into the text that people read, and writes exceptions to the
 * engine's log.
 */
#include "devtools/DebugUtils.h"

#include "engine/core/Debug.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace VumoDebug {

std::string DebugUtils::ByteFormat(std::int64_t count) {
    static const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    if (count == 0) return "0 B";
    double magnitude = std::fabs(static_cast<double>(count));
    // The logarithm to base 1024 picks the unit: for 1536 it is about 1.06, so i is 1, 1536 / 1024
    // is 1.5 and the text is "1.5 KB".
    int i = static_cast<int>(std::floor(std::log(magnitude) / std::log(1024.0)));
    if (i < 0) i = 0;
    if (i > 6) i = 6;
    double scaled = magnitude / std::pow(1024.0, i);
    // One decimal, halves to even (the default rounding mode of nearbyint).
    double rounded = std::nearbyint(scaled * 10.0) / 10.0;
    if (count < 0) rounded = -rounded;
    char text[64];
    if (rounded == std::floor(rounded)) std::snprintf(text, sizeof text, "%.0f %s", rounded, kUnits[i]);
    else std::snprintf(text, sizeof text, "%.1f %s", rounded, kUnits[i]);
    return text;
}

std::string DebugUtils::ExceptionText(const std::exception& e) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free; if it fails, the raw type
    // name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    return std::string(status == 0 && name ? name.get() : typeid(e).name()) + ": " + e.what();
}

void DebugUtils::LogException(const std::exception& e) {
    engine::Debug::Write(engine::LogType::Exception, ExceptionText(e));
}

} // namespace VumoDebug
