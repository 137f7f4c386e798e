// LayoutGroupAnimationBehaviour: makes a row or column of canvas items bounce now and then, to
// draw a child's eye, by swelling the spacing of the horizontal or vertical layout group on its
// object: after TimeBeforeBounce seconds the spacing follows the curve over BounceDuration
// seconds (BounceDistance at curve value 1), then returns to its starting value.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <functional>

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API LayoutGroupAnimationBehaviour : public engine::Component {
public:
    // The bounce shape over 0..1 (authored; none keeps the spacing unchanged).
    using Curve = std::function<float(float)>;

    float m_TimeBeforeBounce = 6.0f;
    float m_BounceDuration = 1.0f;
    Curve m_AnimationCurve;
    float m_BounceDistance = 10.0f;

    float StartingWidth() const { return m_StartingWidth; }
    void SetStartingWidth(float w) { m_StartingWidth = w; }
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> LayoutGroup();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Bounce();

    engine::Coroutine m_Bounce;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> m_LayoutGroup;
    float m_StartingWidth = 0.0f;
};

} // namespace VumoUI
