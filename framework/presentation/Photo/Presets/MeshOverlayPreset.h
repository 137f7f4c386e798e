// MeshOverlayPreset: draws an overlay mesh (a frame, a sticker) over the photo: MeshScale of the
// photo width wide, Padding (a fraction of the width, on both axes) from the edges, at
// MeshAlignment (0 upper left ... 8 lower right; 4, the centre, by default). With CropToMesh the
// photo size follows the mesh (its width is the configured width times MeshScale, its height
// keeps the mesh's aspect), so a caller can size the photo to the overlay.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Photo/Presets/IPhotoPreset.h"
#include "framework/presentation/Photo/Presets/PhotoPresetResolution.h"

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace VumoPhoto::Presets {

class FRAMEWORK_PRESENTATION_API MeshOverlayPreset : public IPhotoPreset {
public:
    MeshOverlayPreset() = default;
    explicit MeshOverlayPreset(PhotoPresetResolution resolution)
        : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
          m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

    int MeshAlignment = 4;
    float MeshScale = 1.0f;
    float Padding = 0.05f;
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Mesh> Mesh;
    bool CropToMesh = false;

    void OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                      const engine::Ref<engine::Transform>& camera) override;
    int PhotoHeight() const override;
    void SetPhotoHeight(int height) override { m_PhotoHeight = height; }
    int PhotoWidth() const override;
    void SetPhotoWidth(int width) override { m_PhotoWidth = width; }

    // The configured photo width over the mesh's width.
    float MeshSizeToPhotoRatio() const;
    // The mesh's centre in the photo's pixels for a mesh drawn at `scale`.
    engine::Vector2 GetMeshPosition(float scale) const;

private:
    int m_PhotoWidth = 1024;
    int m_PhotoHeight = 1024;
};

} // namespace VumoPhoto::Presets
