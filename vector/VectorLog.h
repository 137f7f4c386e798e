// The toolkit's log: warnings and errors go to a replaceable handler (stderr by default),
// so the engine's log can take them over once it exists and tests can capture them.
#pragma once

#include "vector/Export.h"

#include <functional>
#include <string>

namespace VumoVectorGraphics {

enum class LogLevel { Info, Warning, Error };

namespace VectorLog {

using Handler = std::function<void(LogLevel, const std::string&)>;

// Replaces the handler; an empty handler restores the default one. Returns the previous handler.
VECTOR_API Handler SetHandler(Handler handler);
VECTOR_API void Write(LogLevel level, const std::string& message);
inline void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
inline void Error(const std::string& message) { Write(LogLevel::Error, message); }

} // namespace VectorLog
} // namespace VumoVectorGraphics
