// Align: the target centre for each mode, with the safe-area insets.
#include "framework/presentation/Layout/Align.h"

#include "framework/presentation/Layout/Scale.h"

#include "engine/input/Screen.h"

namespace VumoLayout {

// Moves an element so that its padded box meets the chosen edges of the artboard's visible box.
// Apply reads both boxes and the insets, works out a target centre and shifts the position by the
// difference, so the pivot need not be the centre. The scale lookup runs once, even when it finds
// nothing; a Scale added later has to come through SetScale.
engine::Ref<VumoLayout::Scale> Align::Scale() {
    if (!m_Scale && !m_ScaleLooked) {
        m_ScaleLooked = true;
        m_Scale = GetComponent<VumoLayout::Scale>();
    }
    return m_Scale;
}

engine::Bounds Align::Bounds() {
    engine::Bounds b = ArtboardElement::Bounds();
    auto scale = Scale();
    const float factor = scale ? scale->Factor() : 1.0f;
    // Extents are half sizes, so the padding goes on both sides.
    b.extents.x += m_Padding.x * factor;
    b.extents.y += m_Padding.y * factor;
    return b;
}

engine::Vector4 Align::SafeAreaInsets() {
    if (m_IgnoreSafeAreaInsets) return engine::Vector4(0.0f);
    const float width = static_cast<float>(engine::Screen::width()),
                height = static_cast<float>(engine::Screen::height());
    if (width <= 0 || height <= 0) return engine::Vector4(0.0f);
    const engine::Vector2 size = Artboard()->Size;
    // Screen pixels become artboard units: with Size.x 1000 on a 2000 pixel wide screen, a 100
    // pixel left inset gives 50.
    const float sx = size.x / width, sy = size.y / height;
    const engine::Rect safe = engine::Screen::safeArea();
    return {safe.x * sx, (width - safe.width - safe.x) * sx, (height - safe.height - safe.y) * sy, safe.y * sy};
}

void Align::Apply() {
    const int mode = static_cast<int>(m_Mode);
    if (mode < 1 || mode > 9) return;
    const engine::Bounds a = Artboard()->CalculateBounds(true);
    const engine::Bounds e = Bounds();
    const engine::Vector4 inset = SafeAreaInsets(); // left, right, top, bottom
    // Modes run row by row from the top left: mode 6 gives column 2 and row 1, the right edge at
    // middle height.
    const int column = (mode - 1) % 3, row = (mode - 1) / 3;
    float x = a.center.x;
    if (column == 0) x = a.center.x - a.extents.x + e.extents.x + inset.x;
    else if (column == 2) x = a.center.x + a.extents.x - e.extents.x - inset.y;
    float y = a.center.y;
    if (row == 0) y = a.center.y + a.extents.y - e.extents.y - inset.z;
    else if (row == 2)
        y = a.center.y - a.extents.y + e.extents.y + (m_Mode == AlignMode::BottomCenter ? inset.w : 0.0f);
    const auto& t = Transform();
    engine::Vector3 p = t->position();
    t->SetPosition({p.x + (x - e.center.x), p.y + (y - e.center.y), p.z});
}

void Align::Reset() {
    ArtboardElement::Reset();
    m_Mode = AlignMode::None;
    m_Padding = engine::Vector2(0.0f);
}

} // namespace VumoLayout
