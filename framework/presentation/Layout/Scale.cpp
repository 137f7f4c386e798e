// Scale: the device decision and the factor.
#include "framework/presentation/Layout/Scale.h"

#include "framework/presentation/Layout/Align.h"

#include "engine/input/Screen.h"

#include <algorithm>

namespace VumoLayout {

// Picks a scale factor from the screen's physical size, writes it to the transform and then has
// the Align place the element again. The Align is looked up once at most, and the flag remembers a
// failed search so that applying every frame does not repeat it.
engine::Ref<VumoLayout::Align> Scale::Align() {
    if (!m_Align && !m_AlignLooked) {
        m_AlignLooked = true;
        m_Align = GetComponent<VumoLayout::Align>();
    }
    return m_Align;
}

engine::Vector2 Scale::DeviceSizeInInches() {
    float dpi = engine::Screen::dpi();
    // A screen without a density would be infinitely large and always count as a tablet.
    if (!(dpi > 0.0f)) dpi = engine::Screen::fallbackDpi();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return {std::max(w, h) / dpi, std::min(w, h) / dpi};
}

ScaleDevice Scale::Device() {
    // A shorter side of 1125 pixels at 450 dpi is 2.5 inches, a phone; 1536 at 264 dpi is about
    // 5.8, a tablet.
    return DeviceSizeInInches().y <= PhoneSizeInInches().y ? ScaleDevice::Phone : ScaleDevice::Tablet;
}

float Scale::Factor() const {
    // The list is indexed by the enum value, so it needs an entry for Unknown too: {1, 0.8, 1.2}
    // gives 0.8 on a phone and 1.2 on a tablet.
    if (m_Factors.size() != 3) return 1.0f;
    return m_Factors[static_cast<size_t>(Device())];
}

void Scale::Apply() {
    float s = Factor();
    const auto orientation = engine::Screen::orientation();
    if (m_HalfScaleInPhonePortrait && Device() == ScaleDevice::Phone &&
        (orientation == engine::ScreenOrientation::Portrait ||
         orientation == engine::ScreenOrientation::PortraitUpsideDown))
        s *= 0.5f;
    // The scale must be set before Align runs, because the placement depends on the new size.
    Transform()->SetLocalScale(engine::Vector3(s));
    if (auto align = Align()) align->Apply();
}

void Scale::Reset() {
    LayoutComponent::Reset();
    m_Factors = {1.0f, 1.0f, 1.0f};
    m_Preset = ScalePreset::None;
}

} // namespace VumoLayout
