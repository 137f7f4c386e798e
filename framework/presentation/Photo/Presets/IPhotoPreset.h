// IPhotoPreset: a post-render step of a photo: it draws on the finished render target of the
// photo camera (a logo, a material pass, an overlay) and knows the photo size it was made for.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"

namespace VumoPhoto::Presets {

class FRAMEWORK_PRESENTATION_API IPhotoPreset {
public:
    virtual ~IPhotoPreset() = default;
    // `camera` is the photo camera's transform.
    virtual void OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                              const engine::Ref<engine::Transform>& camera) = 0;
    virtual int PhotoHeight() const = 0;
    virtual void SetPhotoHeight(int height) = 0;
    virtual int PhotoWidth() const = 0;
    virtual void SetPhotoWidth(int width) = 0;
};

} // namespace VumoPhoto::Presets
