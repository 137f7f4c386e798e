// SizeInPoints: keeps an element at a fixed height in screen points on each device class. The
// first time it applies it measures the element and derives the three heights from it (phone,
// pad, Kindle-class); afterwards it scales the element to the height of the current class and
// applies the Anchors on and below its object.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/ArtboardElement.h"

#include <cstdint>

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API SizeInPoints : public ArtboardElement {
public:
    int32_t HeightInPointsKindle = 0;
    int32_t HeightInPointsPad = 0;
    int32_t HeightInPointsPhone = 0;
    bool IsDeviceSpecific = false;

    // World height of the element.
    float Height() { return 2 * Bounds().extents.y; }
    float HeightLocal() { return 2 * LocalBounds().extents.y; }
    // The element's height as a share of the visible artboard, in screen points (at least 1).
    float HeightInPoints();
    // Scales the element to that many points (at least 1).
    void SetHeightInPoints(float points);
    bool Initialized() const { return m_Initialized; }

    void Init();
    void ApplyScale();
    void ApplyAnchors();
    void Apply() override;
    void Reset() override;

private:
    static constexpr float DefaultPhoneToPadRatio = 1.584f;
    static constexpr float DefaultPhoneToPadScale = 0.66f;
    static constexpr float DefaultPhoneToAndroidRatio = 2.14f;

    bool m_Initialized = false;
};

} // namespace VumoLayout
