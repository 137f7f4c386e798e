// The "Main" scene's photo and sky: the sky drawn for the overview, zoom view and photo cameras
// (the moon riding it) with the sky camera turned like the overview's; the photo camera copying the
// zoom view; the camera tool's frame, its capture hooks and the preview the photo slides up in.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
} // namespace engine

namespace Feldra::Scenes {

// Adds the photo and sky parts under root (after the cameras and the interface).
void AddPhotoParts(const engine::Ref<engine::GameObject>& root);

} // namespace Feldra::Scenes
