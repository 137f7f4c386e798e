// MeshOverlayPreset: sizes, placement and the overlay draw.
#include "framework/presentation/Photo/Presets/MeshOverlayPreset.h"

#include "framework/presentation/Photo/Presets/internal/PresetDrawing.h"

#include "engine/core/Debug.h"

namespace VumoPhoto::Presets {

// Fits an overlay mesh to the photo width and draws it at an anchor. The configured width gives a
// ratio from mesh units to pixels, MeshScale multiplies it, and the product drives both the
// placement and the draw. Without a mesh the ratio is 0 and the reported size falls back to the
// configured one.
float MeshOverlayPreset::MeshSizeToPhotoRatio() const {
    if (!Mesh) return 0.0f;
    return static_cast<float>(m_PhotoWidth) / (Mesh->bounds().extents.x * 2);
}

int MeshOverlayPreset::PhotoWidth() const {
    if (!CropToMesh || !Mesh) return m_PhotoWidth;
    // The mesh's width cancels out: with extents.x 2, a configured width of 1024 and MeshScale
    // 0.5, the ratio is 256 and the result 4 * 256 * 0.5 = 512. The cast drops any fraction.
    return static_cast<int>(2 * Mesh->bounds().extents.x * MeshSizeToPhotoRatio() * MeshScale);
}

int MeshOverlayPreset::PhotoHeight() const {
    if (!CropToMesh || !Mesh) return m_PhotoHeight;
    // Uses the ratio taken from the width, which keeps the aspect: extents (2, 1) at width 1024
    // and MeshScale 1 give a height of 512.
    return static_cast<int>(2 * Mesh->bounds().extents.y * MeshSizeToPhotoRatio() * MeshScale);
}

engine::Vector2 MeshOverlayPreset::GetMeshPosition(float scale) const {
    if (!Mesh) return {0.0f, 0.0f};
    const engine::Vector3 e = Mesh->bounds().extents;
    // Read through the accessors, so with CropToMesh the anchor is worked out inside the cropped
    // size.
    const float width = static_cast<float>(PhotoWidth()), height = static_cast<float>(PhotoHeight());
    const float pad = Padding * width;
    return internal::AnchorPosition(MeshAlignment, e.x * scale, e.y * scale, pad, pad, width, height);
}

void MeshOverlayPreset::OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                                     const engine::Ref<engine::Transform>&) {
    internal::CheckSize(renderTexture, m_PhotoWidth, m_PhotoHeight);
    if (!Mesh || !Material) {
        engine::Debug::LogError("Mesh or material hasn't been set.");
        return;
    }
    const float scale = MeshScale * MeshSizeToPhotoRatio();
    internal::DrawInPixels(renderTexture, Mesh, Material, GetMeshPosition(scale), scale);
}

} // namespace VumoPhoto::Presets
