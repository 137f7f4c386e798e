// Anchor: places a corner or edge centre of an element at a margin, given in points per device
// class, from the same corner or edge of the artboard's visible area.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/ArtboardElement.h"

#include <cstdint>

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API Anchor : public ArtboardElement {
public:
    enum class Alignments : int32_t {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        BottomLeft = 3,
        BottomCenter = 4,
        BottomRight = 5
    };

    Alignments Alignment = Alignments::TopLeft;
    bool IsDeviceSpecific = false;
    engine::Vector2 MarginInPointsKindle{0.0f};
    engine::Vector2 MarginInPointsPad{0.0f};
    engine::Vector2 MarginInPointsPhone{0.0f};

    void Apply() override;
    void Reset() override;

    // The margin of the current device class, in points.
    engine::Vector2 MarginInPoints() const;
    // The margin in artboard units.
    engine::Vector2 Margin();
};

} // namespace VumoLayout
