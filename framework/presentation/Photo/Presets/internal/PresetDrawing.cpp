// Preset drawing: placement by anchor and the pixel-matrix draw.
#include "framework/presentation/Photo/Presets/internal/PresetDrawing.h"

#include "engine/core/Debug.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"

namespace VumoPhoto::Presets::internal {

// Gives the presets a common size check, anchor placement and mesh draw. CheckSize only logs, so a
// caller carries on after a mismatch or a null target. AnchorPosition yields a centre in pixels,
// which DrawInPixels then uses as a translation under a pixel matrix.
void CheckSize(const engine::Ref<engine::RenderTexture>& renderTexture, int width, int height) {
    if (!renderTexture || renderTexture->width() != width || renderTexture->height() != height)
        engine::Debug::LogWarning("Render textures width or height does not match the preset.");
}

engine::Vector2 AnchorPosition(int alignment, float hx, float hy, float px, float py, float width, float height) {
    if (alignment < 0 || alignment > 8) return {0.0f, 0.0f};
    // Splits the alignment into a 3 by 3 grid: 5 gives column 2, row 1, the middle of the right
    // edge.
    const int column = alignment % 3, row = alignment / 3;
    const float x = column == 0 ? hx + px : (column == 1 ? width / 2 : width - hx - px);
    // Row 0 is the top while y counts up from the bottom: with height 1024, hy 100 and py 51, row
    // 0 gives 873 and row 2 gives 151. The middle row ignores the padding.
    const float y = row == 0 ? height - hy - py : (row == 1 ? height / 2 : hy + py);
    return {x, y};
}

void DrawInPixels(const engine::Ref<engine::RenderTexture>& target, const engine::Ref<engine::Mesh>& mesh,
                  const engine::Ref<engine::Material>& material, const engine::Vector2& position, float scale) {
    engine::RenderTexture::SetActive(target);
    engine::GL::PushMatrix();
    // DrawMeshNow is given no material and draws with the pass set here, so this has to come
    // first.
    material->SetPass(0);
    engine::GL::LoadPixelMatrix();
    // The position is in the picture's pixels; the photo camera's place in the world does not
    // move it.
    engine::Matrix4x4 matrix =
        engine::TRS({position.x, position.y, 0.0f}, engine::Quat::identity, engine::Vector3(scale));
    engine::Graphics::DrawMeshNow(mesh, matrix);
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(nullptr);
}

} // namespace VumoPhoto::Presets::internal
