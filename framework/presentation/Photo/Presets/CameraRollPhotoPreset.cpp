// CameraRollPhotoPreset: loading the logo and stamping it.
#include "framework/presentation/Photo/Presets/CameraRollPhotoPreset.h"

#include "framework/presentation/Photo/Presets/internal/PresetDrawing.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace VumoPhoto::Presets {

// Sizes a logo mesh to a share of the photo width and draws it at an anchored spot on the render
// target. OnPostRender loads the mesh and material by name on each call, turns the mesh's bounds
// into a scale, and passes that one scale to both GetLogoPosition and the draw so that placement
// and size agree. The shared drawing helpers do the size check, the anchoring and the draw itself.
float CameraRollPhotoPreset::LogoSizeToPhotoRatio(const engine::Bounds& logoBounds) const {
    return static_cast<float>(m_PhotoWidth) / (logoBounds.extents.x * 2);
}

engine::Vector2 CameraRollPhotoPreset::GetLogoPosition(float scale, const engine::Bounds& logoBounds) const {
    const float hx = logoBounds.extents.x * scale, hy = logoBounds.extents.y * scale;
    return internal::AnchorPosition(LogoAlignment, hx, hy, LogoPadding.x * static_cast<float>(m_PhotoWidth),
                                    LogoPadding.y * static_cast<float>(m_PhotoHeight), static_cast<float>(m_PhotoWidth),
                                    static_cast<float>(m_PhotoHeight));
}

void CameraRollPhotoPreset::OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                                         const engine::Ref<engine::Transform>&) {
    internal::CheckSize(renderTexture, m_PhotoWidth, m_PhotoHeight);
    auto mesh = engine::Resources::Load<engine::Mesh>(kLogoMesh);
    auto material = engine::Resources::Load<engine::Material>(kLogoMaterial);
    if (!mesh || !material) {
        engine::Debug::LogError("Mesh or material couldn't be found.");
        return;
    }
    const engine::Bounds bounds = mesh->bounds();
    // With the defaults and a mesh 2 units wide (extents.x of 1), the ratio is 1024 / 2 = 512 and
    // the scale 0.29 * 512 = 148.48, so the logo comes out about 297 pixels wide.
    const float scale = LogoScale * LogoSizeToPhotoRatio(bounds);
    internal::DrawInPixels(renderTexture, mesh, material, GetLogoPosition(scale, bounds), scale);
}

} // namespace VumoPhoto::Presets
