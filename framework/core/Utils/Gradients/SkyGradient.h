// SkyGradient: a backdrop that changes colour as a progress value moves. Its colour gradients are
// baked into a ramp texture (one column per gradient, 128 rows from 0 at the bottom to 1 at the
// top, bilinear, clamped) and handed with the progress to its renderer's material as "_MainTex"
// and "_Progress". Without gradients the ramp is one column from black to white.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Gradients/ColorGradient.h"

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <vector>

namespace engine {
class Renderer;
class Texture2D;
} // namespace engine

namespace VumoUtils {

class FRAMEWORK_CORE_API SkyGradient : public engine::Component {
public:
    static constexpr int GRADIENT_MAX_COLORS = 128;

    float Progress() const { return m_Interval; }
    // Clamped to 0..1; updates the renderer at once.
    void SetProgress(float progress);
    std::vector<ColorGradient>& GradientColors() { return m_GradientColors; }
    // The ramp texture, remade when the gradient count changed.
    engine::Ref<engine::Texture2D> ColorRamp();

    void CreateColorRamp();
    void InitializeGradientColors();
    void UpdateProgress();
    void Start() override;

private:
    engine::Ref<engine::Renderer> OwnRenderer();

    float m_Interval = 0.0f;
    std::vector<ColorGradient> m_GradientColors;
    engine::Ref<engine::Texture2D> m_ColorRamp;
    engine::MaterialPropertyBlock m_MaterialPropertyBlock;
    engine::Ref<engine::Renderer> m_Renderer;
};

} // namespace VumoUtils
