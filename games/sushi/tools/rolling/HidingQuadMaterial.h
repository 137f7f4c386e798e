// The hiding quad's material: it draws no colour, only depth. Drawn after the mat and its sheets
// and before the foods, the quad leaves the mat and sheets as they are drawn and keeps whatever
// lies behind it from the view (the foods going into the roll, the hidden roll's far side) out of
// the picture. The colour is kept by blending a fully transparent black (premultiplied: the
// destination stays exactly as it was) while the depth test and write stay on.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace Maroki {

struct GAMES_SUSHI_API HidingQuadMaterial {
    static constexpr const char* kShaderName = "Maroki/Hiding Quad";
    // After the mat and the sheets (1997), before the foods (the geometry queue).
    static constexpr int kRenderQueue = 1998;

    // Registers the shader once.
    static void RegisterShader();
    // A new material of the shader.
    static engine::Ref<engine::Material> Create();
};

} // namespace Maroki
