// TypeUtil: a cached lookup of engine types by full dotted name ("VumoAudio.AudioManagerSettings")
// through the engine's type registry. Every answer, a miss included, is kept.
#pragma once

#include <string_view>

namespace engine {
class Type;
}

namespace VumoUtils {

class TypeUtil {
public:
    // Null for an empty name or a name no registered type has.
    static const engine::Type* GetType(std::string_view name);
    static void ClearCache();
};

} // namespace VumoUtils
