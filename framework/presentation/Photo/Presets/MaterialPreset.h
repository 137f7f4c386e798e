// MaterialPreset: runs the photo through a material (a colour grade, a frame) in place.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Photo/Presets/IPhotoPreset.h"
#include "framework/presentation/Photo/Presets/PhotoPresetResolution.h"

#include "engine/render/Material.h"

namespace VumoPhoto::Presets {

// Pairs a material with a photo size, 1024 by 1024 unless a resolution or a setter changes it, and
// applies the material in OnPostRender. The size serves only for the warning about a mismatched
// target; the working copy takes its dimensions from the target itself.
class FRAMEWORK_PRESENTATION_API MaterialPreset : public IPhotoPreset {
public:
    MaterialPreset() = default;
    explicit MaterialPreset(PhotoPresetResolution resolution)
        : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
          m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

    // Has to be set before OnPostRender; while it is null, that call logs an error and leaves the
    // photo as it was.
    engine::Ref<engine::Material> Material;

    void OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                      const engine::Ref<engine::Transform>& camera) override;
    int PhotoHeight() const override { return m_PhotoHeight; }
    void SetPhotoHeight(int height) override { m_PhotoHeight = height; }
    int PhotoWidth() const override { return m_PhotoWidth; }
    void SetPhotoWidth(int width) override { m_PhotoWidth = width; }

private:
    int m_PhotoWidth = 1024;
    int m_PhotoHeight = 1024;
};

} // namespace VumoPhoto::Presets
