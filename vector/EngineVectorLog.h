// Sends the vector toolkit's warnings and errors to the engine log (engine/core/Debug.h), so they
// reach the log hooks (developer console, crash reporter) like every other line of the app.
#pragma once

#include "vector/Export.h"

namespace VumoVectorGraphics::EngineVectorLog {

// Lines keep their level and get the "[VectorGraphics] " tag. Idempotent; the engine
// renderer of the toolkit connects the log when it is made.
VECTOR_API void Connect();
// Puts the toolkit's own handler (standard error) back.
VECTOR_API void Disconnect();

} // namespace VumoVectorGraphics::EngineVectorLog
