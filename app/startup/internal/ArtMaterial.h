// The one material the start-up scenes draw their vertex-coloured art with, shared by every mesh
// of the start-up scenes, the promotions and the showcase pieces.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace PipkinApp {

// Vertex colours with their alpha: the art's shadows and cheeks are translucent layers.
engine::Ref<engine::Material> VertexColorArtMaterial();

} // namespace PipkinApp
