// MaterialPreset: a copy through the material and back.
#include "framework/presentation/Photo/Presets/MaterialPreset.h"

#include "framework/presentation/Photo/Presets/internal/PresetDrawing.h"

#include "engine/core/Debug.h"
#include "engine/render/Graphics.h"

namespace VumoPhoto::Presets {

// Runs the photo through Material into a temporary target of the same size and copies the result
// back, so the outcome ends up in the caller's own texture.
void MaterialPreset::OnPostRender(const engine::Ref<engine::RenderTexture>& renderTexture,
                                  const engine::Ref<engine::Transform>&) {
    internal::CheckSize(renderTexture, m_PhotoWidth, m_PhotoHeight);
    if (!Material) {
        engine::Debug::LogError("Material hasn't been set on the MaterialPreset!");
        return;
    }
    // CheckSize only warns, so a null target gets this far and must be stopped before its width is
    // read.
    if (!renderTexture) return;
    auto temporary = engine::RenderTexture::GetTemporary(renderTexture->width(), renderTexture->height());
    // The material pass should not sample the texture it is writing to, hence the detour.
    engine::Graphics::Blit(renderTexture, temporary, Material);
    engine::Graphics::Blit(temporary, renderTexture);
    engine::RenderTexture::ReleaseTemporary(temporary);
    engine::RenderTexture::SetActive(nullptr);
}

} // namespace VumoPhoto::Presets
