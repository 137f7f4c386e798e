// ScreenQuad: a veil's drawing, after a camera has drawn: the material's first pass over the whole
// `width` x `height` pixels, its colour's opacity set to `alpha` first (kept in the material).
#pragma once

#include "games/elements_lab/Export.h"

namespace engine {
class Material;
}

namespace Zintra {

GAMES_ELEMENTS_LAB_API void DrawScreenQuad(engine::Material& material, float alpha, float width, float height);

} // namespace Zintra
