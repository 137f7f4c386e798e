// Anchor: margins by device class and the anchor points.
#include "framework/presentation/Layout/Anchor.h"

#include "framework/presentation/Layout/ScreenUtility.h"

namespace VumoLayout {

// Shifts an element so that one of its corners or edge centres lies at a margin inside the
// matching point of the visible box. Apply takes the distance from Margin, which converts the
// points picked by MarginInPoints into artboard units. When margins are not device specific, the
// phone margin serves for all devices.
engine::Vector2 Anchor::MarginInPoints() const {
    if (!IsDeviceSpecific || ScreenUtility::IsPhone()) return MarginInPointsPhone;
    return ScreenUtility::IsKindle() ? MarginInPointsKindle : MarginInPointsPad;
}

// The height ratio scales both axes: 10 points on a 320 point high screen with a 640 unit artboard
// give 20 units.
engine::Vector2 Anchor::Margin() { return MarginInPoints() * ArtboardHeight() / ScreenUtility::HeightInPoints(); }

void Anchor::Apply() {
    const int alignment = static_cast<int>(Alignment);
    if (alignment < 0 || alignment > 5) return;
    const engine::Bounds a = Artboard()->CalculateBounds(true);
    const engine::Vector2 m = Margin();
    const engine::Bounds e = Bounds();
    const bool top = alignment <= 2;
    // Alignment 5 gives column 2 in the bottom row; the centre column ignores the x margin.
    const int column = alignment % 3;
    const float left = a.center.x - a.extents.x, right = a.center.x + a.extents.x;
    const float aTop = a.center.y + a.extents.y, aBottom = a.center.y - a.extents.y;
    engine::Vector2 anchor{column == 0 ? left + m.x : (column == 1 ? a.center.x : right - m.x),
                           top ? aTop - m.y : aBottom + m.y};
    engine::Vector2 point{column == 0 ? e.center.x - e.extents.x
                                      : (column == 1 ? e.center.x : e.center.x + e.extents.x),
                          top ? e.center.y + e.extents.y : e.center.y - e.extents.y};
    const auto& t = Transform();
    engine::Vector3 p = t->position();
    t->SetPosition({p.x + anchor.x - point.x, p.y + anchor.y - point.y, p.z});
}

void Anchor::Reset() {
    ArtboardElement::Reset();
    Alignment = Alignments::TopLeft;
    IsDeviceSpecific = false;
    MarginInPointsKindle = MarginInPointsPad = MarginInPointsPhone = engine::Vector2(0.0f);
}

} // namespace VumoLayout
