// The face parts' two shaders, registered under the names each host gives them: on the head the
// atlas region the surface mesh's coordinates give, depth-tested just above the skin; loose under
// the finger the same, over everything. Both turn their texture coordinates about (0.5, 0.5) by
// "_Rotation" (cos, -sin, sin, cos).
#pragma once

#include "framework/presentation/Export.h"

namespace VumoCharacters {

// Registers the pair under these names (a name registered before is left as it is).
FRAMEWORK_PRESENTATION_API void RegisterFacePartShaders(const char* onPartName, const char* looseName);

} // namespace VumoCharacters
