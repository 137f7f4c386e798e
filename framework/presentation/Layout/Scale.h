// Scale: gives an element a per-device scale factor (phone or tablet, decided by the screen's
// shorter side in inches), optionally halved on a phone held upright, and then lets the Align on
// the same object place it with its new size.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/LayoutComponent.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace VumoLayout {

class Align;

enum class ScaleDevice : int32_t { Unknown = 0, Phone = 1, Tablet = 2 };
// Used only by the authoring tool.
enum class ScalePreset : int32_t { None = 0, Phone = 1, Tablet = 2, Custom = 3 };

class FRAMEWORK_PRESENTATION_API Scale : public LayoutComponent {
public:
    Scale() = default;
    explicit Scale(std::vector<float> factors, bool halfScaleInPhonePortrait = false)
        : m_Factors(std::move(factors)), m_HalfScaleInPhonePortrait(halfScaleInPhonePortrait) {}

    // The Align on the same object, taken on first use when none was given.
    engine::Ref<VumoLayout::Align> Align();
    void SetAlign(const engine::Ref<VumoLayout::Align>& align) { m_Align = align; }
    const std::vector<float>& Factors() const { return m_Factors; }
    void SetFactors(std::vector<float> factors) { m_Factors = std::move(factors); }
    bool HalfScaleInPhonePortrait() const { return m_HalfScaleInPhonePortrait; }
    ScalePreset Preset() const { return m_Preset; }

    // (longer side, shorter side) in inches, at the screen's density (or the engine's fallback
    // density when the screen reports none).
    static engine::Vector2 DeviceSizeInInches();
    // Phone when the shorter side is at most the reference phone's, else Tablet.
    static ScaleDevice Device();
    static engine::Vector2 PhoneSizeInInches() { return {4.937656f, 2.6932669f}; }
    static engine::Vector2 TabletSizeInInches() { return {7.757576f, 5.818182f}; }
    // The device's factor; 1 when the factors are not one per device kind.
    float Factor() const;

    void Apply() override;
    void Reset() override;

private:
    engine::Ref<VumoLayout::Align> m_Align;
    bool m_AlignLooked = false;
    std::vector<float> m_Factors;
    ScalePreset m_Preset = ScalePreset::None;
    bool m_HalfScaleInPhonePortrait = false;
};

} // namespace VumoLayout
