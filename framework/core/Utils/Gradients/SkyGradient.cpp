// SkyGradient: baking the ramp and feeding the material.
#include "framework/core/Utils/Gradients/SkyGradient.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace VumoUtils {

// Bakes the gradients into a texture and passes it, together with the progress value, to the
// renderer through one shared property block. Start bakes once and then sends the progress; later
// SetProgress calls resend the block without baking again. Edits made through GradientColors()
// reach the pixels only when CreateColorRamp runs again.
engine::Ref<engine::Renderer> SkyGradient::OwnRenderer() {
    // A found renderer is kept, while a failed lookup is tried again on the next call.
    if (!m_Renderer) m_Renderer = GetComponent<engine::Renderer>();
    return m_Renderer;
}

void SkyGradient::SetProgress(float progress) {
    // The value is stored even without a renderer, so progress set before Start is sent by Start.
    m_Interval = engine::Mathf::Clamp01(progress);
    UpdateProgress();
}

void SkyGradient::UpdateProgress() {
    m_MaterialPropertyBlock.SetFloat("_Progress", m_Interval);
    if (auto r = OwnRenderer()) r->SetPropertyBlock(m_MaterialPropertyBlock);
}

engine::Ref<engine::Texture2D> SkyGradient::ColorRamp() {
    const int width = static_cast<int>(m_GradientColors.size());
    if (!m_ColorRamp || m_ColorRamp->height() != GRADIENT_MAX_COLORS || m_ColorRamp->width() != width) {
        // The width is raised to at least 1, so an empty gradient list still gets a one-column
        // texture.
        m_ColorRamp = engine::MakeRef<engine::Texture2D>(std::max(width, 1), GRADIENT_MAX_COLORS,
                                                         engine::TextureFormat::RGBA32, false);
        m_ColorRamp->SetFilterMode(engine::FilterMode::Bilinear);
        m_ColorRamp->SetWrapMode(engine::TextureWrapMode::Clamp);
    }
    return m_ColorRamp;
}

void SkyGradient::InitializeGradientColors() {
    m_GradientColors = {
        ColorGradient({{engine::Color::black(), 0.0f}, {engine::Color::white(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}})};
}

void SkyGradient::CreateColorRamp() {
    if (!OwnRenderer()) return;
    if (m_GradientColors.empty()) InitializeGradientColors();
    auto ramp = ColorRamp();
    // Dividing by 127 rather than 128 makes row 0 sample time 0 and row 127 sample exactly time 1.
    for (int column = 0; column < static_cast<int>(m_GradientColors.size()); ++column)
        for (int row = 0; row < GRADIENT_MAX_COLORS; ++row)
            ramp->SetPixel(column, row,
                           m_GradientColors[static_cast<size_t>(column)].Evaluate(static_cast<float>(row) /
                                                                                  (GRADIENT_MAX_COLORS - 1)));
    ramp->Apply(false);
    m_MaterialPropertyBlock.SetTexture("_MainTex", ramp);
    OwnRenderer()->SetPropertyBlock(m_MaterialPropertyBlock);
}

void SkyGradient::Start() {
    CreateColorRamp();
    UpdateProgress();
}

} // namespace VumoUtils
