// The toolkit's log handler set to write through engine::Debug.
#include "vector/EngineVectorLog.h"

#include "engine/core/Debug.h"
#include "vector/VectorLog.h"

namespace VumoVectorGraphics::EngineVectorLog {

// Connect gives the toolkit a log handler that tags each line and passes it to the engine call of
// the same level; Disconnect installs an empty handler instead. The handler captures nothing, so
// it depends on no object's lifetime.
void Connect() {
    VectorLog::SetHandler([](LogLevel level, const std::string& message) {
        const std::string line = "[VectorGraphics] " + message;
        switch (level) {
        case LogLevel::Info: engine::Debug::Log(line); break;
        case LogLevel::Warning: engine::Debug::LogWarning(line); break;
        case LogLevel::Error: engine::Debug::LogError(line); break;
        }
    });
}

void Disconnect() { VectorLog::SetHandler({}); }

} // namespace VumoVectorGraphics::EngineVectorLog
