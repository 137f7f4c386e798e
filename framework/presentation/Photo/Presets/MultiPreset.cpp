// MultiPreset: the size hand-down and the run in order.
#include "framework/presentation/Photo/Presets/MultiPreset.h"

#include "framework/presentation/Photo/Presets/internal/PresetDrawing.h"

namespace VumoPhoto::Presets {

// Gives each preset in the list the shared photo size and then runs it on the same render target,
// so a later preset works on what the earlier ones left there.
void MultiPreset::OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                               const engine::Ref<engine::Transform>& camera) {
    internal::CheckSize(renderTexture, m_PhotoWidth, m_PhotoHeight);
    for (auto& preset : m_Presets) {
        if (!preset) continue;
        // Set before the run because presets may scale and place by their own size; whatever size
        // the preset had is overwritten.
        preset->SetPhotoWidth(m_PhotoWidth);
        preset->SetPhotoHeight(m_PhotoHeight);
        preset->OnPostRender(renderTexture, camera);
    }
}

} // namespace VumoPhoto::Presets
