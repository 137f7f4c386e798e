// A veil's quad over the screen (see the header).
#include "games/elements_lab/kit/ScreenQuad.h"

#include "engine/render/GL.h"
#include "engine/render/Material.h"

namespace Zintra {

// Draws one quad in pixel coordinates through immediate GL calls, between a matrix push and pop so
// that the pixel matrix does not outlast the call.
void DrawScreenQuad(engine::Material& material, float alpha, float width, float height) {
    engine::Color colour = material.color();
    colour.a = alpha;
    // Set before SetPass, so the pass begins with the new opacity.
    material.SetColor(colour);
    engine::GL::PushMatrix();
    material.SetPass(0);
    engine::GL::LoadPixelMatrix();
    engine::GL::Viewport(engine::Rect(0, 0, width, height));
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Vertex3(0, 0, 0);
    engine::GL::Vertex3(0, height, 0);
    engine::GL::Vertex3(width, height, 0);
    engine::GL::Vertex3(width, 0, 0);
    engine::GL::End();
    engine::GL::PopMatrix();
}

} // namespace Zintra
