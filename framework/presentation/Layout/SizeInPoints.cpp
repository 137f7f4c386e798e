// SizeInPoints: measuring once, then scaling to the class's height.
#include "framework/presentation/Layout/SizeInPoints.h"

#include "framework/presentation/Layout/Anchor.h"
#include "framework/presentation/Layout/ScreenUtility.h"

#include <algorithm>
#include <cmath>

namespace VumoLayout {

namespace {
// Nearest whole number, halves to the even neighbour.
int32_t Nearest(float v) { return static_cast<int32_t>(std::nearbyint(v)); }
} // namespace

float SizeInPoints::HeightInPoints() {
    // An element 2 units high on an artboard 10 units high takes a fifth of the screen, so a
    // 320-point screen gives 64 points.
    return std::max(ScreenUtility::HeightInPoints() * Height() / ArtboardHeight(), 1.0f);
}

void SizeInPoints::SetHeightInPoints(float points) {
    const float v = std::max(points, 1.0f);
    // The local height leaves out the element's current scale, so the result is an absolute scale
    // and repeated calls do not compound. With a local height of 2 in the example above, 96 points
    // gives 96 * 10 / (320 * 2) = 1.5.
    const float s = v * ArtboardHeight() / (ScreenUtility::HeightInPoints() * HeightLocal());
    Transform()->SetLocalScale(engine::Vector3(s));
}

void SizeInPoints::Init() {
    // An element with no height yet stays uninitialized, and the next Apply tries again.
    if (m_Initialized || !(Height() > 0.0f)) return;
    if (ScreenUtility::IsPhone()) {
        // The scale is set before measuring because HeightInPoints reads the scaled world box. A
        // phone height of 100 gives 158 for the pad and 214 for Kindle.
        Transform()->SetLocalScale(engine::Vector3(1.0f));
        const float h = HeightInPoints();
        HeightInPointsPhone = Nearest(h);
        HeightInPointsPad = Nearest(h * DefaultPhoneToPadRatio);
    } else {
        // Off a phone the measured height is the pad's: 100 gives 63 for the phone and then 135
        // for Kindle.
        Transform()->SetLocalScale(engine::Vector3(DefaultPhoneToPadScale));
        const float h = HeightInPoints();
        HeightInPointsPad = Nearest(h);
        HeightInPointsPhone = Nearest(h / DefaultPhoneToPadRatio);
    }
    HeightInPointsKindle = Nearest(static_cast<float>(HeightInPointsPhone) * DefaultPhoneToAndroidRatio);
    m_Initialized = true;
}

void SizeInPoints::ApplyScale() {
    if (!m_Initialized) return;
    HeightInPointsPad = std::max(HeightInPointsPad, 1);
    HeightInPointsPhone = std::max(HeightInPointsPhone, 1);
    int32_t points = HeightInPointsPhone;
    // Without IsDeviceSpecific the phone height serves every class.
    if (IsDeviceSpecific && !ScreenUtility::IsPhone())
        points = ScreenUtility::IsKindle() ? HeightInPointsKindle : HeightInPointsPad;
    SetHeightInPoints(static_cast<float>(points));
}

void SizeInPoints::ApplyAnchors() {
    for (auto& anchor : GetComponentsInChildren<Anchor>(false)) anchor->Apply();
}

void SizeInPoints::Apply() {
    // The order matters: ApplyScale does nothing until Init has succeeded, and the anchors must be
    // placed after the size is final.
    Init();
    ApplyScale();
    ApplyAnchors();
}

void SizeInPoints::Reset() {
    ArtboardElement::Reset();
    IsDeviceSpecific = true;
    // Clearing the flag makes the next Apply measure again and overwrite the three heights.
    m_Initialized = false;
    Transform()->SetLocalScale(engine::Vector3(1.0f));
}

} // namespace VumoLayout
