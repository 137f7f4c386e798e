// The layered animator's settings: direction of play, how time advances, and how its layers
// draw (mesh renderers, or mesh graphics under a user-interface canvas).
#pragma once

#include <cstdint>

namespace VumoMesh {

enum class MeshAnimatorDirection : int32_t { Forward = 0, Reverse = 1 };
// Variable advances by the frame's real delta time; Fixed by one frame of the target rate.
enum class MeshAnimatorFramerate : int32_t { Variable = 0, Fixed = 1 };
// Auto: Canvas when the animator's object has a rect transform, else Default.
enum class MeshAnimatorRenderMode : int32_t { Auto = 0, Default = 1, Canvas = 2 };

} // namespace VumoMesh
