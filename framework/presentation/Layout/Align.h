// Align: pushes an element against an edge or corner of the artboard's visible area, inside the
// screen's safe area unless told to ignore it. The bottom corners ignore the bottom inset (the
// home indicator), the bottom centre keeps clear of it.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/ArtboardElement.h"

#include <cstdint>

namespace VumoLayout {

enum class AlignMode : int32_t {
    None = 0,
    TopLeft = 1,
    TopCenter = 2,
    TopRight = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    BottomLeft = 7,
    BottomCenter = 8,
    BottomRight = 9
};

class Scale;

class FRAMEWORK_PRESENTATION_API Align : public ArtboardElement {
public:
    Align() = default;
    explicit Align(AlignMode mode, engine::Vector2 padding = engine::Vector2(0.0f), bool ignoreSafeAreaInsets = false)
        : m_Mode(mode), m_Padding(padding), m_IgnoreSafeAreaInsets(ignoreSafeAreaInsets) {}

    AlignMode Mode() const { return m_Mode; }
    void SetMode(AlignMode mode) { m_Mode = mode; }
    // Extra room around the element, in artboard units (times the scale factor).
    engine::Vector2 Padding() const { return m_Padding; }
    void SetPadding(const engine::Vector2& padding) { m_Padding = padding; }
    bool IgnoreSafeAreaInsets() const { return m_IgnoreSafeAreaInsets; }
    // The Scale on the same object, taken on first use when none was given.
    engine::Ref<VumoLayout::Scale> Scale();
    void SetScale(const engine::Ref<VumoLayout::Scale>& scale) { m_Scale = scale; }

    // The element's box grown by the padding.
    engine::Bounds Bounds() override;
    void Apply() override;
    void Reset() override;

    // The safe-area insets in artboard units: left, right, top, bottom.
    engine::Vector4 SafeAreaInsets();

private:
    AlignMode m_Mode = AlignMode::None;
    engine::Vector2 m_Padding{0.0f};
    bool m_IgnoreSafeAreaInsets = false;
    engine::Ref<VumoLayout::Scale> m_Scale;
    bool m_ScaleLooked = false;
};

} // namespace VumoLayout
