// MultiPreset: several presets in turn, each made to the multi-preset's photo size first.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Photo/Presets/IPhotoPreset.h"
#include "framework/presentation/Photo/Presets/PhotoPresetResolution.h"

#include <memory>
#include <vector>

namespace VumoPhoto::Presets {

// Lets a caller treat a list of presets as one; being an IPhotoPreset itself, it can also be an
// entry in another list. Presets() hands out the list itself, so callers add, remove and reorder
// entries directly. The size setters only store their value, which reaches the entries during
// OnPostRender.
class FRAMEWORK_PRESENTATION_API MultiPreset : public IPhotoPreset {
public:
    MultiPreset() = default;
    explicit MultiPreset(PhotoPresetResolution resolution)
        : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
          m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

    // The presets to run, in order.
    std::vector<std::shared_ptr<IPhotoPreset>>& Presets() { return m_Presets; }

    void OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                      const engine::Ref<engine::Transform>& camera) override;
    int PhotoHeight() const override { return m_PhotoHeight; }
    void SetPhotoHeight(int height) override { m_PhotoHeight = height; }
    int PhotoWidth() const override { return m_PhotoWidth; }
    void SetPhotoWidth(int width) override { m_PhotoWidth = width; }

private:
    int m_PhotoWidth = 1024;
    int m_PhotoHeight = 1024;
    // Ownership is shared, so a preset may also be held elsewhere, but a run changes its size
    // there too. Null entries are allowed and skipped.
    std::vector<std::shared_ptr<IPhotoPreset>> m_Presets;
};

} // namespace VumoPhoto::Presets
