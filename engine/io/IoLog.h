// IoLog: where engine/io reports what it cannot return to a caller (a corrupt preferences file
// moved aside, a folder that could not be created). engine/io sits below the engine log, so the
// engine installs a sink that forwards here; until then lines go to standard error.
#pragma once

#include "engine/io/Export.h"

#include <functional>
#include <string>

namespace engine {

enum class IoLogLevel { Info, Warning, Error };

using IoLogSink = std::function<void(IoLogLevel level, const std::string& message)>;

// Replaces the sink; an empty function restores the standard-error default. Thread-safe.
ENGINE_IO_API void SetIoLogSink(IoLogSink sink);
void IoLog(IoLogLevel level, const std::string& message);

} // namespace engine
