// CameraRollPhotoPreset: stamps the app's logo into a corner of the photo: the built-in mesh
// "LogoMesh" (authored centred on its origin) drawn with "LogoMaterial", LogoScale of the photo
// width wide (0.29 by default), LogoPadding (fractions of the width and height) from the edges,
// at LogoAlignment (0 upper left ... 8 lower right, the default).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Photo/Presets/IPhotoPreset.h"
#include "framework/presentation/Photo/Presets/PhotoPresetResolution.h"

#include "engine/core/Math.h"

namespace VumoPhoto::Presets {

class FRAMEWORK_PRESENTATION_API CameraRollPhotoPreset : public IPhotoPreset {
public:
    static constexpr const char* kLogoMesh = "LogoMesh";
    static constexpr const char* kLogoMaterial = "LogoMaterial";

    CameraRollPhotoPreset() = default;
    explicit CameraRollPhotoPreset(PhotoPresetResolution resolution)
        : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
          m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

    int LogoAlignment = 8;
    float LogoScale = 0.29f;
    engine::Vector2 LogoPadding{0.05f, 0.05f};

    void OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                      const engine::Ref<engine::Transform>& camera) override;
    int PhotoHeight() const override { return m_PhotoHeight; }
    void SetPhotoHeight(int height) override { m_PhotoHeight = height; }
    int PhotoWidth() const override { return m_PhotoWidth; }
    void SetPhotoWidth(int width) override { m_PhotoWidth = width; }

    // Photo width over the logo mesh's width.
    float LogoSizeToPhotoRatio(const engine::Bounds& logoBounds) const;
    // The logo's centre in the photo's pixels for a logo drawn at `scale`.
    engine::Vector2 GetLogoPosition(float scale, const engine::Bounds& logoBounds) const;

private:
    int m_PhotoWidth = 1024;
    int m_PhotoHeight = 1024;
};

} // namespace VumoPhoto::Presets
