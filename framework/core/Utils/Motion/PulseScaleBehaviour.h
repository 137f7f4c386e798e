// PulseScaleBehaviour: a continuous breathing pulse of the object's scale, a sine of
// AmplitudeInPercent around the rest scale every PeriodInFrames frames, until the component is
// disabled (which leaves the scale where it is).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace VumoUtils {

class FRAMEWORK_CORE_API PulseScaleBehaviour : public engine::Component {
public:
    int AmplitudeInPercent = 10;
    int PeriodInFrames = 60;
    engine::Vector3 InitialScale{1.0f};
    bool IsInitialized = false;
    int FrameCount = 0;

    void Trigger();
    void Init();
    void ResetInitialScale() { IsInitialized = false; }
    void Update() override;

private:
    engine::Transform* OwnTransform();
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
